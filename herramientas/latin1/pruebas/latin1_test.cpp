// latin1 manejado como lo maneja el estudiante: desde un terminal, aquí un
// pseudoterminal de la prueba. Cada espera tiene un límite de tiempo solo
// como red de seguridad: la prueba teclea cuando ha visto lo que espera, así
// que nada depende de lo que tarde el programa.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "codificacion.h"
#include "latin1_aviso.h"
#include "proceso.h"

namespace {

using Reloj = std::chrono::steady_clock;

// En el hijo, con el terminal de la prueba en 0, 1 y 2: hace de shell con
// control de trabajos. latin1 va en su propio grupo, en primer plano; si se
// para, se dice en una línea si dejó el terminal restaurado, y se le hace
// continuar en primer plano, como con `fg`.
[[noreturn]] void comoUnShell(char** orden) {
    signal(SIGTTOU, SIG_IGN);  // para cambiar el primer plano desde fuera de él
    const pid_t latin1 = fork();
    if (latin1 == 0) {
        if (setpgid(0, 0) == 0 && tcsetpgrp(0, getpid()) == 0) {
            signal(SIGTTOU, SIG_DFL);
            execv(orden[0], orden);
        }
        _exit(120);
    }
    for (;;) {
        int estado = 0;
        const pid_t visto = waitpid(latin1, &estado, WUNTRACED);
        if (visto < 0 && errno == EINTR)
            continue;
        if (visto < 0)
            _exit(121);
        if (!WIFSTOPPED(estado))
            _exit(WIFSIGNALED(estado) ? 128 + WTERMSIG(estado) : WEXITSTATUS(estado));
        tcsetpgrp(0, getpgrp());
        termios modos = {};
        tcgetattr(0, &modos);
        cuaderno::escribirTodo(1, (modos.c_lflag & ICANON) != 0 ? "[parado, modos restaurados]\n"
                                                                : "[parado, modos crudos]\n");
        tcsetpgrp(0, latin1);
        kill(-latin1, SIGCONT);
    }
}

// UTF-8 a Windows-1252, por trozos como llegan las lecturas. Solo es UTF-8 la
// forma más corta de cada carácter, hasta U+10FFFF y sin las mitades de los
// pares sustitutos; los bytes de lo demás pasan tal cual, también lo que
// queda a medias al terminar. Un carácter sin byte en Windows-1252 es '?'.
TEST(Latin1Codificacion, HaciaWindows1252) {
    const struct {
        std::vector<std::string> trozos;
        std::string esperado;
    } casos[] = {
        {{"\xC3\xB1"}, "\xF1"},
        {{"\xC3", "\xB1"}, "\xF1"},
        {{"\xE2\x82", "\xAC"}, "\x80"},
        {{"\xC2\x80"}, "?"},
        {{"\xE0\xA0\x80"}, "?"},
        {{"\xF4\x8F\xBF\xBF"}, "?"},
        {{"\xC0\x83"}, "\xC0\x83"},
        {{"\xC1\xBF"}, "\xC1\xBF"},
        {{"\xE0\x80\x84"}, "\xE0\x80\x84"},
        {{"\xF0\x80\x80\x83"}, "\xF0\x80\x80\x83"},
        {{"\xED\xA0\x80"}, "\xED\xA0\x80"},
        {{"\xF4\x90\x80\x80"}, "\xF4\x90\x80\x80"},
        {{"a\xC3"}, "a\xC3"},
    };
    for (const auto& c : casos) {
        cuaderno::HaciaWindows1252 hacia1252;
        std::string convertido;
        for (const std::string& trozo : c.trozos)
            convertido += hacia1252.convertir(trozo);
        convertido += hacia1252.terminar();
        EXPECT_EQ(c.esperado, convertido) << ::testing::PrintToString(c.trozos);
    }
}

// Cómo se ejecuta latin1 en el pseudoterminal de la prueba.
struct Opciones {
    const char* idioma = "C.UTF-8";  // el valor de LC_ALL
    bool conShell = false;           // tras un shell con control de trabajos
    bool entradaNula = false;        // con /dev/null en 0: latin1 es un filtro
    bool entradaTubo = false;        // con una tubería de la prueba en 0: también
    const char* aviso = nullptr;     // el valor de LATIN1_AVISO_MS, si se da
    const char* tipo = nullptr;      // el valor de TERM, si se da
    unsigned short filas = 24;       // el tamaño con que empieza el terminal
    unsigned short columnas = 80;
};

// latin1 con los argumentos dados, en un pseudoterminal propio (de 24 filas
// y 80 columnas si no se dice) con IUTF8, como el de un emulador de terminal
// UTF-8.
class EnTerminal {
public:
    explicit EnTerminal(const std::vector<std::string>& argumentos, Opciones opciones = {})
        : limite_(Reloj::now() + std::chrono::seconds(20)) {
        winsize tamano = {};
        tamano.ws_row = opciones.filas;
        tamano.ws_col = opciones.columnas;
        int maestro = -1;
        int esclavo = -1;
        if (openpty(&maestro, &esclavo, nullptr, nullptr, &tamano) != 0)
            return;
        maestro_ = cuaderno::adoptarDescriptor(maestro);
        const cuaderno::Descriptor esclavoPropio = cuaderno::adoptarDescriptor(esclavo);
        termios modos = {};
        tcgetattr(esclavoPropio.fd(), &modos);
        modos.c_iflag |= IUTF8;
        tcsetattr(esclavoPropio.fd(), TCSANOW, &modos);
        tcgetattr(maestro_.fd(), &modosIniciales_);
        std::vector<char*> orden;
        std::string latin1 = LATIN1;
        orden.push_back(latin1.data());
        std::vector<std::string> copia = argumentos;
        for (std::string& a : copia)
            orden.push_back(a.data());
        orden.push_back(nullptr);
        cuaderno::Descriptor lecturaDelTubo;
        if (opciones.entradaTubo && !cuaderno::abrirTubo(lecturaDelTubo, entrada_))
            return;
        hijo_ = fork();
        if (hijo_ == 0) {
            int entrada = esclavoPropio.fd();
            if (opciones.entradaNula)
                entrada = open("/dev/null", O_RDONLY | O_CLOEXEC);
            else if (opciones.entradaTubo)
                entrada = lecturaDelTubo.fd();
            const bool entorno =
                setenv("LC_ALL", opciones.idioma, 1) == 0 &&
                (opciones.aviso == nullptr || setenv("LATIN1_AVISO_MS", opciones.aviso, 1) == 0) &&
                (opciones.tipo == nullptr || setenv("TERM", opciones.tipo, 1) == 0);
            if (entorno && setsid() >= 0 && ioctl(esclavoPropio.fd(), TIOCSCTTY, 0) == 0 &&
                dup2(entrada, 0) == 0 && dup2(esclavoPropio.fd(), 1) == 1 &&
                dup2(esclavoPropio.fd(), 2) == 2) {
                if (opciones.conShell)
                    comoUnShell(orden.data());
                execv(orden[0], orden.data());
            }
            _exit(120);
        }
        EXPECT_TRUE(cuaderno::ponerSinEspera(maestro_.fd()));
    }
    ~EnTerminal() {
        if (hijo_ > 0 && !terminado_) {
            kill(hijo_, SIGKILL);
            waitpid(hijo_, nullptr, 0);
        }
    }
    EnTerminal(const EnTerminal&) = delete;
    EnTerminal& operator=(const EnTerminal&) = delete;

