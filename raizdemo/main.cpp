// raizdemo: entrada y salida por consola (capítulo 1).
#include <cstdio>
#include <iostream>

#include "ejercicios.h"

int main() {
    std::cout << "raizdemo01\n";
    // ej01raiz hace la pausa final; su resultado, siempre 0, no se usa.
    ej01raiz();

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en memoria y lo envían más tarde: el
    // fallo puede no verse hasta vaciarlos.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "raizdemo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
