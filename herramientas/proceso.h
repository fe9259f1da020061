// Ejecución de un programa en otro proceso, con una entrada estándar dada,
// recogiendo su salida estándar, su salida de error y su estado, y lo poco de
// descriptores que comparten las herramientas y las pruebas. La usan el
// comparador de transcripciones, latin1 y las pruebas unitarias de las rutinas
// que escriben con printf o puts, que la captura de std::cout no ve. Es POSIX.
//
// Nada de aquí cambia el estado de todo el proceso (señales, descriptores
// ajenos), salvo reservarDescriptoresEstandar, que es para el `main`. Quien
// escriba en un tubo cuyo lector puede haber terminado debe ignorar SIGPIPE en
// su `main`; ejecutarProceso no lo necesita, pues conserva el extremo de lectura
// de la entrada y escribirle nunca da EPIPE.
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
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace cuaderno {

// Un descriptor propio: se cierra al destruirse.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& otro) noexcept : fd_(std::exchange(otro.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& otro) noexcept {
        if (this != &otro) {
            cerrar();
            fd_ = std::exchange(otro.fd_, -1);
        }
        return *this;
    }
    ~Descriptor() { cerrar(); }

    int fd() const { return fd_; }
    bool abierto() const { return fd_ >= 0; }
    void cerrar() {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// Escribe todos los bytes, repitiendo la llamada que una señal interrumpe.
// Falso si el destino deja de aceptar; lo que falte ya no se escribe.
inline bool escribirTodo(int fd, std::string_view datos) {
    while (!datos.empty()) {
        const ssize_t n = write(fd, datos.data(), datos.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        datos.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Todo lo que hay en el fichero, desde el principio.
inline std::string leerDesdeElPrincipio(int fd) {
    std::string leido;
    if (lseek(fd, 0, SEEK_SET) != 0)
        return leido;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return leido;
        leido.append(buffer, static_cast<std::size_t>(n));
    }
}

// Para el `main` de una herramienta: abre /dev/null en cada descriptor de 0 a 2
// que esté cerrado. Si no, el primer tubo abierto ocuparía su número y lo que
// se escribiera en la salida estándar iría a parar a él.
inline void reservarDescriptoresEstandar() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", O_RDWR);  // toma el menor número libre: `fd`
    }
}

// La carpeta de los ficheros temporales: la de TMPDIR, o /tmp sin ella.
inline std::string carpetaTemporal() {
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
}

// Toma el descriptor como propio, con un número por encima de 2, para no
// confundirlo nunca con una salida estándar, y con la marca de cerrarse al
// ejecutar otro programa.
inline Descriptor adoptarDescriptor(int fd) {
    if (fd < 0 || fd > 2) {
        if (fd >= 0)
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        return Descriptor(fd);
    }
    const Descriptor original(fd);
    return Descriptor(fcntl(fd, F_DUPFD_CLOEXEC, 3));
}

// Un tubo con sus dos extremos propios. Falso si no se pudo abrir.
inline bool abrirTubo(Descriptor& lectura, Descriptor& escritura) {
    int extremos[2];
    if (pipe(extremos) != 0)
        return false;
    lectura = adoptarDescriptor(extremos[0]);
    escritura = adoptarDescriptor(extremos[1]);
    return lectura.abierto() && escritura.abierto();
}

// Un fichero nuevo en la carpeta temporal, ya borrado: nadie más lo abre y
// desaparece al cerrarse. Sin abrir si no se pudo crear.
inline Descriptor crearFicheroBorrado(const std::string& prefijo) {
    std::string ruta = carpetaTemporal() + "/" + prefijo + "-XXXXXX";
    Descriptor fichero = adoptarDescriptor(mkstemp(ruta.data()));
    if (fichero.abierto())
        unlink(ruta.c_str());
    return fichero;
}

// A dónde va la salida estándar del programa.
enum class Salida {
    tubo,     // se recoge en ResultadoProceso::salida
    llena,    // /dev/full: toda escritura falla por falta de espacio
    cerrada,  // el descriptor 1 cerrado
    fichero,  // un fichero normal, ya borrado; al terminar, su contenido
              // queda en ResultadoProceso::salida
};

// Qué ejecutar y cómo.
struct Orden {
    std::vector<std::string> argumentos;  // argumentos[0]: el programa
    // Bytes de la entrada estándar, seguidos del fin de la entrada; sin
    // valor, el descriptor 0 queda cerrado.
    std::optional<std::string> entrada = std::string();
    std::string carpeta;  // carpeta de trabajo; vacía, la actual
    int limiteSegundos = 60;
    Salida salida = Salida::tubo;
    // Si se da, la entrada llega por un tubo y solo cuando lo recibido por la
    // salida estándar lo cumple: así se ve que un aviso sale antes de que el
    // programa lea, y que el programa espera su entrada.
    std::function<bool(const std::string& salida)> entregarEntradaCuando;
};

struct ResultadoProceso {
    std::string salida;
    std::string error;
    int estado = -1;                // estado de salida, o -1 si no terminó por sí mismo
    int senal = 0;                  // señal que lo terminó, o 0
    bool agotado = false;           // no terminó en el límite y se le mató
    bool entradaEntregada = false;  // con entregarEntradaCuando: si llegó a darse
    // Bytes de la entrada que el programa no llegó a tomar de su descriptor 0
    // (con entregarEntradaCuando, solo si llegó a darse).
    int entradaSinLeer = 0;
};

namespace detalle {

// Los descriptores de una ejecución, vistos desde este proceso.
struct Conexiones {
    Descriptor entrada;        // el 0 del programa (sin abrir: cerrado); se conserva
                               // para medir lo que no leyó
    Descriptor entrega;        // entrada por tubo: su extremo de escritura
    Descriptor salida;         // el 1 del programa (sin abrir: cerrado)
    Descriptor lecturaSalida;  // Salida::tubo: de dónde se lee
    Descriptor error;          // el 2 del programa
    Descriptor lecturaError;
};

inline bool prepararEntrada(const Orden& orden, Conexiones& c) {
    if (!orden.entrada)
        return true;
    if (orden.entregarEntradaCuando) {
        if (!abrirTubo(c.entrada, c.entrega))
            return false;
        // Sin esperar: lo que no quepa en el tubo se entrega en otra vuelta,
        // y el límite de tiempo sigue contando.
        return fcntl(c.entrega.fd(), F_SETFL, fcntl(c.entrega.fd(), F_GETFL) | O_NONBLOCK) == 0;
    }
    // La entrada va en un fichero ya borrado: el programa la lee a su ritmo.
    c.entrada = crearFicheroBorrado("cuaderno-entrada");
    return c.entrada.abierto() && escribirTodo(c.entrada.fd(), *orden.entrada) &&
           lseek(c.entrada.fd(), 0, SEEK_SET) == 0;
}

inline bool prepararSalidas(const Orden& orden, Conexiones& c) {
    if (!abrirTubo(c.lecturaError, c.error))
        return false;
    switch (orden.salida) {
        case Salida::tubo:
            return abrirTubo(c.lecturaSalida, c.salida);
        case Salida::llena:
            c.salida = adoptarDescriptor(open("/dev/full", O_WRONLY));
            return c.salida.abierto();
        case Salida::fichero:
            c.salida = crearFicheroBorrado("cuaderno-salida");
            return c.salida.abierto();
        case Salida::cerrada:
            return true;
    }
    return false;
}

// En el hijo: pone el descriptor en el número destino, o cierra destino si
// no está abierto. El nuevo número no se cierra al ejecutar.
inline bool colocar(const Descriptor& d, int destino) {
    if (!d.abierto())
        return close(destino) == 0 || errno == EBADF;
    return dup2(d.fd(), destino) == destino;
}

[[noreturn]] inline void ejecutarEnElHijo(const Orden& orden, const Conexiones& c,
                                          const std::vector<char*>& argumentos) {
    setpgid(0, 0);
    const bool listo = (orden.carpeta.empty() || chdir(orden.carpeta.c_str()) == 0) &&
                       colocar(c.entrada, 0) && colocar(c.salida, 1) && colocar(c.error, 2);
    if (listo)
        execvp(argumentos[0], argumentos.data());
    _exit(127);
}

// Arranca el programa en su propio grupo de procesos, para poder matar al
// final también lo que deje atrás. Su número de proceso, o -1.
inline pid_t arrancar(const Orden& orden, const Conexiones& c) {
    std::vector<char*> argumentos;
    for (const std::string& a : orden.argumentos)
        argumentos.push_back(const_cast<char*>(a.c_str()));
    argumentos.push_back(nullptr);
    std::fflush(nullptr);  // lo pendiente en este proceso no sale dos veces
    const pid_t hijo = fork();
    if (hijo == 0)
        ejecutarEnElHijo(orden, c, argumentos);
    if (hijo > 0)
        setpgid(hijo, hijo);
    return hijo;
}

// Lee las dos salidas del programa mientras estén abiertas y le entrega la
// entrada cuando toca.
class Recogida {
public:
    Recogida(const Orden& orden, Conexiones& c, ResultadoProceso& r)
        : orden_(orden), c_(c), r_(r) {}

    // Hasta que se cierren las dos salidas, o hasta el límite: entonces mata
    // al grupo del programa.
    void leerHastaElFin(pid_t hijo, std::chrono::steady_clock::time_point limite) {
        entregarSiToca();
        while (c_.lecturaSalida.abierto() || c_.lecturaError.abierto()) {
            const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                limite - std::chrono::steady_clock::now());
            if (resta.count() <= 0) {
                r_.agotado = true;
                kill(-hijo, SIGKILL);
                return;
            }
            vuelta(static_cast<int>(resta.count()));
        }
    }

    // Lo que se decidió entregar y no cupo en el tubo.
    std::size_t noEntregado() const { return porEntregar_.size(); }

private:
    void vuelta(int milisegundos) {
        const bool escribir = c_.entrega.abierto() && !porEntregar_.empty();
        pollfd fds[3] = {{c_.lecturaSalida.fd(), POLLIN, 0},
                         {c_.lecturaError.fd(), POLLIN, 0},
                         {escribir ? c_.entrega.fd() : -1, POLLOUT, 0}};
        if (poll(fds, 3, milisegundos) <= 0)
            return;
        if (fds[0].revents != 0) {
            leerDisponible(c_.lecturaSalida, r_.salida);
            entregarSiToca();
        }
        if (fds[1].revents != 0)
            leerDisponible(c_.lecturaError, r_.error);
        if (fds[2].revents != 0)
            seguirEntregando();
    }

    static void leerDisponible(Descriptor& tubo, std::string& destino) {
        char buffer[65536];
        const ssize_t n = read(tubo.fd(), buffer, sizeof buffer);
        if (n > 0) {
            destino.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            tubo.cerrar();
        }
    }

    void entregarSiToca() {
        if (!c_.entrega.abierto() || r_.entradaEntregada ||
            !orden_.entregarEntradaCuando(r_.salida))
            return;
        r_.entradaEntregada = true;
        porEntregar_ = *orden_.entrada;
        seguirEntregando();
    }

    // Escribe lo que quepa; con todo escrito, cierra el tubo: el fin de la
    // entrada.
    void seguirEntregando() {
        while (!porEntregar_.empty()) {
            const ssize_t n = write(c_.entrega.fd(), porEntregar_.data(), porEntregar_.size());
            if (n > 0) {
                porEntregar_.remove_prefix(static_cast<std::size_t>(n));
            } else if (n < 0 && errno == EAGAIN) {
                return;  // el tubo está lleno: en otra vuelta
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
        c_.entrega.cerrar();
    }

    const Orden& orden_;
    Conexiones& c_;
    ResultadoProceso& r_;
    std::string_view porEntregar_;
};

// Espera a que el programa termine; si sigue vivo al pasar el límite (por
// ejemplo, porque cerró sus salidas), lo mata. Falso si no hay a quién
// esperar.
inline bool esperar(pid_t hijo, std::chrono::steady_clock::time_point limite, int& estado,
                    bool& agotado) {
    for (;;) {
        const int opciones = agotado ? 0 : WNOHANG;
        const pid_t terminado = waitpid(hijo, &estado, opciones);
        if (terminado == hijo)
            return true;
        if (terminado < 0 && errno != EINTR)
            return false;
        if (terminado == 0 && std::chrono::steady_clock::now() >= limite) {
            agotado = true;
            kill(-hijo, SIGKILL);
        } else if (terminado == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

// Los bytes de la entrada que quedan en su descriptor sin leer.
inline int medirSinLeer(const Orden& orden, const Conexiones& c, std::size_t noEntregado) {
    if (!c.entrada.abierto())
        return 0;
    if (orden.entregarEntradaCuando) {
        int enElTubo = 0;
        if (ioctl(c.entrada.fd(), FIONREAD, &enElTubo) != 0)
            enElTubo = 0;
        return enElTubo + static_cast<int>(noEntregado);
    }
    const off_t leido = lseek(c.entrada.fd(), 0, SEEK_CUR);
    if (leido < 0)
        return 0;
    return static_cast<int>(static_cast<off_t>(orden.entrada->size()) - leido);
}

}  // namespace detalle

// Ejecuta la orden y espera a que termine, o la mata al pasar el límite. Un
// programa sin '/' se busca en PATH. Si el programa no se puede ejecutar,
// estado 127; si falla ya la preparación en este proceso, estado -1.
inline ResultadoProceso ejecutarProceso(const Orden& orden) {
    ResultadoProceso r;
    detalle::Conexiones c;
    if (orden.argumentos.empty() || !detalle::prepararEntrada(orden, c) ||
        !detalle::prepararSalidas(orden, c))
        return r;
    const pid_t hijo = detalle::arrancar(orden, c);
    if (hijo < 0)
        return r;
    // Solo el programa escribe en sus tubos: así se ve su fin.
    c.error.cerrar();
    if (orden.salida != Salida::fichero)
        c.salida.cerrar();

    const auto limite =
        std::chrono::steady_clock::now() + std::chrono::seconds(orden.limiteSegundos);
    detalle::Recogida recogida(orden, c, r);
    recogida.leerHastaElFin(hijo, limite);
    c.entrega.cerrar();  // lo no entregado ya no llega: el programa ve el fin de la entrada
    int estado = 0;
    const bool esperado = detalle::esperar(hijo, limite, estado, r.agotado);
    // Ningún proceso que el programa dejara atrás sobrevive a la prueba.
    kill(-hijo, SIGKILL);

    if (esperado && WIFEXITED(estado))
        r.estado = WEXITSTATUS(estado);
    if (esperado && WIFSIGNALED(estado))
        r.senal = WTERMSIG(estado);
    if (!orden.entregarEntradaCuando || r.entradaEntregada)
        r.entradaSinLeer = detalle::medirSinLeer(orden, c, recogida.noEntregado());
    if (orden.salida == Salida::fichero)
        r.salida = leerDesdeElPrincipio(c.salida.fd());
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
