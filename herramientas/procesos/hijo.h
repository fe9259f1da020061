// Arrancar un programa en un proceso hijo y esperarlo. Es POSIX.
//
// El hijo empieza limpio, como lanzado por un shell: todas las señales con
// su acción por omisión y ninguna bloqueada, aunque quien lo arranca ignore
// SIGPIPE o maneje SIGINT. Si el programa no llega a ejecutarse, el `errno`
// de la causa vuelve a quien lo arrancó por una tubería que se cierra al
// ejecutar: «no se pudo ejecutar» no se confunde con un estado 127 del
// propio programa.
#ifndef CUADERNO_HIJO_H
#define CUADERNO_HIJO_H

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace cuaderno {

// Un descriptor de este proceso que el hijo verá con el número `destino`.
// Con `origen` negativo, `destino` queda cerrado en el hijo; con `origen`
// igual a `destino`, el hijo lo hereda tal cual. Los demás descriptores
// deben llevar la marca de cerrarse al ejecutar (los de adoptarDescriptor la
// llevan): así el hijo no hereda ninguno más.
struct Colocacion {
    int origen;
    int destino;
};

// Qué arrancar y cómo.
struct Arranque {
    std::vector<std::string> argumentos;  // argumentos[0]: el programa; sin '/', se busca en PATH
    std::string carpeta;                  // carpeta de trabajo; vacía, la actual
    std::vector<Colocacion> descriptores;
    // Con su propio grupo de procesos, para poder matar al final también lo
    // que el programa deje atrás (`kill` con -pid).
    bool grupoPropio = true;
    // Si no es negativo, el programa se ejecuta con este usuario y este
    // grupo, sin grupos adicionales (quien arranca debe ser root): así no
    // puede escribir lo que es de quien lo arranca.
    int usuario = -1;
    // Si se da, se llama en el hijo justo antes de ejecutar, ya colocados los
    // descriptores (por ejemplo, para abrir una sesión con su terminal de
    // control). Falso, con `errno`, si falla: el programa no se ejecuta.
    // Recibe el descriptor de la tubería del error: un proceso que haga fork aquí
    // y se quede sin ejecutar nada debe cerrarlo, o quien arranca esperaría
    // a que terminara.
    std::function<bool(int tuboDelError)> prepararEnElHijo;
};

// El hijo arrancado, o por qué no se pudo.
struct Hijo {
    pid_t pid = -1;  // -1 si no llegó a ejecutarse
    int error = 0;   // sin `pid`: el `errno` de la causa (`fork`, `execvp`, la preparación)
};

// Arranca el programa y vuelve cuando ya se ejecuta, o cuando se sabe que no
// se ejecutará (entonces el hijo ya está esperado).
Hijo arrancarHijo(const Arranque& arranque);

// `waitpid`, repetido si una señal lo interrumpe. El `pid` esperado, 0 (con
// WNOHANG, si aún no cambió) o -1 con `errno`.
pid_t esperarHijo(pid_t pid, int& estado, int opciones = 0);

}  // namespace cuaderno

#endif
