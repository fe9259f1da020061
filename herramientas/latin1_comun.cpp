/*
 * Starts a child program, reports why it could not start, turns its wait status into an exit code,
 * and writes text to descriptors. Messages are held in UTF-8 and converted to the terminal's
 * charset just before they reach descriptor 2. A failed launch comes back as an errno value, which
 * noArrancado turns into a message and an exit code.
 */
#include "latin1_comun.h"

#include <iconv.h>
#include <langinfo.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "codificacion.h"
#include "proceso.h"

namespace latin1 {

std::string enElTerminal(const std::string& utf8) {
    const char* juego = nl_langinfo(CODESET);
    if (std::strcmp(juego, "UTF-8") == 0)
        return utf8;
    const std::string destino = std::string(juego) + "//TRANSLIT";
    iconv_t conversion = iconv_open(destino.c_str(), "UTF-8");
    // iconv_open da (iconv_t)-1 si no conoce la codificación.
    if (conversion == reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr)
        return utf8;
    std::string entrada = utf8;
    // Four output bytes per input byte; sitio ends as the unused part. For "ñ", 2 bytes in give 8
    // of room; Latin-1 uses 1, so 8 - 7 leaves a length of 1.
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
    cuaderno::escribirTodo(2, enElTerminal(utf8));
}

namespace {

// En el hijo, antes de ejecutar: las acciones que puso latin1 no deben
// pasar al programa (SIGPIPE ignorada, los manejadores), ni su máscara.
void senalesPorOmision() {
    for (int senal = 1; senal < NSIG; ++senal)
        signal(senal, SIG_DFL);  // SIGKILL y SIGSTOP fallan, y ya lo están
    // Unblocked last, so a signal held until now meets the default action and not an inherited
    // handler.
    sigset_t ninguna;
    sigemptyset(&ninguna);
    sigprocmask(SIG_SETMASK, &ninguna, nullptr);
}

}  // namespace

// The pipe tells a failed exec from a successful one: both ends are close-on-exec, so success
// closes them and the parent reads 0 bytes, while failure sends the child's errno. If preparar
// returns false, the errno it left is sent instead.
Arranque arrancar(char** argumentos, const std::function<bool(int avisar)>& preparar) {
    Arranque a;
    cuaderno::Descriptor aviso;
    cuaderno::Descriptor avisar;
    if (!cuaderno::abrirTubo(aviso, avisar)) {
        a.error = errno;
        return a;
    }
    a.hijo = fork();
    if (a.hijo == 0) {
        senalesPorOmision();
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
    // With this copy open, the read below would never see the end of the pipe.
    avisar.cerrar();
    int error = 0;
    ssize_t n = 0;
    do {
        n = read(aviso.fd(), &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    if (n == static_cast<ssize_t>(sizeof error)) {
        int estado = 0;
        // Reaps the failed child, so the caller gets hijo = -1 and has nothing to wait for.
        esperarHijo(a.hijo, estado);
        a.hijo = -1;
        a.error = error;
    }
    return a;
}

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

// With WNOHANG, a return of 0 means the child is still running and estado holds no result.
pid_t esperarHijo(pid_t pid, int& estado, int opciones) {
    for (;;) {
        const pid_t visto = waitpid(pid, &estado, opciones);
        if (visto >= 0 || errno != EINTR)
            return visto;
    }
}

// Shell convention: death by SIGINT (2) gives 130.
int estadoDe(int estado) {
    if (WIFSIGNALED(estado))
        return 128 + WTERMSIG(estado);
    return WEXITSTATUS(estado);
}

bool Escritura::escribir(int fd, std::string_view datos) {
    if (datos.empty())
        return true;
    if (!cuaderno::escribirTodo(fd, convertir_ ? cuaderno::aUtf8(datos) : std::string(datos)))
        return false;
    if (isatty(fd) != 0) {
        terminal_ = fd;
        // The last byte as received, before conversion; cerrarLinea uses it to decide whether the
        // terminal line is still open.
        ultimo_ = datos.back();
    }
    return true;
}

void Escritura::cerrarLinea() const {
    if (terminal_ >= 0 && ultimo_ != '\n')
        cuaderno::escribirTodo(terminal_, "\n");
}

}  // namespace latin1
