// latin1: ejecuta un programa del cuaderno en una terminal UTF-8.
//
//   latin1 PROGRAMA [ARGUMENTOS...]
//
// Los programas escriben Windows-1252 (la "ó" es el byte 0xF3); una terminal
// UTF-8 mostraría esos bytes como símbolos extraños. latin1 pasa a UTF-8 lo
// que el programa escribe y a Windows-1252 lo que se teclea (la `ñ` llega
// como el byte 0xF1). Si la terminal no es UTF-8, los bytes pasan tal cual.
//
// En una terminal, el programa corre en un pseudoterminal, como con `script` o
// `luit`: ve una terminal, así que escribe cada línea en cuanto la termina, y
// la disciplina de línea del pseudoterminal hace el eco, la edición, Ctrl+C,
// Ctrl+D y Ctrl+Z. Si la entrada o la salida de latin1 no es una terminal,
// latin1 es un filtro con tubos. Sale con el estado del programa (128 + la
// señal si una señal lo terminó); 127 si el programa no existe y 126 si no
// se puede ejecutar, como un shell.

#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "codificacion.h"
#include "proceso.h"

namespace {

using cuaderno::Descriptor;

constexpr const char* kUso =
    "Uso: latin1 PROGRAMA [ARGUMENTOS...]\n"
    "Ejecuta PROGRAMA y pasa a UTF-8 lo que escribe en Windows-1252, y a\n"
    "Windows-1252 lo que se teclea, si la terminal es UTF-8. En una terminal,\n"
    "el programa ve una terminal; si no, latin1 es un filtro. Sale con el\n"
    "estado del programa, 128 + la señal que lo terminó, 127 si el programa\n"
    "no existe y 126 si no se puede ejecutar.\n";

// Un mensaje propio (escrito en UTF-8) en la codificación de la terminal.
std::string enLaTerminal(const std::string& utf8) {
    const char* juego = nl_langinfo(CODESET);
    if (std::strcmp(juego, "UTF-8") == 0)
        return utf8;
    const std::string destino = std::string(juego) + "//TRANSLIT";
    iconv_t conversion = iconv_open(destino.c_str(), "UTF-8");
    // iconv_open da (iconv_t)-1 si no conoce la codificación.
    if (conversion == reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr)
        return utf8;
    std::string entrada = utf8;
    std::string r(utf8.size() * 4, '\0');
    char* desde = entrada.data();
    std::size_t quedan = entrada.size();
    char* hacia = r.data();
    std::size_t sitio = r.size();
    const bool bien =
        iconv(conversion, &desde, &quedan, &hacia, &sitio) != static_cast<std::size_t>(-1);
    iconv_close(conversion);
    if (!bien)
        return utf8;
    r.resize(r.size() - sitio);
    return r;
}

void decir(const std::string& utf8) {
    cuaderno::escribirTodo(2, enLaTerminal(utf8));
}

// El programa arrancado, o por qué no se pudo.
struct Arranque {
    pid_t hijo = -1;
    int error = 0;  // el `errno` de `execvp`, o 0
};

// Arranca el programa tras preparar sus descriptores en el hijo con
// `preparar`, que recibe el extremo del aviso: un tubo que se cierra al
// ejecutar y trae el `errno` si `execvp` falla. Así el mensaje y el estado
// los da latin1.
Arranque arrancar(char** argumentos, const std::function<bool(int avisar)>& preparar) {
    Arranque a;
    Descriptor aviso;
    Descriptor avisar;
    if (!cuaderno::abrirTubo(aviso, avisar)) {
        a.error = errno;
        return a;
    }
    a.hijo = fork();
    if (a.hijo == 0) {
        // latin1 ignora SIGPIPE; el programa, como lanzado por un shell, no.
        signal(SIGPIPE, SIG_DFL);
        if (preparar(avisar.fd()))
            execvp(argumentos[0], argumentos);
        const int error = errno;
        cuaderno::escribirTodo(
            avisar.fd(), std::string_view(reinterpret_cast<const char*>(&error), sizeof error));
        _exit(127);
    }
    if (a.hijo < 0) {
        a.error = errno;
        return a;
    }
    avisar.cerrar();
    int error = 0;
    ssize_t n = 0;
    do {
        n = read(aviso.fd(), &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    if (n == static_cast<ssize_t>(sizeof error)) {
        waitpid(a.hijo, nullptr, 0);
        a.hijo = -1;
        a.error = error;
    }
    return a;
}

// El estado de un programa que no llegó a ejecutarse, con su mensaje.
int noArrancado(const char* programa, int error) {
    const bool falta = error == ENOENT || error == ENOTDIR;
    if (falta) {
        decir(std::string("latin1: no se encuentra el programa «") + programa + "»\n");
        return 127;
    }
    decir(std::string("latin1: no se puede ejecutar «") + programa + "»: ");
    cuaderno::escribirTodo(2, std::string(std::strerror(error)) + "\n");
    return 126;
}

// El estado con que termina latin1: el del programa, o 128 más la señal.
int estadoDe(int estado) {
    if (WIFSIGNALED(estado))
        return 128 + WTERMSIG(estado);
    return WEXITSTATUS(estado);
}

// Lo que se escribe a la terminal, para saber si el último byte fue un salto
// de línea: si no, el indicador del shell quedaría pegado a él.
class Escritura {
public:
    explicit Escritura(bool convertir) : convertir_(convertir) {}

    void escribir(int fd, std::string_view datos) {
        if (datos.empty())
            return;
        cuaderno::escribirTodo(fd, convertir_ ? cuaderno::aUtf8(datos) : std::string(datos));
        if (isatty(fd) != 0) {
            terminal_ = fd;
            ultimo_ = datos.back();
        }
    }

    // Un salto de línea si lo último escrito a una terminal no lo era.
    void cerrarLinea() const {
        if (terminal_ >= 0 && ultimo_ != '\n')
            cuaderno::escribirTodo(terminal_, "\n");
    }

private:
    bool convertir_;
    int terminal_ = -1;
    char ultimo_ = '\n';
};

// ---------------------------------------------------------------------------
// Como filtro: tubos en 0, 1 y 2.

struct Tubos {
    Descriptor entrada;
    Descriptor haciaPrograma;
    Descriptor desdeSalida;
    Descriptor salida;
    Descriptor desdeError;
    Descriptor error;
};

bool abrirTubos(Tubos& t) {
    return cuaderno::abrirTubo(t.entrada, t.haciaPrograma) &&
           cuaderno::abrirTubo(t.desdeSalida, t.salida) &&
           cuaderno::abrirTubo(t.desdeError, t.error);
}

// Pasa lo leído al programa y sus dos salidas a las de latin1 mientras el
// programa tenga alguna abierta.
class Puente {
public:
    Puente(Tubos& t, bool convertir, Escritura& escritura)
        : hacia_(std::move(t.haciaPrograma)),
          salida_(std::move(t.desdeSalida)),
          error_(std::move(t.desdeError)),
          convertir_(convertir),
          escritura_(escritura) {}

    void atender() {
        while (salida_.abierto() || error_.abierto()) {
            if (!vuelta())
                return;
        }
    }

private:
    bool vuelta() {
        // Lo ya convertido que el programa aún no ha tomado solo se le
        // escribe cuando su tubo tiene sitio, y no se lee más mientras quede
        // algo: un programa que escribe mucho sin leer no puede bloquear a
        // latin1 en una escritura mientras él mismo espera a que latin1 lea
        // su salida.
        const bool atenderEntrada = entradaAbierta_ && porEnviar_.empty();
        const bool atenderPrograma = hacia_.abierto() && !porEnviar_.empty();
        pollfd fds[4] = {{atenderEntrada ? 0 : -1, POLLIN, 0},
                         {salida_.fd(), POLLIN, 0},
                         {error_.fd(), POLLIN, 0},
                         {atenderPrograma ? hacia_.fd() : -1, POLLOUT, 0}};
        if (poll(fds, 4, -1) < 0)
            return errno == EINTR;
        if (fds[0].revents != 0)
            leerEntrada();
        if (fds[3].revents != 0)
            escribirAlPrograma();
        if (!entradaAbierta_ && porEnviar_.empty())
            hacia_.cerrar();  // el fin de la entrada
        if (fds[1].revents != 0)
            pasar(salida_, 1);
        if (fds[2].revents != 0)
            pasar(error_, 2);
        return true;
    }

    void leerEntrada() {
        const ssize_t n = read(0, buffer_, sizeof buffer_);
        if (n > 0) {
            const std::string_view leido(buffer_, static_cast<std::size_t>(n));
            porEnviar_ += convertir_ ? hacia1252_.convertir(leido) : std::string(leido);
        } else if (n == 0 || errno != EINTR) {
            // Fin de la entrada o entrada cerrada.
            porEnviar_ += hacia1252_.terminar();
            entradaAbierta_ = false;
        }
    }

    void escribirAlPrograma() {
        const ssize_t n = write(hacia_.fd(), porEnviar_.data(), porEnviar_.size());
        if (n > 0) {
            porEnviar_.erase(0, static_cast<std::size_t>(n));
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            // El programa ya no lee: lo demás se descarta.
            porEnviar_.clear();
            entradaAbierta_ = false;
        }
    }

    void pasar(Descriptor& desde, int hacia) {
        const ssize_t n = read(desde.fd(), buffer_, sizeof buffer_);
        if (n > 0) {
            escritura_.escribir(hacia, std::string_view(buffer_, static_cast<std::size_t>(n)));
        } else if (n == 0 || errno != EINTR) {
            desde.cerrar();
        }
    }

    Descriptor hacia_;
    Descriptor salida_;
    Descriptor error_;
    bool convertir_;
    Escritura& escritura_;
    bool entradaAbierta_ = true;
    cuaderno::HaciaWindows1252 hacia1252_;
    std::string porEnviar_;
    char buffer_[4096] = {};
};

int esperarEstado(pid_t hijo) {
    int estado = 0;
    while (waitpid(hijo, &estado, 0) < 0) {
        if (errno != EINTR)
            return 1;
    }
    return estadoDe(estado);
}

int comoFiltro(char** argumentos, bool convertir) {
    Tubos tubos;
    if (!abrirTubos(tubos)) {
        decir(std::string("latin1: ") + std::strerror(errno) + "\n");
        return 1;
    }
    const Arranque a = arrancar(argumentos, [&tubos](int) {
        // Los demás descriptores se cierran al ejecutar: son de adoptarDescriptor.
        return dup2(tubos.entrada.fd(), 0) == 0 && dup2(tubos.salida.fd(), 1) == 1 &&
               dup2(tubos.error.fd(), 2) == 2;
    });
    if (a.hijo < 0)
        return noArrancado(argumentos[0], a.error);
    // Sin esperar: se escribe lo que quepa y el resto queda para otra vuelta.
    const int hacia = tubos.haciaPrograma.fd();
    fcntl(hacia, F_SETFL, fcntl(hacia, F_GETFL) | O_NONBLOCK);
    Escritura escritura(convertir);
    Puente puente(tubos, convertir, escritura);
    tubos = Tubos();  // los extremos del programa se cierran aquí
    puente.atender();
    const int estado = esperarEstado(a.hijo);
    escritura.cerrarLinea();
    return estado;
}

// ---------------------------------------------------------------------------
// En una terminal: el programa en un pseudoterminal.

// Las señales llegan como marcas y un byte en un tubo que despierta a `poll`.
volatile sig_atomic_t gCambioDeTamano = 0;
volatile sig_atomic_t gHijoCambio = 0;
volatile sig_atomic_t gSenalRecibida = 0;
int gDespertar = -1;

void alRecibirSenal(int senal) {
    const int guardado = errno;
    if (senal == SIGWINCH)
        gCambioDeTamano = 1;
    else if (senal == SIGCHLD)
        gHijoCambio = 1;
    else
        gSenalRecibida = senal;
    const char byte = 0;
    if (write(gDespertar, &byte, 1) < 0) {
        // Con el tubo lleno ya hay un despertar pendiente.
    }
    errno = guardado;
}

void instalarManejadores() {
    struct sigaction accion = {};
    accion.sa_handler = alRecibirSenal;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    for (const int senal : {SIGWINCH, SIGCHLD, SIGTERM, SIGHUP, SIGINT, SIGQUIT})
        sigaction(senal, &accion, nullptr);
}

// El guardián: el primer proceso de la sesión del pseudoterminal, que hace
// lo que un shell con control de trabajos. El programa va en otro grupo,
// con padre en su misma sesión: si no, su grupo quedaría huérfano y la
// terminal no lo pararía con Ctrl+Z. Cuando el programa se para, el
// guardián se para también, para que latin1 lo vea; al continuar, hace
// continuar al programa. Termina como el programa.
[[noreturn]] void guardar(pid_t programa) {
    for (const int senal : {SIGWINCH, SIGCHLD, SIGTERM, SIGHUP, SIGINT, SIGQUIT})
        signal(senal, SIG_DFL);
    for (;;) {
        int estado = 0;
        const pid_t visto = waitpid(programa, &estado, WUNTRACED);
        if (visto < 0 && errno == EINTR)
            continue;
        if (visto < 0)
            _exit(1);
        if (WIFSTOPPED(estado)) {
            raise(SIGSTOP);
            kill(-programa, SIGCONT);
            continue;
        }
        if (WIFSIGNALED(estado)) {
            // La misma señal, sin volcado: el programa ya hizo el suyo.
            const rlimit sinVolcado = {0, 0};
            setrlimit(RLIMIT_CORE, &sinVolcado);
            signal(WTERMSIG(estado), SIG_DFL);
            raise(WTERMSIG(estado));
            _exit(128 + WTERMSIG(estado));
        }
        _exit(WEXITSTATUS(estado));
    }
}

// En el hijo de latin1: la sesión con el pseudoterminal como terminal de
// control y el guardián; lo que sigue (verdadero) es ya el programa, en su
// grupo, en primer plano y con el pseudoterminal en 0, 1 y 2.
bool prepararSesion(int esclavo, int maestro, int avisar) {
    sigset_t ninguna;
    sigemptyset(&ninguna);
    sigprocmask(SIG_SETMASK, &ninguna, nullptr);
    if (setsid() < 0 || ioctl(esclavo, TIOCSCTTY, 0) != 0)
        return false;
    const pid_t programa = fork();
    if (programa < 0)
        return false;
    if (programa > 0) {
        // Solo el programa avisa de un fallo al ejecutarse.
        close(avisar);
        close(maestro);
        close(esclavo);
        guardar(programa);
    }
    // Pasar al primer plano desde otro grupo manda SIGTTOU, salvo ignorada.
    signal(SIGTTOU, SIG_IGN);
    const bool enPrimerPlano = setpgid(0, 0) == 0 && tcsetpgrp(esclavo, getpid()) == 0;
    signal(SIGTTOU, SIG_DFL);
    return enPrimerPlano && dup2(esclavo, 0) == 0 && dup2(esclavo, 1) == 1 && dup2(esclavo, 2) == 2;
}

// La terminal de latin1 en modo crudo mientras vive: cada tecla pasa tal
// cual al pseudoterminal, cuya disciplina de línea hace lo demás.
class TerminalCruda {
public:
    explicit TerminalCruda(const termios& original) : original_(original) { activar(); }
    ~TerminalCruda() { restaurar(); }
    TerminalCruda(const TerminalCruda&) = delete;
    TerminalCruda& operator=(const TerminalCruda&) = delete;

    void activar() {
        termios cruda = original_;
        cfmakeraw(&cruda);
        activa_ = tcsetattr(0, TCSADRAIN, &cruda) == 0;
    }
    void restaurar() {
        if (activa_)
            tcsetattr(0, TCSADRAIN, &original_);
        activa_ = false;
    }

private:
    termios original_;
    bool activa_ = false;
};

// Lleva lo tecleado al pseudoterminal y lo que sale de él a la terminal
// hasta que el programa termina.
class Sesion {
public:
    Sesion(Descriptor maestro, pid_t hijo, bool convertir, TerminalCruda& cruda,
           Escritura& escritura, int despertar)
        : maestro_(std::move(maestro)),
          hijo_(hijo),
          convertir_(convertir),
          cruda_(cruda),
          escritura_(escritura),
          despertar_(despertar) {}

    int atender() {
        while (!terminado_)
            vuelta();
        vaciarMaestro();
        return estadoDe(estado_);
    }

private:
    void vuelta() {
        const bool teclado = entradaAbierta_ && porEnviar_.empty();
        const bool escribir = !porEnviar_.empty();
        pollfd fds[3] = {
            {teclado ? 0 : -1, POLLIN, 0},
            {maestro_.fd(), static_cast<short>(escribir ? POLLIN | POLLOUT : POLLIN), 0},
            {despertar_, POLLIN, 0}};
        const int listos = poll(fds, 3, -1);
        if (listos > 0 && fds[2].revents != 0) {
            // Primero se vacía y después se miran las marcas: una señal que
            // llegue entre medias deja su byte para la vuelta siguiente.
            char bytes[64];
            if (read(despertar_, bytes, sizeof bytes) < 0) {
                // Vacío ya: nada que hacer.
            }
        }
        atenderSenales();
        if (listos <= 0)
            return;
        if (fds[0].revents != 0)
            leerTeclado();
        if ((fds[1].revents & POLLOUT) != 0)
            escribirAlPrograma();
        if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
            leerPrograma();
    }

    void atenderSenales() {
        if (gCambioDeTamano != 0) {
            gCambioDeTamano = 0;
            copiarTamano();
        }
        if (gSenalRecibida != 0) {
            // Quien mata a latin1 quiere matar al programa: se le pasa, al
            // grupo en primer plano del pseudoterminal, con SIGCONT por si
            // está parado (como hace el núcleo al colgar una terminal).
            const pid_t primerPlano = tcgetpgrp(maestro_.fd());
            const pid_t destino = primerPlano > 0 ? -primerPlano : hijo_;
            kill(destino, gSenalRecibida);
            kill(destino, SIGCONT);
            gSenalRecibida = 0;
        }
        if (gHijoCambio != 0) {
            gHijoCambio = 0;
            mirarHijo();
        }
    }

    void copiarTamano() {
        winsize tamano = {};
        if (ioctl(0, TIOCGWINSZ, &tamano) == 0)
            ioctl(maestro_.fd(), TIOCSWINSZ, &tamano);
    }

    void mirarHijo() {
        int estado = 0;
        const pid_t visto = waitpid(hijo_, &estado, WNOHANG | WUNTRACED);
        if (visto != hijo_)
            return;
        if (WIFSTOPPED(estado)) {
            suspender();
            return;
        }
        estado_ = estado;
        terminado_ = true;
    }

    // Ctrl+Z paró al programa (y el guardián se paró con él): latin1 para a
    // su propio grupo, como haría la terminal, con la terminal restaurada; al
    // continuar (`fg`), vuelve al modo crudo y hace continuar al guardián, que
    // hace continuar al programa. En un grupo huérfano la parada no llega y
    // todo sigue en el acto.
    void suspender() {
        cruda_.restaurar();
        kill(0, SIGTSTP);
        cruda_.activar();
        copiarTamano();
        kill(hijo_, SIGCONT);
    }

    void leerTeclado() {
        char buffer[4096];
        const ssize_t n = read(0, buffer, sizeof buffer);
        if (n > 0) {
            // Un cambio de tamaño anterior a la tecla llega antes que ella.
            atenderSenales();
            const std::string_view leido(buffer, static_cast<std::size_t>(n));
            porEnviar_ += convertir_ ? hacia1252_.convertir(leido) : std::string(leido);
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            entradaAbierta_ = false;
        }
    }

    void escribirAlPrograma() {
        const ssize_t n = write(maestro_.fd(), porEnviar_.data(), porEnviar_.size());
        if (n > 0)
            porEnviar_.erase(0, static_cast<std::size_t>(n));
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            porEnviar_.clear();
    }

    // Falso cuando ya no hay nada que leer.
    bool leerPrograma() {
        char buffer[4096];
        const ssize_t n = read(maestro_.fd(), buffer, sizeof buffer);
        if (n > 0) {
            escritura_.escribir(1, std::string_view(buffer, static_cast<std::size_t>(n)));
            return true;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return errno == EINTR;
        // EIO: nadie tiene ya abierto el pseudoterminal. Se espera al programa.
        esperarAlPrograma();
        return false;
    }

    void esperarAlPrograma() {
        while (!terminado_) {
            int estado = 0;
            const pid_t visto = waitpid(hijo_, &estado, WUNTRACED);
            if (visto == hijo_ && WIFSTOPPED(estado)) {
                suspender();
            } else if (visto == hijo_ || errno != EINTR) {
                estado_ = estado;
                terminado_ = true;
            }
        }
    }

    // Lo que el programa escribió antes de terminar y aún no se ha leído.
    void vaciarMaestro() {
        while (leerPrograma()) {
        }
    }

    Descriptor maestro_;
    pid_t hijo_;
    bool convertir_;
    TerminalCruda& cruda_;
    Escritura& escritura_;
    int despertar_;
    bool terminado_ = false;
    int estado_ = 0;
    bool entradaAbierta_ = true;
    cuaderno::HaciaWindows1252 hacia1252_;
    std::string porEnviar_;
};

int enTerminal(char** argumentos, bool convertir, const termios& original) {
    // El pseudoterminal empieza como la terminal: sus modos y su tamaño. Si se
    // convierte, sin IUTF8: el programa lee bytes de Windows-1252, y con él un
    // retroceso tras "¿" (0xBF, de continuación en UTF-8) borraría también el
    // byte anterior.
    termios delPrograma = original;
    if (convertir)
        delPrograma.c_iflag &= ~static_cast<tcflag_t>(IUTF8);
    winsize tamano = {};
    ioctl(0, TIOCGWINSZ, &tamano);
    int maestroFd = -1;
    int esclavoFd = -1;
    if (openpty(&maestroFd, &esclavoFd, nullptr, &delPrograma, &tamano) != 0) {
        decir(std::string("latin1: no se puede abrir un pseudoterminal: ") + std::strerror(errno) +
              "\n");
        return 1;
    }
    Descriptor maestro = cuaderno::adoptarDescriptor(maestroFd);
    Descriptor esclavo = cuaderno::adoptarDescriptor(esclavoFd);
    Descriptor despertar;
    Descriptor avisar;
    if (!cuaderno::abrirTubo(despertar, avisar)) {
        decir(std::string("latin1: ") + std::strerror(errno) + "\n");
        return 1;
    }
    fcntl(despertar.fd(), F_SETFL, fcntl(despertar.fd(), F_GETFL) | O_NONBLOCK);
    fcntl(avisar.fd(), F_SETFL, fcntl(avisar.fd(), F_GETFL) | O_NONBLOCK);
    gDespertar = avisar.fd();
    instalarManejadores();

    // En modo crudo antes de que el programa escriba nada: una tecla pulsada
    // tras ver su primera línea ya va al pseudoterminal.
    TerminalCruda cruda(original);
    const Arranque a = arrancar(argumentos, [&esclavo, &maestro](int aviso) {
        return prepararSesion(esclavo.fd(), maestro.fd(), aviso);
    });
    if (a.hijo < 0) {
        cruda.restaurar();
        return noArrancado(argumentos[0], a.error);
    }
    esclavo.cerrar();  // así, al cerrarlo el programa, el maestro lo nota
    fcntl(maestro.fd(), F_SETFL, fcntl(maestro.fd(), F_GETFL) | O_NONBLOCK);

    Escritura escritura(convertir);
    Sesion sesion(std::move(maestro), a.hijo, convertir, cruda, escritura, despertar.fd());
    const int estado = sesion.atender();
    cruda.restaurar();
    escritura.cerrarLinea();
    return estado;
}

}  // namespace

int main(int argc, char** argv) {
    int primero = 1;
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::setlocale(LC_ALL, "");
        cuaderno::escribirTodo(1, enLaTerminal(kUso));
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--") == 0)
        primero = 2;
    std::setlocale(LC_ALL, "");
    if (argc <= primero) {
        decir(kUso);
        return 2;
    }
    cuaderno::ocuparDescriptoresEstandarCerrados();
    // Si el programa termina sin leer lo tecleado, escribirle no debe matarnos.
    signal(SIGPIPE, SIG_IGN);
    const bool convertir = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    termios original = {};
    if (isatty(0) != 0 && isatty(1) != 0 && tcgetattr(0, &original) == 0)
        return enTerminal(argv + primero, convertir, original);
    return comoFiltro(argv + primero, convertir);
}
