#include "terminacion.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

// El camino por omision (std::abort) no vacia los buffers: en un tubo o un
// fichero se perderia lo ya escrito. Aqui se vacian y se sale con un estado
// de fallo, sin la senal de abort.
[[noreturn]] void terminarSinManejador() {
    std::cout.flush();
    std::fflush(stdout);
    std::cerr << "Excepci\xF3n sin manejador: el programa termina\n";
    std::_Exit(estadoExcepcionSinManejador);
}

}  // namespace

void instalarFinPorExcepcionSinManejador() {
    std::set_terminate(terminarSinManejador);
}
