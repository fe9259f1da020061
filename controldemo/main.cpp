// controldemo: sentencias de control (capitulo 4).
#include <iostream>

#include "ejercicios.h"

int main() {
    std::cout << "Archivo controldemo01\n";
    ej0409();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int j = 0;
    std::cin >> j;

    // Una ejecucion cuya salida se perdio no es un exito. El fallo puede no
    // verse hasta vaciar el buffer.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "controldemo: no se pudo escribir la salida estandar\n";
        return 1;
    }
    return 0;
}
