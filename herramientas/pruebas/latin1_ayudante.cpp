// Programa de las pruebas de latin1: escribe una línea con printf y espera
// otra. stdio solo vacía su buffer al final de cada línea si la salida es una
// terminal; en un tubo, la línea esperaría en él mientras el programa lee.
#include <cstdio>

int main() {
    std::printf("uno\n");
    char linea[64];
    if (std::fgets(linea, sizeof linea, stdin) == nullptr)
        return 3;
    std::printf("le %s", linea);
    return 0;
}
