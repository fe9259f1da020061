#include "descriptores.h"

#if defined(_WIN32)

// Windows (MSVC y MinGW-w64): el entorno de ejecución de C reserva los
// descriptores 0 a 2 para los flujos estándar desde el arranque, también
// cuando el proceso no recibe consola ni fichero para ellos (`_fileno` da
// entonces -2). _open y los flujos de ficheros nunca reciben esos números,
// así que no hay nada que ocupar.
void reservarDescriptoresEstandar() {}

#else

// POSIX (Linux, macOS): un descriptor cerrado al arrancar queda libre, y open
// da siempre el menor libre.
#include <fcntl.h>
#include <unistd.h>

void reservarDescriptoresEstandar() {
    for (int fd = 0; fd <= 1; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) {
            continue;
        }
        // Los anteriores ya están abiertos: open da el menor libre, este.
        const int reserva = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (reserva != fd) {
            // Sin /dev/null no hay con qué reservarlo; no se toca nada más.
            if (reserva >= 0) {
                close(reserva);
            }
            return;
        }
    }
}

#endif
