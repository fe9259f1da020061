// memoriademo: uso de memoria dinámica (capítulo 9).
#include <cstdio>
#include <iostream>

#include "casos.h"

int main() {
    std::cout << "*****************************************\n";
    std::cout << "Programa memoriademo: Uso de memoria dinamica\n";
    std::cout << "*****************************************\n\n";

    // Solo el rótulo de la versión A termina con una línea vacía.
    std::cout << "*****************************************\n\n";
    std::cout << "1ra. version A clase Empleado\n\n";
    std::cout << "*****************************************\n\n";
    casosEmpleado();

    std::cout << "*****************************************\n\n";
    std::cout << "2da. version B clase Empleado1\n";
    std::cout << "*****************************************\n\n";
    casosEmpleado1();

    std::cout << "*****************************************\n\n";
    std::cout << "3ra. version C clase Empleado2\n";
    std::cout << "*****************************************\n\n";
    casosEmpleado2();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int final = 0;
    std::cin >> final;

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en su búfer, y el fallo puede no verse
    // hasta vaciarlo.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "memoriademo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
