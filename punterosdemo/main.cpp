// punterosdemo: punteros, matrices y cadenas de caracteres (capítulo 3).
#include <cstdio>
#include <iostream>

#include "cadenas.h"

int main() {
    ej03cadenaConsola();

    // Pausa final: cualquier texto que no sea blanco, o el fin de la entrada,
    // termina el programa.
    int j = 0;
    std::cin >> j;

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en memoria y lo envían más tarde: el
    // fallo puede no verse hasta vaciarlos.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "punterosdemo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
