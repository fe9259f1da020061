// Ejecución de un programa en otro proceso, con una entrada estándar dada,
// recogiendo su salida estándar, su salida de error y su estado. La usan el
// comparador de transcripciones y las pruebas unitarias de las rutinas que
// escriben con printf o puts, que la captura de std::cout no ve. Es POSIX.
//
// El programa va en su propio grupo de procesos: al terminar (o al pasar el
// límite de tiempo o de salida) se mata todo el grupo antes de esperar al
// programa, y nada de lo que deje atrás en su grupo sobrevive; con
// adoptarDescendientes, tampoco lo que se fue a otro grupo (`setsid`). Nada
// de aquí cambia el estado de todo el proceso, salvo vigilarInterrupciones y
// adoptarDescendientes, que son para el `main`.
#ifndef CUADERNO_PROCESO_H
#define CUADERNO_PROCESO_H

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "descriptor.h"
#include "hijo.h"

namespace cuaderno {

// A dónde va la salida estándar del programa.
enum class Salida {
    tubo,     // se recoge en ResultadoProceso::salida
    llena,    // /dev/full: toda escritura falla por falta de espacio
    cerrada,  // el descriptor 1 cerrado
    fichero,  // un fichero normal, ya borrado; al terminar, su contenido
              // queda en ResultadoProceso::salida
};

// Lo que se recoge como mucho de cada salida del programa. Un programa del
// cuaderno escribe unos pocos KiB; un bucle sin fin llega a esto en menos de
// un segundo, y se le detiene antes de llenar la memoria.
constexpr std::size_t kLimiteDeSalidaPorOmision = std::size_t{16} << 20U;  // 16 MiB

// Qué ejecutar y cómo.
struct Orden {
    std::vector<std::string> argumentos;  // argumentos[0]: el programa; sin '/', se busca en PATH
    // Bytes de la entrada estándar, seguidos del fin de la entrada; sin
    // valor, el descriptor 0 queda cerrado.
    std::optional<std::string> entrada = std::string();
    std::string carpeta;  // carpeta de trabajo; vacía, la actual
    // Segundos que puede durar; no cuenta el tiempo en que la herramienta
    // estuvo detenida con Ctrl+Z (vigilarInterrupciones).
    int limiteSegundos = 60;
    // Si no es negativo, el programa se ejecuta con este usuario y este grupo
    // (Arranque::usuario).
    int usuario = -1;
    // Bytes que se recogen como mucho de la salida estándar y, aparte, de la
    // de error; al pasar de ahí, se mata al programa (ResultadoProceso::desbordado).
    std::size_t limiteBytes = kLimiteDeSalidaPorOmision;
    Salida salida = Salida::tubo;
    // Si se da, la entrada llega por una tubería y solo cuando lo recibido por la
    // salida estándar lo cumple: así se ve que un aviso sale antes de que el
    // programa lea, y que el programa espera su entrada.
    std::function<bool(const std::string& salida)> entregarEntradaCuando;
};

struct ResultadoProceso {
    std::string salida;  // como mucho Orden::limiteBytes
    std::string error;   // ídem
    int estado = -1;     // estado de salida, o -1 si no terminó por sí mismo
    int senal = 0;       // señal que lo terminó, o 0
    // Si no llegó a ejecutarse: el `errno` de la causa (un programa que no
    // existe, ENOENT; sin descriptores libres, EMFILE). Entonces no hay
    // estado ni señal.
    int errorAlArrancar = 0;
    bool agotado = false;  // no terminó en el límite de tiempo y se le mató
    // La salida por la que escribió más de Orden::limiteBytes, y se le mató.
    enum class Desborde { ninguno, salida, error };
    Desborde desborde = Desborde::ninguno;
    bool interrumpido = false;      // la herramienta recibió una señal (vigilarInterrupciones)
    bool entradaEntregada = false;  // con entregarEntradaCuando: si llegó a darse
    // Bytes de la entrada que el programa no llegó a tomar de su descriptor 0
    // (con entregarEntradaCuando, solo si llegó a darse).
    int entradaSinLeer = 0;

    bool arrancado() const { return errorAlArrancar == 0; }
    bool desbordado() const { return desborde != Desborde::ninguno; }
};

// Ejecuta la orden y espera a que termine, o lo mata al pasar un límite.
ResultadoProceso ejecutarProceso(const Orden& orden);

// Forma corta: argumentos y entrada, en la carpeta actual.
ResultadoProceso ejecutarProceso(const std::vector<std::string>& argumentos,
                                 const std::string& entrada = "");

// Para el `main` de una herramienta que ejecuta programas: desde ahora,
// SIGINT, SIGTERM y SIGHUP (las que no estén ya ignoradas) no la matan en
// el acto. Matan al grupo del programa que esté ejecutando ejecutarProceso,
// que vuelve en seguida con `interrumpido` (y si aún no empezó, vuelve sin
// ejecutarlo). La herramienta limpia entonces lo suyo (sus carpetas
// temporales, al deshacer su pila) y llama a terminarSiInterrumpida. Se
// vigila un programa a la vez: el de la última llamada en curso.
void vigilarInterrupciones();

// Y SIGTSTP (Ctrl+Z): detiene también el programa en curso, que va en otro
// grupo y el terminal no lo detendría, y lo reanuda al continuar; el tiempo
// detenido no cuenta para el límite.
//
// Para el `main`, en Linux: los procesos que el programa deje atrás en otro
// grupo o en otra sesión pasan a ser hijos de este proceso (en vez de `init`),
// y ejecutarProceso los mata y los espera al terminar el programa. Falso si
// el sistema no lo permite. Sirve si este proceso no tiene otros hijos.
bool adoptarDescendientes();

// La señal recibida desde vigilarInterrupciones, o 0.
int senalDeInterrupcion();

// Si llegó una señal, termina el proceso por ella, con su acción por
// omisión: quien la mandó ve que la herramienta murió por esa señal.
void terminarSiInterrumpida();

}  // namespace cuaderno

#endif
