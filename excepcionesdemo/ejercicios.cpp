#include "ejercicios.h"

#include <cstdint>
#include <iostream>

namespace {

// Pide y lee un par. Falso si una lectura falla: borrar el estado de error no
// retira los caracteres que la hicieron fallar, así que seguir pidiendo pares
// repetiría el fallo sin fin.
bool leerPar(int& x, int& y) {
    std::cout << "X: ";
    if (!(std::cin >> x)) {
        return false;
    }
    std::cout << "Y: ";
    return static_cast<bool>(std::cin >> y);
}

}  // namespace

void a(int x, int y) {
    std::cout << "Entra a a()\n";
    b(x, y);
    std::cout << "Sale de a() \n";
}

void b(int x, int y) {
    // Estático: el texto debe seguir vivo cuando el manejador lo lea, ya
    // deshecha la pila de b. Es char[] y no un literal, para que el puntero
    // lanzado sea char* y no const char*.
    static char yEsCero[] = "Y es cero!";
    std::cout << "Entra a b()\n";
    if (y == 0) {
        throw yEsCero;
    }
    // En 64 bits: el menor int entre -1 no cabe en un int.
    const std::int64_t cociente = std::int64_t{x} / y;
    std::cout << "El resultado es " << cociente << "\n";
    std::cout << "Sale de b() \n";
}

void caso1() {
    int x = 0;
    int y = 0;
    std::cout << "Entra a caso 1\n";
    std::cout << "Intro 2 nros.\n";
    try {
        // El 999 se mira antes de leer: el par con X igual a 999 se divide.
        while (x != 999) {
            if (!leerPar(x, y)) {
                break;
            }
            a(x, y);
        }
    } catch (char* e) {
        std::cout << "Error detectado " << e << "\n";
    }
    std::cout << "Sale de caso 1()\n";
}

void caso2() {
    int x = 0;
    int y = 0;
    int errores = 0;
    std::cout << "Caso 2\n";
    std::cout << "Intro 2 nros.\n";
    while (x != 999) {
        try {
            if (!leerPar(x, y)) {
                break;
            }
            a(x, y);
            std::cin.clear();
        } catch (char* e) {
            std::cout << "Error detectado " << e << "\n";
            ++errores;
            if (errores > 3) {
                break;
            }
        }
    }
}

void caso3() {
    std::cout << "Caso 3\n";
    std::cout << "Excepci\xF3n de detectada.\n";
    try {
        throw 190;
    } catch (char* e) {
        // Nunca se ejecuta: un int no se convierte en char* al atraparlo.
        std::cout << "Error detectado, pero de tipo cadena " << e << "\n";
    }
}
