// Ejecucion de un programa en otro proceso, con una entrada estandar dada,
// recogiendo su salida estandar, su salida de error y su estado. La usan el
// comparador de transcripciones y las pruebas unitarias de las rutinas que
// escriben con printf o puts, que la captura de std::cout no ve.
#ifndef CUADERNO_PROCESO_H
#define CUADERNO_PROCESO_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cuaderno {

// A donde va la salida estandar del programa.
enum class Salida {
    tubo,     // se recoge en ResultadoProceso::salida
    llena,    // /dev/full: toda escritura falla por falta de espacio
    cerrada,  // el descriptor 1 cerrado
};

// Que ejecutar y como.
struct Orden {
    std::vector<std::string> argumentos;  // argumentos[0]: el programa
    // Bytes de la entrada estandar, seguidos del fin de la entrada; sin
    // valor, el descriptor 0 queda cerrado.
    std::optional<std::string> entrada = std::string();
    std::string carpeta;  // carpeta de trabajo; vacia, la actual
    int limiteSegundos = 60;
    Salida salida = Salida::tubo;
    // Si se da, la entrada llega por un tubo y solo cuando lo recibido por la
    // salida estandar lo cumple: asi se ve que un aviso sale antes de que el
    // programa lea, y que el programa espera su entrada.
    std::function<bool(const std::string& salida)> entregarEntradaCuando;
};

struct ResultadoProceso {
    std::string salida;
    std::string error;
    int estado = -1;                // estado de salida, o -1 si no termino por si mismo
    int senal = 0;                  // senal que lo termino, o 0
    bool agotado = false;           // no termino en el limite y se le mato
    bool entradaEntregada = false;  // con entregarEntradaCuando: si llego a darse
    int entradaSinLeer = 0;         // y cuantos bytes de ella quedaron sin leer
};

namespace detalle {

inline void leerDisponible(int fd, std::string& destino, bool& abierto) {
    char buffer[65536];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        destino.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        abierto = false;
    }
}

}  // namespace detalle

