// excepcionesdemo: excepciones (capítulo 13).
#include <cstdio>
#include <iostream>

#include "ejercicios.h"
#include "terminacion.h"

int main() {
    instalarFinPorExcepcionSinManejador("excepcionesdemo");

    // El int que lanza caso3 no tiene manejador: el programa termina ahí.
    caso3();

    // Pausa final: nunca se alcanza, como tampoco la comprobación que sigue
    // (la hace, para este final, instalarFinPorExcepcionSinManejador).
    int j = 0;
    std::cin >> j;

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en su búfer, y el fallo puede no verse
    // hasta vaciarlo.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "excepcionesdemo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