    // Lee hasta que la salida contiene el texto. Falso si llega antes el
    // límite o el fin.
    bool esperar(std::string_view texto) {
        while (salida_.find(texto) == std::string::npos) {
            if (!leer())
                return false;
        }
        return true;
    }

    void teclear(std::string_view texto) const { cuaderno::escribirTodo(maestro_.fd(), texto); }

    // Con `entradaTubo`: escribe en la tubería de la entrada de latin1, y la
    // cierra.
    void escribirEntrada(std::string_view texto) const {
        cuaderno::escribirTodo(entrada_.fd(), texto);
    }
    void cerrarEntrada() { entrada_.cerrar(); }

    // Cierra el maestro: el núcleo cuelga el terminal de la prueba, como al
    // cerrar la ventana del emulador.
    void colgar() { maestro_.cerrar(); }

    // Espera a que latin1 termine, con toda su salida leída: su estado (128
    // más la señal), o -1 si pasa el límite.
    int terminar() {
        while (maestro_.abierto() && leer()) {
        }
        while (!terminado_ && Reloj::now() < limite_) {
            int estado = 0;
            const pid_t visto = waitpid(hijo_, &estado, WNOHANG);
            if (visto == hijo_) {
                terminado_ = true;
                return WIFSIGNALED(estado) ? 128 + WTERMSIG(estado) : WEXITSTATUS(estado);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return -1;
    }

    // Espera a que latin1 ponga el terminal en modo crudo.
    bool esperarModoCrudo() const {
        for (;;) {
            termios modos = {};
            if (tcgetattr(maestro_.fd(), &modos) == 0 && (modos.c_lflag & ICANON) == 0)
                return true;
            if (Reloj::now() >= limite_)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void cambiarTamano(unsigned short filas, unsigned short columnas) const {
        winsize tamano = {};
        tamano.ws_row = filas;
        tamano.ws_col = columnas;
        ioctl(maestro_.fd(), TIOCSWINSZ, &tamano);
    }

    // Si el terminal de la prueba tiene los modos con que empezó.
    bool modosRestaurados() const {
        termios ahora = {};
        tcgetattr(maestro_.fd(), &ahora);
        return ahora.c_iflag == modosIniciales_.c_iflag &&
               ahora.c_oflag == modosIniciales_.c_oflag &&
               ahora.c_lflag == modosIniciales_.c_lflag && ahora.c_cflag == modosIniciales_.c_cflag;
    }

    const std::string& salida() const { return salida_; }

private:
    // Falso al llegar al límite o al fin de la salida (EIO: nadie tiene
    // abierto ya el terminal de la prueba).
    bool leer() {
        const auto resta =
            std::chrono::duration_cast<std::chrono::milliseconds>(limite_ - Reloj::now());
        if (resta.count() <= 0)
            return false;
        pollfd fd = {maestro_.fd(), POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(resta.count())) < 0)
            return errno == EINTR;
        char buffer[4096];
        const ssize_t n = read(maestro_.fd(), buffer, sizeof buffer);
        if (n > 0)
            salida_.append(buffer, static_cast<std::size_t>(n));
        return n > 0 || (n < 0 && (errno == EAGAIN || errno == EINTR));
    }

    Reloj::time_point limite_;
    cuaderno::Descriptor maestro_;
    cuaderno::Descriptor entrada_;
    termios modosIniciales_ = {};
    pid_t hijo_ = -1;
    bool terminado_ = false;
    std::string salida_;
};

std::vector<std::string> sh(const std::string& guion) {
    return {"/bin/sh", "-c", guion};
}

// Con la salida en una tubería, stdio guardaría la línea sin escribirla, y
// la prueba no teclearía nunca: la línea llega antes de la lectura.
TEST(Latin1EnTerminal, CadaLineaLlegaAntesDeLaLecturaSiguiente) {
    EnTerminal t({AYUDANTE});
    ASSERT_TRUE(t.esperar("uno\r\n")) << t.salida();
    t.teclear("dos\r");
    EXPECT_TRUE(t.esperar("le dos\r\n")) << t.salida();
    EXPECT_EQ(0, t.terminar());
}

TEST(Latin1EnTerminal, ElProgramaVeUnaTerminalEnSusTresDescriptores) {
    EnTerminal t(sh("test -t 0 && test -t 1 && test -t 2 && echo terminal"));
    EXPECT_EQ(0, t.terminar());
    EXPECT_EQ("terminal\r\n", t.salida());
}

TEST(Latin1EnTerminal, ElEstadoYLaSenalPasan) {
    const struct {
        const char* guion;
        int estado;
    } casos[] = {{"exit 0", 0},
                 {"exit 3", 3},
                 {"kill -TERM $$", 128 + SIGTERM},
                 {"kill -KILL $$", 128 + SIGKILL}};
    for (const auto& c : casos) {
        EnTerminal t(sh(c.guion));
        EXPECT_EQ(c.estado, t.terminar()) << c.guion;
    }
}

// Las teclas de control las interpreta la disciplina de línea del
// pseudoterminal, y el terminal de la prueba vuelve a sus modos al final.
TEST(Latin1EnTerminal, CtrlCComoEnLaTerminal) {
    EnTerminal t(sh("echo listo && exec cat"));
    ASSERT_TRUE(t.esperar("listo\r\n")) << t.salida();
    t.teclear("\x03");
    EXPECT_EQ(128 + SIGINT, t.terminar()) << t.salida();
    EXPECT_TRUE(t.modosRestaurados());
}

// Ctrl+Z para al programa y a latin1 con él, con el terminal restaurado,
// como a un programa arrancado directamente; al continuar, todo sigue, y
// Ctrl+D es el fin de la entrada. El programa espera con el `read` del shell,
// sin arrancar otro: un Ctrl+Z entre el `vfork` y el `exec` de un shell lo
// dejaría colgado también en un terminal.
TEST(Latin1EnTerminal, CtrlZYCtrlDComoEnLaTerminal) {
    EnTerminal t(sh("echo listo && read x && echo \"le $x\" && read y || echo fin"),
                 {.conShell = true});
    ASSERT_TRUE(t.esperar("listo\r\n")) << t.salida();
    t.teclear("\x1A");
    ASSERT_TRUE(t.esperar("[parado, modos restaurados]\r\n")) << t.salida();
    ASSERT_TRUE(t.esperarModoCrudo());
    t.teclear("dos\r");
    ASSERT_TRUE(t.esperar("le dos\r\n")) << t.salida();
    t.teclear("\x04");
    EXPECT_TRUE(t.esperar("fin\r\n")) << t.salida();
    EXPECT_EQ(0, t.terminar());
    EXPECT_TRUE(t.modosRestaurados());
}

// El 0x80 es el euro de Windows-1252; los cinco bytes que Windows-1252 no
// define se ven como `U+FFFD`.
TEST(Latin1EnTerminal, LaSalidaPasaDeWindows1252AUtf8) {
    EnTerminal t(sh("printf '\\200 \\361 \\201\\215\\217\\220\\235 \\223\\224\\n'"));
    EXPECT_EQ(0, t.terminar());
    EXPECT_EQ(
        "\xE2\x82\xAC \xC3\xB1 \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD "
        "\xE2\x80\x9C\xE2\x80\x9D\r\n",
        t.salida());
}

// La `ñ` llega como 0xF1 y el `€` como 0x80; la `Ω`, que Windows-1252 no tiene, como
// '?'. Una forma larga (C0 83 por el 0x03) no es UTF-8: sus bytes pasan tal
// cual, y no llega ningún Ctrl+C ni Ctrl+D. El pseudoterminal no tiene IUTF8:
// el retroceso tras «¿» (0xBF) borra solo ese byte. Sin UTF-8 en el terminal,
// los bytes pasan tal cual en los dos sentidos.
TEST(Latin1EnTerminal, LoTecleadoPasaAWindows1252SiElTerminalEsUtf8) {
    const struct {
        const char* idioma;
        const char* aviso;
        const char* tecleado;
        const char* recibido;
    } casos[] = {
        {"C.UTF-8", "A\xC3\xB1o: ", "\xC3\xB1\xE2\x82\xAC\xCE\xA9\r", " f1 80 3f 7c\r\n"},
        {"C.UTF-8", "A\xC3\xB1o: ", "\xC0\x83\xC0\x84\r", " c0 83 c0 84 7c\r\n"},
        {"C.UTF-8", "A\xC3\xB1o: ", "a\xC2\xBF\x7F\r", " 61 7c\r\n"},
        {"C", "A\xF1o: ", "\xC3\xB1\r", " c3 b1 7c\r\n"},
    };
    for (const auto& c : casos) {
        EnTerminal t(
            sh("printf 'A\\361o: ' && IFS= read -r x && printf '%s|' \"$x\" | od -An -tx1"),
            {.idioma = c.idioma});
        ASSERT_TRUE(t.esperar(c.aviso)) << c.idioma << ": " << t.salida();
        t.teclear(c.tecleado);
        EXPECT_TRUE(t.esperar(c.recibido)) << c.idioma << ": " << t.salida();
        EXPECT_EQ(0, t.terminar()) << c.idioma;
    }
}

// Lo último que se ve acaba en un salto de línea, para que el indicador del
// shell no quede pegado; si ya acababa en uno, no se añade otro. También
// como filtro (la entrada no es un terminal) si la salida lo es.
TEST(Latin1EnTerminal, SaltoDeLineaFinal) {
    const struct {
        const char* guion;
        bool entradaNula;
        const char* salida;
    } casos[] = {{"printf x", false, "x\r\n"},
                 {"printf 'x\\n'", false, "x\r\n"},
                 {"true", false, ""},
                 {"printf x", true, "x\r\n"},
                 {"printf x >&2", true, "x\r\n"},
                 {"printf 'x\\n'", true, "x\r\n"}};
    for (const auto& c : casos) {
        EnTerminal t(sh(c.guion), {.entradaNula = c.entradaNula});
        EXPECT_EQ(0, t.terminar()) << c.guion;
        EXPECT_EQ(c.salida, t.salida()) << c.guion;
    }
}

// Al colgarse el terminal, el programa pierde el suyo: una lectura falla en
// el acto aunque ignore SIGHUP, como sin latin1, y latin1 termina con su
// estado. Si no la ignora, SIGHUP lo termina.
TEST(Latin1EnTerminal, ColgarElTerminalCuelgaAlPrograma) {
    const struct {
        const char* guion;
        int estado;
    } casos[] = {{"trap '' HUP; echo listo; read x; exit 7", 7},
                 {"echo listo; read x; exit 7", 128 + SIGHUP}};
    for (const auto& c : casos) {
        EnTerminal t(sh(c.guion));
        ASSERT_TRUE(t.esperar("listo\r\n")) << t.salida();
        t.colgar();
        EXPECT_EQ(c.estado, t.terminar()) << c.guion;
    }
}

// El tamaño inicial pasa al pseudoterminal, y el cambio (SIGWINCH) también.
TEST(Latin1EnTerminal, ElTamanoDeLaVentanaSePropaga) {
    EnTerminal t(sh("stty size && read x && stty size"));
    ASSERT_TRUE(t.esperar("24 80\r\n")) << t.salida();
    t.cambiarTamano(30, 100);
    t.teclear("\r");
    EXPECT_TRUE(t.esperar("30 100\r\n")) << t.salida();
    EXPECT_EQ(0, t.terminar());
}

// El aviso de que el programa espera, en el terminal de 80 columnas de la
// prueba: se baja dos líneas y se vuelve a la del cursor, para hacerle sitio
// también en la última fila; se guarda el cursor (ESC 7); cada línea de la
// frase, de como mucho 79 caracteres, tenue (ESC [2m) en una línea borrada
// (ESC [K); y se recupera el cursor (ESC 8). Al borrarlo, se borran esas
// líneas entre un guardar y un recuperar.
const std::string kGuardarCursor = std::string("\x1b") + "7";
const std::string kRecuperarCursor = std::string("\x1b") + "8";
const std::string kBajarYBorrar = "\x1b[B\r\x1b[K";
const std::string kAvisoDeSh =
    "\n\n\x1b[2A" + kGuardarCursor + kBajarYBorrar +
    "\x1b[2m(sh espera a que escribas un n\xC3\xBAmero, una palabra o "
    "una l\xC3\xADnea, seg\xC3\xBAn lo que lea,\x1b[m" +
    kBajarYBorrar + "\x1b[2my pulses Intro; Ctrl+D cierra la entrada.)\x1b[m" + kRecuperarCursor;
const std::string kBorrarAvisoDeSh =
    kGuardarCursor + kBajarYBorrar + kBajarYBorrar + kRecuperarCursor;

// El aviso sale cuando el programa espera leyendo del terminal, tras lo que
// haya escrito (una pregunta sin salto de línea, o nada), y se borra con la
// primera tecla, antes de su eco. A mitad de una línea no vuelve a salir. Lo
// que el programa recibe y escribe no cambia.
TEST(Latin1Aviso, SaleCuandoElProgramaEsperaYSeBorraConLaPrimeraTecla) {
    const struct {
        const char* guion;
        const char* pregunta;
    } casos[] = {{"printf 'Nombre: '", "Nombre: "}, {"true", ""}};
    for (const auto& c : casos) {
        EnTerminal t(
            sh(std::string(c.guion) + " && IFS= read -r x && printf '%s|' \"$x\" | od -An -tx1"),
            {.aviso = "20"});
        ASSERT_TRUE(t.esperar(c.pregunta + kAvisoDeSh)) << c.guion << ": " << t.salida();
        t.teclear("h");
        ASSERT_TRUE(t.esperar(kBorrarAvisoDeSh + "h")) << c.guion << ": " << t.salida();
        // Diez veces el tiempo del aviso a mitad de la línea.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        t.teclear("ola\r");
        EXPECT_EQ(0, t.terminar()) << c.guion;
        EXPECT_EQ(c.pregunta + kAvisoDeSh + kBorrarAvisoDeSh + "hola\r\n 68 6f 6c 61 7c\r\n",
                  t.salida())
            << c.guion;
    }
}

// Mientras el programa siga esperando con la línea vacía, el aviso vuelve a
// salir: tras un Intro solo, que no termina la lectura de un número (el
// primer guion lee como `std::cin >> n`, que se salta las líneas vacías), y
// tras borrar lo tecleado con el retroceso, cuyo eco es «\b \b».
TEST(Latin1Aviso, VuelveSiSigueEsperandoConLaLineaVacia) {
    const struct {
        const char* guion;
        const char* tecleado;
        const char* eco;
    } casos[] = {{"while read x && [ -z \"$x\" ]; do :; done; echo \"le $x\"", "\r", "\r\n"},
                 {"read x && echo \"le $x\"", "h\x7F", "h\b \b"}};
    for (const auto& c : casos) {
        EnTerminal t(sh(c.guion), {.aviso = "20"});
        ASSERT_TRUE(t.esperar(kAvisoDeSh)) << c.guion << ": " << t.salida();
        t.teclear(c.tecleado);
        ASSERT_TRUE(t.esperar(kAvisoDeSh + kBorrarAvisoDeSh + c.eco + kAvisoDeSh))
            << c.guion << ": " << t.salida();
        t.teclear("5\r");
        EXPECT_EQ(0, t.terminar()) << c.guion;
        EXPECT_EQ(
            kAvisoDeSh + kBorrarAvisoDeSh + c.eco + kAvisoDeSh + kBorrarAvisoDeSh + "5\r\nle 5\r\n",
            t.salida())
            << c.guion;
    }
}

// Lo que escribe el programa mientras espera también borra el aviso, que
// vuelve si sigue esperando. Escribe otro proceso de su grupo cuando la
// prueba ha visto el aviso y abre la tubería con nombre.
TEST(Latin1Aviso, LoBorraLoQueEscribeElPrograma) {
    const std::string fifo =
        cuaderno::carpetaTemporal() + "/latin1-aviso-" + std::to_string(getpid());
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    EnTerminal t(sh("(cat '" + fifo + "' >/dev/null; echo fin) & read x"), {.aviso = "20"});
    ASSERT_TRUE(t.esperar(kAvisoDeSh)) << t.salida();
    const int fd = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    close(fd);
    ASSERT_TRUE(t.esperar(kAvisoDeSh + kBorrarAvisoDeSh + "fin\r\n" + kAvisoDeSh)) << t.salida();
    t.teclear("\r");
    EXPECT_EQ(0, t.terminar());
    unlink(fifo.c_str());
    EXPECT_EQ(kAvisoDeSh + kBorrarAvisoDeSh + "fin\r\n" + kAvisoDeSh + kBorrarAvisoDeSh + "\r\n",
              t.salida());
}

// En un terminal de 40 columnas, la frase va en cuatro líneas de como mucho
// 39 caracteres, partida por los espacios.
TEST(Latin1Aviso, SePartePorElAnchoDelTerminal) {
    EnTerminal t(sh("read x"), {.aviso = "20", .columnas = 40});
    ASSERT_TRUE(t.esperar("entrada.)\x1b[m" + kRecuperarCursor)) << t.salida();
    t.teclear("\r");
    EXPECT_EQ(0, t.terminar());
    EXPECT_EQ("\n\n\n\n\x1b[4A" + kGuardarCursor + kBajarYBorrar +
                  "\x1b[2m(sh espera a que escribas un n\xC3\xBAmero,\x1b[m" + kBajarYBorrar +
                  "\x1b[2muna palabra o una l\xC3\xADnea, seg\xC3\xBAn lo que\x1b[m" +
                  kBajarYBorrar + "\x1b[2mlea, y pulses Intro; Ctrl+D cierra la\x1b[m" +
                  kBajarYBorrar + "\x1b[2mentrada.)\x1b[m" + kRecuperarCursor + kGuardarCursor +
                  kBajarYBorrar + kBajarYBorrar + kBajarYBorrar + kBajarYBorrar + kRecuperarCursor +
                  "\r\n",
              t.salida());
}

// La frase se parte por los espacios, contando caracteres y no bytes; una
// palabra más larga que la línea se corta.
TEST(Latin1Aviso, PartirEnLineas) {
    const struct {
        const char* frase;
        std::size_t ancho;
        std::vector<std::string> lineas;
    } casos[] = {
        {"uno dos tres", 7, {"uno dos", "tres"}},
        {"uno dos", 7, {"uno dos"}},
        {"uno  dos", 8, {"uno dos"}},
        {"n\xC3\xBAmero y", 6, {"n\xC3\xBAmero", "y"}},
        {"n\xC3\xBAmero", 3, {"n\xC3\xBAm", "ero"}},
        {"abcdefgh ij", 3, {"abc", "def", "gh", "ij"}},
        {"uno", 0, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.lineas, latin1::partirEnLineas(c.frase, c.ancho)) << c.frase << ", " << c.ancho;
}

// En un terminal de dos filas no caben la línea del cursor y las dos del
// aviso: no sale. Con tres, sí.
TEST(Latin1Aviso, SoloSaleSiCabe) {
    const struct {
        unsigned short filas;
        std::string salida;
    } casos[] = {{2, "\r\n"}, {3, kAvisoDeSh + kBorrarAvisoDeSh + "\r\n"}};
    for (const auto& c : casos) {
        EnTerminal t(sh("read x"), {.aviso = "20", .filas = c.filas});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        t.teclear("\r");
        EXPECT_EQ(0, t.terminar()) << c.filas;
        EXPECT_EQ(c.salida, t.salida()) << c.filas;
    }
}

// Sin aviso mientras el programa trabaja (duerme, calcula o escribe) en vez
// de leer, ni cuando LATIN1_AVISO_MS=0 lo quita, ni en un terminal «dumb»,
// que no entiende las secuencias del aviso.
TEST(Latin1Aviso, NoSaleSiElProgramaNoLeeOSeQuita) {
    const std::string muchasX(100000, 'x');
    const struct {
        std::string guion;
        const char* aviso;
        const char* tipo;
        std::string salida;
    } casos[] = {
        {"sleep 0.3 && echo fin", "20", nullptr, "fin\r\n"},
        {"i=0; while [ $i -lt 100000 ]; do i=$((i+1)); done; echo fin", "20", nullptr, "fin\r\n"},
        {"head -c 100000 /dev/zero | tr '\\0' x && echo", "1", nullptr, muchasX + "\r\n"},
        {"read x && echo \"le $x\"", "0", nullptr, "hola\r\nle hola\r\n"},
        {"read x && echo \"le $x\"", "20", "dumb", "hola\r\nle hola\r\n"},
    };
    for (const auto& c : casos) {
        EnTerminal t(sh(c.guion), {.aviso = c.aviso, .tipo = c.tipo});
        if (c.guion.starts_with("read")) {
            // Diez veces el tiempo del aviso; con 0, más que el medio segundo
            // por omisión, que es lo que saldría si el 0 no lo quitara.
            const int ms = std::string_view(c.aviso) == "0" ? 700 : 200;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            t.teclear("hola\r");
        }
        EXPECT_EQ(0, t.terminar()) << c.guion;
        EXPECT_EQ(c.salida, t.salida()) << c.guion;
    }
}

// LATIN1_AVISO_MS: de 0 (sin aviso) a 60000; lo que no es eso, o falta,
// deja el medio segundo.
TEST(Latin1Aviso, EsperaSegunLatin1AvisoMs) {
    const char* antes = std::getenv("LATIN1_AVISO_MS");
    const std::string guardado = antes == nullptr ? "" : antes;
    const struct {
        const char* valor;  // nulo: sin la variable
        long ms;
    } casos[] = {
        {nullptr, 500},   {"", 500},      {"0", 0},    {"1", 1},      {"20", 20},
        {"60000", 60000}, {"60001", 500}, {"-1", 500}, {"20ms", 500}, {"x", 500},
    };
    for (const auto& c : casos) {
        if (c.valor == nullptr)
            unsetenv("LATIN1_AVISO_MS");
        else
            setenv("LATIN1_AVISO_MS", c.valor, 1);
        EXPECT_EQ(c.ms, latin1::esperaAntesDelAviso().count())
            << (c.valor != nullptr ? c.valor : "(sin ella)");
    }
    if (antes == nullptr)
        unsetenv("LATIN1_AVISO_MS");
    else
        setenv("LATIN1_AVISO_MS", guardado.c_str(), 1);
}

// Como filtro (aquí, con la entrada en una tubería), nunca hay aviso: la
// salida es la del programa.
TEST(Latin1Aviso, NoSaleComoFiltro) {
    EnTerminal t(sh("printf 'Nombre: ' && read x && echo \"le $x\""),
                 {.entradaTubo = true, .aviso = "20"});
    ASSERT_TRUE(t.esperar("Nombre: ")) << t.salida();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    t.escribirEntrada("hola\n");
    t.cerrarEntrada();
    EXPECT_EQ(0, t.terminar());
    EXPECT_EQ("Nombre: le hola\r\n", t.salida());
}

// Como un shell: 127 si el programa no existe, 126 si no se puede ejecutar,
// con un mensaje que lo nombra.
TEST(Latin1EnTerminal, ProgramaQueNoSeEjecuta) {
    const std::string carpeta = cuaderno::carpetaTemporal();
    const struct {
        std::string programa;
        int estado;
    } casos[] = {{"/no/existe/programa", 127}, {"programa-que-no-existe", 127}, {carpeta, 126}};
    for (const auto& c : casos) {
        EnTerminal t({c.programa});
        EXPECT_EQ(c.estado, t.terminar()) << c.programa;
        EXPECT_NE(std::string::npos, t.salida().find("\xC2\xAB" + c.programa + "\xC2\xBB"))
            << t.salida();
        EXPECT_TRUE(t.modosRestaurados());
    }
}

// Sin terminal, latin1 es un filtro: la prueba de siempre, con tuberías.
TEST(Latin1ComoFiltro, ProgramaQueNoSeEjecutaYUso) {
    // Un fichero sin permiso de ejecución.
    std::string noEjecutable = cuaderno::carpetaTemporal() + "/latin1-prueba-XXXXXX";
    const cuaderno::Descriptor fichero(mkstemp(noEjecutable.data()));
    ASSERT_TRUE(fichero.abierto());
    fchmod(fichero.fd(), 0644);
    // Los mensajes, en la codificación del terminal: en uno ASCII, las
    // comillas se transcriben.
    const struct {
        std::vector<std::string> argumentos;
        int estado;
        std::string error;
        const char* idioma;
    } casos[] = {
        {{LATIN1, "/no/existe"},
         127,
         "latin1: no se encuentra el programa \xC2\xAB/no/existe\xC2\xBB\n",
         "C.UTF-8"},
        {{LATIN1, "/no/existe"}, 127, "latin1: no se encuentra el programa <</no/existe>>\n", "C"},
        // El nombre del programa es una ruta, en UTF-8: no se convierte.
        {{LATIN1, "/no/a\xC3\xB1o"},
         127,
         "latin1: no se encuentra el programa \xC2\xAB/no/a\xC3\xB1o\xC2\xBB\n",
         "C.UTF-8"},
        {{LATIN1, noEjecutable},
         126,
         "latin1: no se puede ejecutar \xC2\xAB" + noEjecutable + "\xC2\xBB: ",
         "C.UTF-8"},
        {{LATIN1}, 2, "Uso: latin1 PROGRAMA [ARGUMENTOS...]\n", "C.UTF-8"},
    };
    for (const auto& c : casos) {
        cuaderno::Orden orden;
        orden.argumentos = {"env", std::string("LC_ALL=") + c.idioma};
        orden.argumentos.insert(orden.argumentos.end(), c.argumentos.begin(), c.argumentos.end());
        const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
        EXPECT_EQ(c.estado, r.estado) << c.argumentos.back();
        EXPECT_EQ(c.error, r.error.substr(0, c.error.size())) << c.argumentos.back();
        EXPECT_EQ("", r.salida);
    }
    unlink(noEjecutable.c_str());

    const cuaderno::ResultadoProceso ayuda = cuaderno::ejecutarProceso({LATIN1, "--help"});
    EXPECT_EQ(0, ayuda.estado);
    EXPECT_EQ(0u, ayuda.salida.find("Uso: latin1 PROGRAMA [ARGUMENTOS...]\n")) << ayuda.salida;
    EXPECT_EQ("", ayuda.error);
}

// Con la salida llena, latin1 lo dice en una línea. La ayuda termina con 1;
// el programa pierde su tubería, y su escritura siguiente le da SIGPIPE.
TEST(Latin1ComoFiltro, SalidaLlena) {
    const struct {
        std::vector<std::string> argumentos;
        int estado;
    } casos[] = {{{LATIN1, "--help"}, 1}, {{LATIN1, "yes"}, 128 + SIGPIPE}};
    for (const auto& c : casos) {
        cuaderno::Orden orden;
        orden.argumentos = {"env", "LC_ALL=C.UTF-8"};
        orden.argumentos.insert(orden.argumentos.end(), c.argumentos.begin(), c.argumentos.end());
        orden.salida = cuaderno::Salida::llena;
        orden.limiteSegundos = 10;
        const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
        EXPECT_EQ(c.estado, r.estado) << c.argumentos.back();
        EXPECT_EQ("latin1: no se pudo escribir la salida est\xC3\xA1ndar\n", r.error)
            << c.argumentos.back();
    }
}

// En una tubería no se añade el salto de línea final: no hay indicador que
// despegar, y la salida del programa no cambia.
TEST(Latin1ComoFiltro, SinSaltoDeLineaAnadido) {
    const cuaderno::ResultadoProceso r =
        cuaderno::ejecutarProceso({LATIN1, "/bin/sh", "-c", "printf x"});
    EXPECT_EQ(0, r.estado);
    EXPECT_EQ("x", r.salida);
}

// Lo leído pasa a Windows-1252 carácter a carácter; lo que no es UTF-8
// válido pasa tal cual: una forma larga, y lo que quedó a medias al
// terminar la entrada.
TEST(Latin1ComoFiltro, LoLeidoPasaAWindows1252) {
    const struct {
        const char* entrada;
        const char* recibido;
    } casos[] = {
        {"\xC3\xB1\xE2\x82\xAC\xCE\xA9", " f1 80 3f\n"},
        {"\xC0\x80\xC0\x8A\xC0\x83", " c0 80 c0 8a c0 83\n"},
        {"a\xC3", " 61 c3\n"},
        {"a\xE2\x82", " 61 e2 82\n"},
    };
    for (const auto& c : casos) {
        const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(
            {"env", "LC_ALL=C.UTF-8", LATIN1, "od", "-An", "-tx1"}, c.entrada);
        EXPECT_EQ(0, r.estado) << c.recibido;
        EXPECT_EQ(c.recibido, r.salida);
    }
}

// Los argumentos del programa también se teclearon: pasan a Windows-1252
// como lo tecleado, y lo que el programa escribe de ellos vuelve a verse
// igual. Sin UTF-8 en el terminal, pasan tal cual.
TEST(Latin1ComoFiltro, LosArgumentosPasanAWindows1252) {
    const struct {
        const char* idioma;
        const char* argumento;
        const char* salida;
    } casos[] = {{"C.UTF-8", "a\xC3\xB1o", "a\xC3\xB1o 61 f1 6f\n"},
                 {"C.UTF-8", "\xCE\xA9", "? 3f\n"},
                 {"C", "a\xC3\xB1o", "a\xC3\xB1o 61 c3 b1 6f\n"}};
    for (const auto& c : casos) {
        const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(
            {"env", std::string("LC_ALL=") + c.idioma, LATIN1, "/bin/sh", "-c",
             "printf %s \"$1\" && printf %s \"$1\" | od -An -tx1", "sh", c.argumento});
        EXPECT_EQ(0, r.estado) << c.idioma;
        EXPECT_EQ(c.salida, r.salida) << c.idioma;
    }
}

// latin1 en otro proceso, sin terminal: la entrada vacía, `salida` como su
// descriptor `numero` (1 o 2) y el otro en /dev/null.
pid_t lanzarFiltro(const std::vector<std::string>& argumentos, int numero, int salida) {
    std::vector<std::string> copia = {LATIN1};
    copia.insert(copia.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> orden;
    for (std::string& a : copia)
        orden.push_back(a.data());
    orden.push_back(nullptr);
    const pid_t hijo = fork();
    if (hijo == 0) {
        const int nulo = open("/dev/null", O_RDWR | O_CLOEXEC);
        const int otro = numero == 1 ? 2 : 1;
        if (nulo >= 0 && dup2(nulo, 0) == 0 && dup2(nulo, otro) == otro &&
            dup2(salida, numero) == numero)
            execv(orden[0], orden.data());
        _exit(120);
    }
    return hijo;
}

// Espera a latin1 como mucho 10 s: su estado (128 más la señal), o -1 si no
// terminó, y entonces se le mata. Con `uso`, el procesador que gastó.
int esperarFiltro(pid_t hijo, rusage* uso = nullptr) {
    rusage propio = {};
    const auto limite = Reloj::now() + std::chrono::seconds(10);
    while (Reloj::now() < limite) {
        int estado = 0;
        if (wait4(hijo, &estado, WNOHANG, uso != nullptr ? uso : &propio) == hijo)
            return WIFSIGNALED(estado) ? 128 + WTERMSIG(estado) : WEXITSTATUS(estado);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(hijo, SIGKILL);
    waitpid(hijo, nullptr, 0);
    return -1;
}

// Cuando quien lee la salida de latin1 termina, el programa lo nota como si
// escribiera él mismo en esa tubería: `yes` termina por SIGPIPE, como en
// `yes | head -n1`, y latin1 con él.
TEST(Latin1ComoFiltro, TerminaCuandoSuLectorSeVa) {
    const struct {
        const char* guion;
        int numero;
    } casos[] = {{"exec yes", 1}, {"exec yes >&2", 2}};
    for (const auto& c : casos) {
        cuaderno::Descriptor lectura;
        cuaderno::Descriptor escritura;
        ASSERT_TRUE(cuaderno::abrirTubo(lectura, escritura));
        const pid_t latin1 = lanzarFiltro({"/bin/sh", "-c", c.guion}, c.numero, escritura.fd());
        escritura.cerrar();
        char linea[2];
        EXPECT_GT(read(lectura.fd(), linea, sizeof linea), 0) << c.guion;
        lectura.cerrar();  // como `head -n1` tras su línea
        EXPECT_EQ(128 + SIGPIPE, esperarFiltro(latin1)) << c.guion;
    }
}

// Quien termina a latin1 con SIGTERM termina el programa: latin1 se la pasa
// y sale con su estado; el programa no queda atrás.
TEST(Latin1ComoFiltro, SigtermLlegaAlPrograma) {
    cuaderno::Descriptor lectura;
    cuaderno::Descriptor escritura;
    ASSERT_TRUE(cuaderno::abrirTubo(lectura, escritura));
    const pid_t latin1 =
        lanzarFiltro({"/bin/sh", "-c", "echo $$ && exec sleep 30"}, 1, escritura.fd());
    escritura.cerrar();
    char numero[32] = {};
    ASSERT_GT(read(lectura.fd(), numero, sizeof numero - 1), 0);
    const pid_t programa = static_cast<pid_t>(std::atoi(numero));
    ASSERT_GT(programa, 0);
    kill(latin1, SIGTERM);
    EXPECT_EQ(128 + SIGTERM, esperarFiltro(latin1));
    const bool vivo = kill(programa, 0) == 0;
    EXPECT_FALSE(vivo) << "el programa sigue vivo";
    if (vivo)
        kill(programa, SIGKILL);
}

// Tras el fin de la entrada, latin1 espera sin gastar procesador: ni mira ya
// el descriptor 0, siempre listo con el fin, ni vuelve a leerlo.
TEST(Latin1ComoFiltro, TrasElFinDeLaEntradaEsperaSinGastar) {
    const cuaderno::Descriptor nulo(open("/dev/null", O_WRONLY | O_CLOEXEC));
    ASSERT_TRUE(nulo.abierto());
    const pid_t latin1 = lanzarFiltro({"/bin/sh", "-c", "sleep 1"}, 1, nulo.fd());
    rusage uso = {};
    ASSERT_EQ(0, esperarFiltro(latin1, &uso));
    const double segundos = static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
                            static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
    EXPECT_LT(segundos, 0.2);
}

}  // namespace
