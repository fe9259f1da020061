// contenedoresdemo: contenedores, iteradores y algoritmos (capitulo 15).
#include <iostream>

#include "ejercicios.h"

int main() {
    ej15multiplicarVectores();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    // cin esta atado a cout, asi que la linea sin salto ya se ve al esperar.
    int j = 0;
    std::cin >> j;

    // Una ejecucion cuya salida se perdio no es un exito. El fallo puede no
    // verse hasta vaciar el buffer.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "contenedoresdemo: no se pudo escribir la salida estandar\n";
        return 1;
    }
    return 0;
}
