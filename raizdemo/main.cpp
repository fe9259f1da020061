// raizdemo: entrada y salida por consola (capitulo 1).
#include <iostream>

#include "ejercicios.h"

int main() {
    std::cout << "raizdemo01\n";
    // ej01raiz hace la pausa final; su resultado, siempre 0, no se usa.
    ej01raiz();

    // Una ejecucion cuya salida se perdio no es un exito. El fallo puede no
    // verse hasta vaciar el buffer.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "raizdemo: no se pudo escribir la salida estandar\n";
        return 1;
    }
    return 0;
}
