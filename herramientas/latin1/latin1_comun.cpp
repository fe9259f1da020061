/*
 * Turns latin1's own UTF-8 messages into the locale's encoding, maps launch failures and wait
 * statuses to exit codes, and forwards program output. Messages depend on the locale's character
 * set, so setlocale has to run first. Escritura remembers the last byte sent to a terminal, which
 * cerrarLinea checks once output has ended.
 */
#include "latin1_comun.h"

#include <iconv.h>
#include <langinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "codificacion.h"
#include "descriptor.h"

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
    // Allows four output bytes per input byte; if that is not enough, iconv fails and the UTF-8
    // text is returned unconverted.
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

int noArrancado(const char* programa, int error) {
    const bool falta = error == ENOENT || error == ENOTDIR;
    if (falta) {
        decir(std::string("latin1: no se encuentra el programa «") + programa + "»\n");
        return 127;
    }
    decir(std::string("latin1: no se puede ejecutar «") + programa + "»: ");
    // strerror already answers in the locale's encoding, so this part bypasses decir and its
    // conversion.
    cuaderno::escribirTodo(2, std::string(std::strerror(error)) + "\n");
    return 126;
}

int estadoDe(int estado) {
    // Signal 15 gives 143. Callers must handle stopped children beforehand.
    if (WIFSIGNALED(estado))
        return 128 + WTERMSIG(estado);
    return WEXITSTATUS(estado);
}

bool Escritura::escribir(int fd, std::string_view datos) {
    if (datos.empty())
        return true;
    if (!cuaderno::escribirTodo(fd, convertir_ ? cuaderno::aUtf8(datos) : std::string(datos)))
        return false;
    // Pipes and files leave this state untouched, so cerrarLinea never adds a newline to them.
    if (isatty(fd) != 0) {
        terminal_ = fd;
        ultimo_ = datos.back();
    }
    return true;
}

void Escritura::cerrarLinea() const {
    if (terminal_ >= 0 && ultimo_ != '\n')
        cuaderno::escribirTodo(terminal_, "\n");
}

}  // namespace latin1
