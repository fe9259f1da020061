// punterosdemo: punteros, matrices y cadenas de caracteres (capitulo 3).
#include <iostream>

#include "cadenas.h"

int main() {
    ej03cadenaConsola();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int j = 0;
    std::cin >> j;
    return 0;
}
