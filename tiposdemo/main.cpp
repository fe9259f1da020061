// tiposdemo: tipos de datos, tamaños, aritmética y conversiones (capítulo 2).
#include <cstdio>
#include <iostream>

#include "ejercicios.h"

int main() {
    ej02division();

    // Pausa final: cualquier texto que no sea blanco, o el fin de la entrada,
    // termina el programa.
    int j = 0;
    std::cin >> j;

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en memoria y lo envían más tarde: el
    // fallo puede no verse hasta vaciarlos.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "tiposdemo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
