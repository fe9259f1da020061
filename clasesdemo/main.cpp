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
    return 0;
}
