// latin1 en un terminal: el programa en un pseudoterminal.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "codificacion.h"
#include "descriptor.h"
#include "espera_de_lectura.h"
#include "hijo.h"
#include "latin1_aviso.h"
#include "latin1_comun.h"

namespace latin1 {

namespace {

using cuaderno::Descriptor;
using Reloj = std::chrono::steady_clock;

// Las señales llegan como marcas y un byte en una tubería que despierta a
// `poll`.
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
        // Con la tubería llena ya hay un despertar pendiente.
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
// con padre en su misma sesión: si no, su grupo quedaría huérfano y el
// terminal no lo pararía con Ctrl+Z. Cuando el programa se para, el
// guardián se para también, para que latin1 lo vea; al continuar, hace
// continuar al programa. Termina como el programa. Ignora SIGHUP, que el
// núcleo le manda cuando latin1 cuelga el pseudoterminal: así espera al
// programa, cuyas lecturas ya fallan, y da su estado.
[[noreturn]] void guardar(pid_t programa) {
    signal(SIGHUP, SIG_IGN);
    for (;;) {
        int estado = 0;
        if (cuaderno::esperarHijo(programa, estado, WUNTRACED) < 0)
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
// grupo, en primer plano y con el pseudoterminal en 0, 1 y 2. Solo el
// programa avisa por `avisar` de un fallo al ejecutarse.
bool prepararSesion(int esclavo, int maestro, int avisar) {
    if (setsid() < 0 || ioctl(esclavo, TIOCSCTTY, 0) != 0)
        return false;
    const pid_t programa = fork();
    if (programa < 0)
        return false;
    if (programa > 0) {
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

// El terminal de latin1 en modo crudo mientras vive: cada tecla pasa tal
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
    bool activa() const { return activa_; }

private:
    termios original_;
    bool activa_ = false;
};

// Lo que hace falta para avisar de que el programa espera lo tecleado.
struct Espera {
    std::string frase;                // en UTF-8
    dev_t terminal = 0;               // el pseudoterminal del programa
    std::chrono::milliseconds antes;  // cero: no se avisa
};

// Lleva lo tecleado al pseudoterminal y lo que sale de él al terminal
// hasta que el programa termina. Cuando el programa lleva un rato parado
// leyendo del pseudoterminal, con la línea que se teclea vacía, avisa debajo
// del cursor de que espera; lo que se teclee o escriba el programa lo borra.
class Sesion {
public:
    Sesion(Descriptor maestro, pid_t hijo, bool convertir, TerminalCruda& cruda,
           Escritura& escritura, int despertar, Espera espera)
        : maestro_(std::move(maestro)),
          hijo_(hijo),
          convertir_(convertir),
          cruda_(cruda),
          escritura_(escritura),
          despertar_(despertar),
          espera_(std::move(espera)) {
        aplazarAviso();
    }

    int atender() {
        while (!terminado_)
            vuelta();
        vaciarMaestro();
        borrarAviso();
        return estado_;
    }

private:
    void vuelta() {
        const bool teclado = entradaAbierta_ && porEnviar_.empty();
        const bool escribir = !porEnviar_.empty();
        pollfd fds[3] = {
            {teclado ? 0 : -1, POLLIN, 0},
            {maestro_.fd(), static_cast<short>(escribir ? POLLIN | POLLOUT : POLLIN), 0},
            {despertar_, POLLIN, 0}};
        const int listos = poll(fds, 3, milisegundosHastaMirar());
        if (listos == 0)
            mirarSiEspera();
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
        if (fds[0].revents != 0 && entradaAbierta_)
            leerTeclado();
        // Si se colgó en esta vuelta, el maestro ya está cerrado.
        if ((fds[1].revents & POLLOUT) != 0 && maestro_.abierto())
            escribirAlPrograma();
        if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && maestro_.abierto())
            leerPrograma();
    }

    void atenderSenales() {
        if (gCambioDeTamano != 0) {
            gCambioDeTamano = 0;
            // Con otro ancho, el aviso se vuelve a partir.
            borrarAviso();
            aplazarAviso();
            copiarTamano();
        }
        if (gSenalRecibida != 0) {
            const int senal = gSenalRecibida;
            gSenalRecibida = 0;
            if (senal == SIGHUP)
                colgar();
            else
                senalarPrimerPlano(senal);
        }
        if (gHijoCambio != 0) {
            gHijoCambio = 0;
            mirarHijo(WNOHANG);
        }
    }

    // Quien mata a latin1 quiere matar al programa: se le pasa, al grupo en
    // primer plano del pseudoterminal, con SIGCONT por si está parado (como
    // hace el núcleo al colgar un terminal).
    void senalarPrimerPlano(int senal) const {
        const pid_t primerPlano = maestro_.abierto() ? tcgetpgrp(maestro_.fd()) : -1;
        const pid_t destino = primerPlano > 0 ? -primerPlano : hijo_;
        kill(destino, senal);
        kill(destino, SIGCONT);
    }

    // El terminal de latin1 se colgó (SIGHUP, o ya no se puede leer o
    // escribir en él): se cuelga también el del programa. SIGHUP a su grupo
    // en primer plano, y el maestro cerrado: el núcleo cuelga entonces el
    // pseudoterminal, y las lecturas del programa dan el fin y sus
    // escrituras fallan, aunque ignore SIGHUP. Lo que quedara por leer ya no
    // tiene dónde verse.
    void colgar() {
        if (!maestro_.abierto())
            return;
        senalarPrimerPlano(SIGHUP);
        maestro_.cerrar();
        entradaAbierta_ = false;
        porEnviar_.clear();
    }

    void copiarTamano() {
        winsize tamano = {};
        if (maestro_.abierto() && ioctl(0, TIOCGWINSZ, &tamano) == 0)
            ioctl(maestro_.fd(), TIOCSWINSZ, &tamano);
    }

    // Lo que le pasó al programa: parado, se suspende latin1; terminado, se
    // anota su estado. Con WNOHANG, sin esperar si no le pasó nada.
    void mirarHijo(int opciones) {
        int estado = 0;
        const pid_t visto = cuaderno::esperarHijo(hijo_, estado, opciones | WUNTRACED);
        if (visto == 0)
            return;
        if (visto == hijo_ && WIFSTOPPED(estado)) {
            suspender();
            return;
        }
        estado_ = visto == hijo_ ? estadoDe(estado) : 1;
        terminado_ = true;
    }

    // Ctrl+Z paró al programa (y el guardián se paró con él): latin1 para a
    // su propio grupo, como haría el terminal, con el terminal restaurado; al
    // continuar (`fg`), vuelve al modo crudo y hace continuar al guardián, que
    // hace continuar al programa. En un grupo huérfano la parada no llega y
    // todo sigue en el acto.
    void suspender() {
        cruda_.restaurar();
        kill(0, SIGTSTP);
        cruda_.activar();
        copiarTamano();
        aplazarAviso();
        kill(hijo_, SIGCONT);
    }

    // El aviso no se mira hasta que pase su tiempo desde ahora.
    void aplazarAviso() { mirarEn_ = Reloj::now() + espera_.antes; }

    // Cuánto esperar en `poll` antes de mirar si el programa espera: -1,
    // sin límite, si no hay que mirarlo.
    int milisegundosHastaMirar() const {
        const bool mirar = espera_.antes.count() > 0 && avisoEnPantalla_ == 0 &&
                           lineaEnCurso_ == 0 && porEnviar_.empty() && maestro_.abierto() &&
                           entradaAbierta_;
        if (!mirar)
            return -1;
        const auto falta =
            std::chrono::duration_cast<std::chrono::milliseconds>(mirarEn_ - Reloj::now());
        return static_cast<int>(std::max<long long>(0, falta.count()));
    }

    // Pasado el tiempo sin que nadie escriba: si el programa está leyendo
    // del pseudoterminal, en modo canónico (por líneas, que es lo que la
    // frase describe), se le avisa al estudiante; si no, se mira otra vez
    // más tarde.
    void mirarSiEspera() {
        if (milisegundosHastaMirar() != 0)
            return;
        aplazarAviso();
        termios modos = {};
        const pid_t grupo = tcgetpgrp(maestro_.fd());
        if (grupo <= 0 || tcgetattr(maestro_.fd(), &modos) != 0 || (modos.c_lflag & ICANON) == 0 ||
            !grupoEsperaLeyendo(grupo, espera_.terminal))
            return;
        winsize tamano = {};
        ioctl(1, TIOCGWINSZ, &tamano);
        // Sin la última columna: escribir en ella dejaría el cursor a punto
        // de saltar de línea. Un terminal que no dice su tamaño tiene 80.
        const std::size_t ancho = tamano.ws_col != 0 ? tamano.ws_col - 1U : 79U;
        std::vector<std::string> lineas = partirEnLineas(espera_.frase, ancho);
        // Hace falta la línea del cursor y las del aviso.
        if (lineas.empty() || (tamano.ws_row != 0 && lineas.size() >= tamano.ws_row))
            return;
        for (std::string& linea : lineas)
            linea = enElTerminal(linea);
        if (cuaderno::escribirTodo(1, dibujarDebajo(lineas)))
            avisoEnPantalla_ = lineas.size();
    }

    void borrarAviso() {
        if (avisoEnPantalla_ == 0)
            return;
        cuaderno::escribirTodo(1, borrarDebajo(avisoEnPantalla_));
        avisoEnPantalla_ = 0;
    }

    // Cuántos caracteres lleva la línea que se teclea, que el programa aún
    // no ha recibido, según las teclas de edición del pseudoterminal. El
    // aviso no sale a mitad de una línea.
    void contarLinea(std::string_view tecleado) {
        termios modos = {};
        if (tcgetattr(maestro_.fd(), &modos) != 0 || (modos.c_lflag & ICANON) == 0) {
            lineaEnCurso_ = 0;
            return;
        }
        for (const char c : tecleado) {
            const auto tecla = static_cast<cc_t>(c);
            const auto es = [&modos, tecla](int cual) {
                return modos.c_cc[cual] != _POSIX_VDISABLE && tecla == modos.c_cc[cual];
            };
            if (c == '\r' || c == '\n' || es(VEOF) || es(VEOL) || es(VKILL) || es(VINTR) ||
                es(VQUIT) || es(VSUSP))
                lineaEnCurso_ = 0;
            else if (es(VERASE))
                lineaEnCurso_ -= lineaEnCurso_ > 0 ? 1 : 0;
            else
                ++lineaEnCurso_;
        }
    }

    void leerTeclado() {
        char buffer[4096];
        const ssize_t n = read(0, buffer, sizeof buffer);
        if (n > 0) {
            // Un cambio de tamaño anterior a la tecla llega antes que ella.
            atenderSenales();
            borrarAviso();
            aplazarAviso();
            const std::string_view leido(buffer, static_cast<std::size_t>(n));
            const std::string enviado =
                convertir_ ? hacia1252_.convertir(leido) : std::string(leido);
            contarLinea(enviado);
            porEnviar_ += enviado;
        } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            return;
        } else if (cruda_.activa()) {
            // En modo crudo, leer 0 bytes (o EIO) solo ocurre si el terminal
            // se colgó: Ctrl+D es un byte más para el pseudoterminal.
            colgar();
        } else {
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
            borrarAviso();
            aplazarAviso();
            if (!escritura_.escribir(1, std::string_view(buffer, static_cast<std::size_t>(n))))
                colgar();
            return maestro_.abierto();
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return errno == EINTR;
        // EIO: nadie tiene ya abierto el pseudoterminal. Se espera al programa.
        while (!terminado_)
            mirarHijo(0);
        return false;
    }

    // Lo que el programa escribió antes de terminar y aún no se ha leído.
    void vaciarMaestro() {
        while (maestro_.abierto() && leerPrograma()) {
        }
    }

    Descriptor maestro_;
    pid_t hijo_;
    bool convertir_;
    TerminalCruda& cruda_;
    Escritura& escritura_;
    int despertar_;
    Espera espera_;
    Reloj::time_point mirarEn_;
    std::size_t avisoEnPantalla_ = 0;  // sus líneas, si se ve
    std::size_t lineaEnCurso_ = 0;
    bool terminado_ = false;
    int estado_ = 0;  // el de latin1: el del programa, o 128 más la señal
    bool entradaAbierta_ = true;
    cuaderno::HaciaWindows1252 hacia1252_;
    std::string porEnviar_;
};

}  // namespace

int enTerminal(const std::vector<std::string>& argumentos, bool convertir,
               const termios& original) {
    // El pseudoterminal empieza como el terminal: sus modos y su tamaño. Si se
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
    Espera espera = {fraseDeEspera(argumentos[0]), 0, esperaAntesDelAviso()};
    struct stat datosEsclavo = {};
    if (esclavo.abierto() && fstat(esclavo.fd(), &datosEsclavo) == 0)
        espera.terminal = datosEsclavo.st_rdev;
    // Un terminal «dumb» (el de un editor, por ejemplo) no entiende las
    // secuencias que mueven el cursor.
    const char* tipo = std::getenv("TERM");
    if (espera.terminal == 0 || (tipo != nullptr && std::strcmp(tipo, "dumb") == 0))
        espera.antes = std::chrono::milliseconds(0);
    Descriptor despertar;
    Descriptor avisar;
    // Sin esperar en ninguno: el manejador no debe quedarse en una escritura,
    // ni latin1 en una lectura o escritura del maestro.
    if (!maestro.abierto() || !esclavo.abierto() || !cuaderno::abrirTubo(despertar, avisar) ||
        !cuaderno::ponerSinEspera(despertar.fd()) || !cuaderno::ponerSinEspera(avisar.fd()) ||
        !cuaderno::ponerSinEspera(maestro.fd())) {
        decir(std::string("latin1: ") + std::strerror(errno) + "\n");
        return 1;
    }
    gDespertar = avisar.fd();
    instalarManejadores();

    // En modo crudo antes de que el programa escriba nada: una tecla pulsada
    // tras ver su primera línea ya va al pseudoterminal.
    TerminalCruda cruda(original);
    cuaderno::Arranque arranque;
    arranque.argumentos = argumentos;
    // Su sesión y su grupo los pone prepararSesion.
    arranque.grupoPropio = false;
    arranque.prepararEnElHijo = [&esclavo, &maestro](int aviso) {
        return prepararSesion(esclavo.fd(), maestro.fd(), aviso);
    };
    const cuaderno::Hijo hijo = cuaderno::arrancarHijo(arranque);
    if (hijo.pid < 0) {
        cruda.restaurar();
        return noArrancado(argumentos[0].c_str(), hijo.error);
    }
    esclavo.cerrar();  // así, al cerrarlo el programa, el maestro lo nota

    Escritura escritura(convertir);
    Sesion sesion(std::move(maestro), hijo.pid, convertir, cruda, escritura, despertar.fd(),
                  std::move(espera));
    const int estado = sesion.atender();
    cruda.restaurar();
    escritura.cerrarLinea();
    return estado;
}

}  // namespace latin1
