// contenedoresdemo: contenedores, iteradores y algoritmos (capitulo 15).
#include <iostream>

#include "ejercicios.h"

int main() {
    ej15multiplicarVectores();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    // cin esta atado a cout, asi que la linea sin salto ya se ve al esperar.
    int j = 0;
    std::cin >> j;
    return 0;
}
