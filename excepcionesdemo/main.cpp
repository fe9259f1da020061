// excepcionesdemo: excepciones (capitulo 13).
#include <iostream>

#include "ejercicios.h"
#include "terminacion.h"

int main() {
    instalarFinPorExcepcionSinManejador("excepcionesdemo");

    // El int que lanza caso3 no tiene manejador: el programa termina ahi.
    caso3();

    // Pausa final: nunca se alcanza.
    int j = 0;
    std::cin >> j;
    return 0;
}
