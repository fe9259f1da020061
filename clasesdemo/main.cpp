// clasesdemo: ejemplo del uso de clases (capítulo 7).
#include <cstdio>
#include <iostream>

#include "ejercicios.h"

int main() {
    std::cout << "*****************************************\n";
    std::cout << "Programa clasesdemo: Ejemplo del uso de clases\n";
    std::cout << "*****************************************\n\n";
    ej07usoDeClases();
    ej07objetoSinLiberar();

    // Pausa final: cualquier texto que no sea blanco, o el fin de la entrada,
    // termina el programa.
    int final = 0;
    std::cin >> final;

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en memoria y lo envían más tarde: el
    // fallo puede no verse hasta vaciarlos.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "clasesdemo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
