// contenedoresdemo: contenedores, iteradores y algoritmos (capítulo 15).
#include <cstdio>
#include <iostream>

#include "ejercicios.h"

int main() {
    ej15multiplicarVectores();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    // cin está atado a cout, así que la línea de los productos, que no
    // termina, ya se ve al esperar.
    int j = 0;
    std::cin >> j;

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en su búfer, y el fallo puede no verse
    // hasta vaciarlo.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "contenedoresdemo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
