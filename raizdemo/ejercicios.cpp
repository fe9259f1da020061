#include "ejercicios.h"

#include <cmath>
#include <iostream>

double raizCuadrada(double x) {
    double raiz = std::sqrt(x);
    // El NaN de sqrt(-1) lleva el signo puesto en x86-64 ("-nan") y no en
    // ARM64 ("nan"): se le quita para que la salida sea la misma en ambas.
    if (std::isnan(raiz)) {
        raiz = std::copysign(raiz, 1.0);
    }
    return raiz;
}

int ej01raiz() {
    // Inicializada: al fin de la entrada la extracción no toca j, y con texto
    // la deja en 0; en ambos casos se usa 0.
    double j = 0;
    double raiz = 0;

    std::cout << "CALCULO DE RAIZ CUADRADA \n";
    // cin está atado a cout: el aviso sale antes de leer, aunque la salida
    // vaya por una tubería.
    std::cout << "INTRODUCIR NUMERO:  ";
    std::cin >> j;
    raiz = raizCuadrada(j);
    std::cout << "RESULTADO ES " << raiz << "\n";

    // Pausa final en la misma variable: cualquier texto que no sea blanco, o
    // el fin de la entrada, la termina.
    std::cin >> j;
    return 0;
}
