// ¿Espera el programa lo que se teclee? Lo que hay que mirar para saberlo no
// tiene forma estándar ni POSIX: cada sistema tiene la suya
// (espera_de_lectura.cpp).
#ifndef CUADERNO_ESPERA_DE_LECTURA_H
#define CUADERNO_ESPERA_DE_LECTURA_H

#include <sys/types.h>

namespace latin1 {

// Verdadero si algún proceso del grupo está parado en una lectura del
// terminal `terminal` (su número de dispositivo). Falso si no, y también
// donde no se puede saber.
bool grupoEsperaLeyendo(pid_t grupo, dev_t terminal);

}  // namespace latin1

#endif
