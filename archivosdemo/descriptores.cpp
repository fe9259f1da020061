#include "descriptores.h"

#include <fcntl.h>
#include <unistd.h>

void reservarDescriptoresEstandar() {
    for (int fd = 0; fd <= 1; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) {
            continue;
        }
        // Los anteriores ya estan abiertos: open da el menor libre, este.
        int reserva = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (reserva != fd) {
            // Sin /dev/null no hay con que reservarlo; no se toca nada mas.
            if (reserva >= 0) {
                close(reserva);
            }
            return;
        }
    }
}
