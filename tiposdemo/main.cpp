// tiposdemo: tipos de datos, tamanos, aritmetica y conversiones (capitulo 2).
#include <iostream>

#include "ejercicios.h"

int main() {
    ej02division();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int j = 0;
    std::cin >> j;
    return 0;
}
