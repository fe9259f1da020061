#include "proceso.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <string_view>
#include <thread>
#include <utility>

namespace cuaderno {

namespace {

using Reloj = std::chrono::steady_clock;

// Lo que comparte el manejador de las interrupciones: la señal recibida y el
// grupo del programa en curso (0 si no hay), que mata él mismo, pues el
// proceso puede estar esperando en cualquier llamada.
static_assert(sizeof(pid_t) <= sizeof(std::sig_atomic_t));
volatile std::sig_atomic_t gSenal = 0;
volatile std::sig_atomic_t gGrupoEnCurso = 0;

extern "C" void alInterrumpir(int senal) {
    const int guardado = errno;
    gSenal = senal;
    if (gGrupoEnCurso > 0)
        kill(-static_cast<pid_t>(gGrupoEnCurso), SIGKILL);
    errno = guardado;
}

// Milisegundos que la herramienta pasó detenida por Ctrl+Z: se suman al
// límite de tiempo.
volatile std::sig_atomic_t gDetenidaMs = 0;

long long milisegundosMonotonos() {
    timespec t = {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Ctrl+Z: el programa, en su propio grupo, no recibe la señal del terminal;
// se le detiene aquí, luego a la herramienta, y al continuar (`fg`) se le
// reanuda. Todo lo de aquí se puede llamar desde un manejador.
extern "C" void alDetener(int) {
    const int guardado = errno;
    const long long antes = milisegundosMonotonos();
    const auto grupo = static_cast<pid_t>(gGrupoEnCurso);
    if (grupo > 0)
        kill(-grupo, SIGSTOP);
    kill(getpid(), SIGSTOP);
    if (grupo > 0)
        kill(-grupo, SIGCONT);
    gDetenidaMs = static_cast<std::sig_atomic_t>(gDetenidaMs + (milisegundosMonotonos() - antes));
    errno = guardado;
}

// El límite de tiempo, corrido lo que la herramienta estuvo detenida.
Reloj::time_point conPausas(Reloj::time_point limite) {
    return limite + std::chrono::milliseconds(gDetenidaMs);
}

// Mata y espera a los hijos adoptados (adoptarDescendientes) hasta que no
// quede ninguno: al morir uno, los suyos pasan a este proceso.
void matarAdoptados() {
#if defined(__linux__)
    int adopta = 0;
    if (prctl(PR_GET_CHILD_SUBREAPER, &adopta) != 0 || adopta == 0)
        return;
    const std::string lista = "/proc/self/task/" + std::to_string(getpid()) + "/children";
    for (;;) {
        std::ifstream f(lista);
        std::vector<pid_t> hijos;
        for (pid_t p = 0; f >> p;)
            hijos.push_back(p);
        if (hijos.empty())
            return;
        for (const pid_t p : hijos)
            kill(p, SIGKILL);
        for (const pid_t p : hijos) {
            int estado = 0;
            esperarHijo(p, estado);
        }
    }
#endif
}

// Mata al grupo del programa. Se hace siempre antes de esperar al programa:
// esperado el jefe del grupo, su número puede volver a usarse.
void matarGrupo(pid_t hijo) {
    kill(-hijo, SIGKILL);
}

// Los descriptores de una ejecución, vistos desde este proceso.
struct Conexiones {
    Descriptor entrada;        // el 0 del programa (sin abrir: cerrado); se conserva
                               // para medir lo que no leyó
    Descriptor entrega;        // entrada por tubería: su extremo de escritura
    Descriptor salida;         // el 1 del programa (sin abrir: cerrado)
    Descriptor lecturaSalida;  // Salida::tubo: de dónde se lee
    Descriptor error;          // el 2 del programa
    Descriptor lecturaError;
};

bool prepararEntrada(const Orden& orden, Conexiones& c) {
    if (!orden.entrada)
        return true;
    if (orden.entregarEntradaCuando) {
        // Sin esperar: lo que no quepa en la tubería se entrega en otra vuelta,
        // y el límite de tiempo sigue contando.
        return abrirTubo(c.entrada, c.entrega) && ponerSinEspera(c.entrega.fd());
    }
    // La entrada va en un fichero ya borrado: el programa la lee a su ritmo.
    c.entrada = crearFicheroBorrado("cuaderno-entrada");
    return c.entrada.abierto() && escribirTodo(c.entrada.fd(), *orden.entrada) &&
           lseek(c.entrada.fd(), 0, SEEK_SET) == 0;
}

bool prepararSalidas(const Orden& orden, Conexiones& c) {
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

// Lee las dos salidas del programa mientras estén abiertas y le entrega la
// entrada cuando toca.
class Recogida {
public:
    Recogida(const Orden& orden, Conexiones& c, ResultadoProceso& r)
        : orden_(orden), c_(c), r_(r) {}

    // Hasta que se cierren las dos salidas, o hasta un límite o una
    // interrupción: entonces mata al grupo del programa.
    void leerHastaElFin(pid_t hijo, Reloj::time_point limite) {
        entregarSiToca();
        while (c_.lecturaSalida.abierto() || c_.lecturaError.abierto()) {
            const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                conPausas(limite) - Reloj::now());
            r_.agotado = resta.count() <= 0;
            r_.interrumpido = gSenal != 0;
            if (r_.agotado || r_.interrumpido || r_.desbordado()) {
                matarGrupo(hijo);
                return;
            }
            vuelta(static_cast<int>(resta.count()));
        }
    }

    // Lo que se decidió entregar y no cupo en la tubería.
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
            leerDisponible(c_.lecturaSalida, r_.salida, ResultadoProceso::Desborde::salida);
            entregarSiToca();
        }
        if (fds[1].revents != 0)
            leerDisponible(c_.lecturaError, r_.error, ResultadoProceso::Desborde::error);
        if (fds[2].revents != 0)
            seguirEntregando();
    }

    void leerDisponible(Descriptor& tubo, std::string& destino, ResultadoProceso::Desborde cual) {
        char bufer[65536];
        const ssize_t n = read(tubo.fd(), bufer, sizeof bufer);
        if (n > 0) {
            const std::size_t cabe = orden_.limiteBytes - destino.size();
            const auto leidos = static_cast<std::size_t>(n);
            destino.append(bufer, std::min(cabe, leidos));
            if (leidos > cabe && !r_.desbordado())
                r_.desborde = cual;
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

    // Escribe lo que quepa; con todo escrito, cierra la tubería: el fin de la
    // entrada.
    void seguirEntregando() {
        while (!porEntregar_.empty()) {
            const ssize_t n = write(c_.entrega.fd(), porEntregar_.data(), porEntregar_.size());
            if (n > 0) {
                porEntregar_.remove_prefix(static_cast<std::size_t>(n));
            } else if (n < 0 && errno == EAGAIN) {
                return;  // la tubería está llena: en otra vuelta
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

// Si el programa ya terminó, sin esperarlo todavía (WNOWAIT): su grupo sigue
// siendo suyo hasta que se le espere.
bool haTerminado(pid_t hijo, bool bloquear) {
    siginfo_t info = {};
    const int opciones = WEXITED | WNOWAIT | (bloquear ? 0 : WNOHANG);
    for (;;) {
        if (waitid(P_PID, static_cast<id_t>(hijo), &info, opciones) == 0)
            return info.si_pid == hijo;
        if (errno != EINTR)
            return true;  // no hay a quién esperar
        if (gSenal != 0)
            matarGrupo(hijo);
    }
}

// Espera a que el programa termine; si sigue vivo al pasar el límite (por
// ejemplo, porque cerró sus salidas) o llega una interrupción, lo mata.
void esperarElFin(pid_t hijo, Reloj::time_point limite, ResultadoProceso& r) {
    const bool muerto = r.agotado || r.interrumpido || r.desbordado();
    while (!muerto && !haTerminado(hijo, false)) {
        r.interrumpido = gSenal != 0;
        r.agotado = !r.interrumpido && Reloj::now() >= conPausas(limite);
        if (r.agotado || r.interrumpido) {
            matarGrupo(hijo);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    haTerminado(hijo, true);
}

// Los bytes de la entrada que quedan en su descriptor sin leer.
int medirSinLeer(const Orden& orden, const Conexiones& c, std::size_t noEntregado) {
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

// La salida que quedó en un fichero, como mucho `limite` bytes: se lee uno
// más, para saber si pasó de ahí.
std::string leerSalidaDelFichero(int fd, std::size_t limite, ResultadoProceso& r) {
    std::string salida = leerDesdeElPrincipio(fd, limite + 1);
    if (salida.size() > limite) {
        salida.resize(limite);
        if (!r.desbordado())
            r.desborde = ResultadoProceso::Desborde::salida;
    }
    return salida;
}

}  // namespace

ResultadoProceso ejecutarProceso(const Orden& orden) {
    ResultadoProceso r;
    if (gSenal != 0) {
        r.interrumpido = true;
        return r;
    }
    Conexiones c;
    if (!prepararEntrada(orden, c) || !prepararSalidas(orden, c)) {
        r.errorAlArrancar = errno != 0 ? errno : EIO;
        return r;
    }
    Arranque arranque;
    arranque.argumentos = orden.argumentos;
    arranque.carpeta = orden.carpeta;
    arranque.usuario = orden.usuario;
    arranque.descriptores = {{c.entrada.fd(), 0}, {c.salida.fd(), 1}, {c.error.fd(), 2}};
    const Hijo hijo = arrancarHijo(arranque);
    if (hijo.pid < 0) {
        r.errorAlArrancar = hijo.error;
        return r;
    }
    gGrupoEnCurso = hijo.pid;
    // Solo el programa escribe en sus tuberías: así se ve su fin.
    c.error.cerrar();
    if (orden.salida != Salida::fichero)
        c.salida.cerrar();

    const auto limite = Reloj::now() + std::chrono::seconds(orden.limiteSegundos);
    Recogida recogida(orden, c, r);
    recogida.leerHastaElFin(hijo.pid, limite);
    c.entrega.cerrar();  // lo no entregado ya no llega: el programa ve el fin de la entrada
    esperarElFin(hijo.pid, limite, r);
    // Ningún proceso que el programa dejara atrás sobrevive; antes de
    // esperarlo, mientras el grupo es aún el suyo.
    matarGrupo(hijo.pid);
    gGrupoEnCurso = 0;
    int estado = 0;
    const bool esperado = esperarHijo(hijo.pid, estado) == hijo.pid;
    matarAdoptados();
    r.interrumpido = r.interrumpido || gSenal != 0;

    if (esperado && WIFEXITED(estado))
        r.estado = WEXITSTATUS(estado);
    if (esperado && WIFSIGNALED(estado))
        r.senal = WTERMSIG(estado);
    if (!orden.entregarEntradaCuando || r.entradaEntregada)
        r.entradaSinLeer = medirSinLeer(orden, c, recogida.noEntregado());
    if (orden.salida == Salida::fichero)
        r.salida = leerSalidaDelFichero(c.salida.fd(), orden.limiteBytes, r);
    return r;
}

ResultadoProceso ejecutarProceso(const std::vector<std::string>& argumentos,
                                 const std::string& entrada) {
    Orden orden;
    orden.argumentos = argumentos;
    orden.entrada = entrada;
    return ejecutarProceso(orden);
}

void vigilarInterrupciones() {
    struct sigaction accion = {};
    accion.sa_handler = alInterrumpir;
    sigemptyset(&accion.sa_mask);
    // Con SA_RESTART, lo que la herramienta haga entonces (copiar un fichero,
    // leer lo esperado) no falla con EINTR; las esperas del programa no lo
    // necesitan, pues el manejador mata su grupo y así terminan.
    accion.sa_flags = SA_RESTART;
    struct sigaction detener = {};
    detener.sa_handler = alDetener;
    sigemptyset(&detener.sa_mask);
    detener.sa_flags = SA_RESTART;
    struct sigaction antesDeDetener = {};
    if (sigaction(SIGTSTP, nullptr, &antesDeDetener) == 0 && antesDeDetener.sa_handler != SIG_IGN)
        sigaction(SIGTSTP, &detener, nullptr);
    for (const int senal : {SIGINT, SIGTERM, SIGHUP}) {
        // Una señal ya ignorada (`nohup`, un `&` sin control de trabajos)
        // sigue ignorada, como en un shell.
        struct sigaction antes = {};
        if (sigaction(senal, nullptr, &antes) == 0 && antes.sa_handler != SIG_IGN)
            sigaction(senal, &accion, nullptr);
    }
}

bool adoptarDescendientes() {
#if defined(__linux__)
    return prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
#else
    return false;
#endif
}

int senalDeInterrupcion() {
    return gSenal;
}

void terminarSiInterrumpida() {
    const int senal = gSenal;
    if (senal == 0)
        return;
    signal(senal, SIG_DFL);
    raise(senal);
    _exit(128 + senal);  // por si la señal no bastara
}

}  // namespace cuaderno
