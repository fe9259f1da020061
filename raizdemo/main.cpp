// raizdemo: entrada y salida por consola (capitulo 1).
#include <iostream>

#include "ejercicios.h"

int main() {
    std::cout << "raizdemo01\n";
    // ej01raiz hace la pausa final; su resultado, siempre 0, no se usa.
    ej01raiz();
    return 0;
}
