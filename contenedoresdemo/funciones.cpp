#include "funciones.h"

#include <iostream>

void imprimir(int n) {
    std::cout << n << "-";
}

// El resto de un impar negativo es -1, no 1: por eso se compara con 0.
bool esPar(int n) {
    return n % 2 == 0;
}

// sort exige un orden estricto: con <= los iguales romperían sus garantías.
bool menorQue(int a, int b) {
    return a < b;
}

bool mayorQue(int a, int b) {
    return a > b;
}
