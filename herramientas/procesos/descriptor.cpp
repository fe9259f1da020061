/*
 * Wraps POSIX calls on descriptors. New pipes and temporary files pass their raw numbers through
 * adoptarDescriptor, which returns an owner, or an unopened one on failure. The read and write
 * helpers take plain numbers and leave closing to the caller.
 */
#include "descriptor.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace cuaderno {

void Descriptor::cerrar() {
    if (fd_ >= 0)
        close(fd_);
    // Makes a second call, such as the destructor's, do nothing instead of closing a number since
    // reused.
    fd_ = -1;
}

bool escribirTodo(int fd, std::string_view datos) {
    while (!datos.empty()) {
        const ssize_t n = write(fd, datos.data(), datos.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = EIO;  // write no debería dar 0 con bytes pendientes
            return false;
        }
        // A write may be partial: if 4 of 10 bytes go out, the next turn sends the other 6.
        datos.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string leerDesdeElPrincipio(int fd, std::size_t maximo) {
    std::string leido;
    if (lseek(fd, 0, SEEK_SET) != 0)
        return leido;
    char bufer[65536];
    while (leido.size() < maximo) {
        // With maximo 70000, the first read asks for 65536 bytes and the next for at most 4464.
        const ssize_t n = read(fd, bufer, std::min(sizeof bufer, maximo - leido.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return leido;
        leido.append(bufer, static_cast<std::size_t>(n));
    }
    return leido;
}

bool ponerSinEspera(int fd) {
    const int marcas = fcntl(fd, F_GETFL);
    return marcas >= 0 && fcntl(fd, F_SETFL, marcas | O_NONBLOCK) == 0;
}

Descriptor adoptarDescriptor(int fd) {
    if (fd < 0)
        return Descriptor();
    if (fd > 2) {
        Descriptor propio(fd);
        if (fcntl(fd, F_SETFD, FD_CLOEXEC) != 0)
            return Descriptor();
        return propio;
    }
    // The duplicate is made before this owner closes the low number on return.
    const Descriptor original(fd);
    return Descriptor(fcntl(fd, F_DUPFD_CLOEXEC, 3));
}

bool abrirTubo(Descriptor& lectura, Descriptor& escritura) {
    int extremos[2];
    if (pipe(extremos) != 0)
        return false;
    lectura = adoptarDescriptor(extremos[0]);
    escritura = adoptarDescriptor(extremos[1]);
    return lectura.abierto() && escritura.abierto();
}

std::string carpetaTemporal() {
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
}

Descriptor crearFicheroBorrado(const std::string& prefijo) {
    std::string ruta = carpetaTemporal() + "/" + prefijo + "-XXXXXX";
    // mkstemp writes the final name into ruta, so unlink removes the right file.
    Descriptor fichero = adoptarDescriptor(mkstemp(ruta.data()));
    if (fichero.abierto())
        unlink(ruta.c_str());
    return fichero;
}

void ocuparDescriptoresEstandarCerrados() {
    // Ascending order matters: on reaching fd, every lower number is already taken.
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", O_RDWR);  // toma el menor número libre: `fd`
    }
}

}  // namespace cuaderno