// Ejecuta la orden y espera a que termine, o la mata al pasar el limite. Un
// programa sin '/' se busca en PATH. Si no se puede ni empezar, estado 127.
inline ResultadoProceso ejecutarProceso(const Orden& orden) {
    ResultadoProceso r;
    // La entrada va en un fichero ya borrado: el programa la lee a su ritmo.
    char ruta[] = "/tmp/cuaderno-entrada-XXXXXX";
    int fdEntrada = -1;
    int tuboEntrada[2] = {-1, -1};
    if (orden.entrada && orden.entregarEntradaCuando) {
        if (pipe(tuboEntrada) != 0)
            return r;
        fdEntrada = tuboEntrada[0];
    } else if (orden.entrada) {
        fdEntrada = mkstemp(ruta);
        if (fdEntrada < 0)
            return r;
        unlink(ruta);
        const std::string& e = *orden.entrada;
        for (std::size_t escrito = 0; escrito < e.size();) {
            ssize_t n = write(fdEntrada, e.data() + escrito, e.size() - escrito);
            if (n <= 0) {
                close(fdEntrada);
                return r;
            }
            escrito += static_cast<std::size_t>(n);
        }
        lseek(fdEntrada, 0, SEEK_SET);
    }
    int tuboSalida[2];
    int tuboError[2];
    if (pipe(tuboSalida) != 0)
        return r;
    if (pipe(tuboError) != 0) {
        close(tuboSalida[0]);
        close(tuboSalida[1]);
        return r;
    }
    std::fflush(nullptr);
    pid_t hijo = fork();
    if (hijo == 0) {
        setpgid(0, 0);
        if (!orden.carpeta.empty() && chdir(orden.carpeta.c_str()) != 0)
            _exit(127);
        if (tuboEntrada[1] >= 0)
            close(tuboEntrada[1]);
        if (fdEntrada >= 0) {
            dup2(fdEntrada, 0);
            close(fdEntrada);
        } else {
            close(0);
        }
        if (orden.salida == Salida::tubo) {
            dup2(tuboSalida[1], 1);
        } else if (orden.salida == Salida::cerrada) {
            close(1);
        } else {
            int llena = open("/dev/full", O_WRONLY);
            if (llena < 0 || dup2(llena, 1) < 0)
                _exit(127);
            close(llena);
        }
        dup2(tuboError[1], 2);
        for (int fd : {tuboSalida[0], tuboSalida[1], tuboError[0], tuboError[1]})
            close(fd);
        std::vector<char*> args;
        for (const std::string& a : orden.argumentos)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    // Con la entrada por tubo se conserva su extremo de lectura: al final dice
    // cuanto de ella no llego a leer el programa.
    if (fdEntrada >= 0 && tuboEntrada[0] < 0)
        close(fdEntrada);
    close(tuboSalida[1]);
    close(tuboError[1]);
    if (hijo < 0) {
        for (int fd : {tuboSalida[0], tuboError[0], tuboEntrada[0], tuboEntrada[1]})
            if (fd >= 0)
                close(fd);
        return r;
    }
    setpgid(hijo, hijo);

    // Entrega la entrada (pequena) de una vez y la cierra: el fin de la entrada.
    auto entregarSiToca = [&] {
        if (tuboEntrada[1] < 0 || !orden.entregarEntradaCuando(r.salida))
            return;
        signal(SIGPIPE, SIG_IGN);
        const std::string& e = *orden.entrada;
        for (std::size_t escrito = 0; escrito < e.size();) {
            ssize_t n = write(tuboEntrada[1], e.data() + escrito, e.size() - escrito);
            if (n <= 0)
                break;
            escrito += static_cast<std::size_t>(n);
        }
        close(tuboEntrada[1]);
        tuboEntrada[1] = -1;
        r.entradaEntregada = true;
    };
    entregarSiToca();

    auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(orden.limiteSegundos);
    bool salidaAbierta = true;
    bool errorAbierto = true;
    while (salidaAbierta || errorAbierto) {
        auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
            limite - std::chrono::steady_clock::now());
        if (resta.count() <= 0) {
            r.agotado = true;
            kill(-hijo, SIGKILL);
            break;
        }
        pollfd fds[2] = {{salidaAbierta ? tuboSalida[0] : -1, POLLIN, 0},
                         {errorAbierto ? tuboError[0] : -1, POLLIN, 0}};
        int n = poll(fds, 2, static_cast<int>(resta.count()));
        if (n <= 0)
            continue;
        if (fds[0].revents != 0) {
            detalle::leerDisponible(tuboSalida[0], r.salida, salidaAbierta);
            entregarSiToca();
        }
        if (fds[1].revents != 0)
            detalle::leerDisponible(tuboError[0], r.error, errorAbierto);
    }
    close(tuboSalida[0]);
    close(tuboError[0]);
    if (tuboEntrada[1] >= 0)
        close(tuboEntrada[1]);
    int estado = 0;
    while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    // Ningun proceso que el programa dejara atras sobrevive a la prueba.
    kill(-hijo, SIGKILL);
    if (tuboEntrada[0] >= 0) {
        if (ioctl(tuboEntrada[0], FIONREAD, &r.entradaSinLeer) != 0)
            r.entradaSinLeer = 0;
        close(tuboEntrada[0]);
    }
    if (WIFEXITED(estado))
        r.estado = WEXITSTATUS(estado);
    if (WIFSIGNALED(estado))
        r.senal = WTERMSIG(estado);
    return r;
}

// Forma corta: argumentos y entrada, en la carpeta actual.
inline ResultadoProceso ejecutarProceso(const std::vector<std::string>& argumentos,
                                        const std::string& entrada = "") {
    Orden orden;
    orden.argumentos = argumentos;
    orden.entrada = entrada;
    return ejecutarProceso(orden);
}

}  // namespace cuaderno

#endif
