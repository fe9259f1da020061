// controldemo: sentencias de control (capitulo 4).
#include <iostream>

#include "ejercicios.h"

int main() {
    std::cout << "Archivo controldemo01\n";
    ej0409();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int j = 0;
    std::cin >> j;
    return 0;
}
