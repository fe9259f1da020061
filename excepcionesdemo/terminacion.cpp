#include "terminacion.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

const char* nombrePrograma = "";

// El camino por omisión (std::abort) no vacía el búfer de la salida: en una
// tubería o un fichero se perdería lo ya escrito. Aquí se vacía y se sale con
// un estado de fallo, sin la señal de abort. Si ni así se pudo escribir la
// salida, se dice también: una salida perdida no debe pasar inadvertida.
[[noreturn]] void terminarSinManejador() {
    std::cout.flush();
    const bool salidaPerdida = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    std::cerr << "Excepci\xF3n sin manejador: el programa termina\n";
    if (salidaPerdida) {
        std::cerr << nombrePrograma << ": no se pudo escribir la salida est\xE1ndar\n";
    }
    std::_Exit(estadoExcepcionSinManejador);
}

}  // namespace

void instalarFinPorExcepcionSinManejador(const char* programa) {
    nombrePrograma = programa;
    std::set_terminate(terminarSinManejador);
}
