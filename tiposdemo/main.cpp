// tiposdemo: tipos de datos, tamanos, aritmetica y conversiones (capitulo 2).
#include <iostream>

#include "ejercicios.h"

int main() {
    ej02division();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int j = 0;
    std::cin >> j;

    // Una ejecucion cuya salida se perdio no es un exito. El fallo puede no
    // verse hasta vaciar el buffer.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "tiposdemo: no se pudo escribir la salida estandar\n";
        return 1;
    }
    return 0;
}
