// clasesdemo: ejemplo del uso de clases (capitulo 7).
#include <iostream>

#include "ejercicios.h"

int main() {
    std::cout << "*****************************************\n";
    std::cout << "Programa clasesdemo: Ejemplo del uso de clases\n";
    std::cout << "*****************************************\n\n";
    ej07usoDeClases();
    ej07objetoSinLiberar();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int final = 0;
    std::cin >> final;

    // Una ejecucion cuya salida se perdio no es un exito. El fallo puede no
    // verse hasta vaciar el buffer.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "clasesdemo: no se pudo escribir la salida estandar\n";
        return 1;
    }
    return 0;
}
