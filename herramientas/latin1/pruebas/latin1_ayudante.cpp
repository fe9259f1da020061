// Programa de las pruebas de latin1: escribe una línea con printf y espera
// otra. stdio solo escribe lo que guarda al final de cada línea si la salida
// es un terminal; en una tubería, la línea esperaría mientras el programa lee.
#include <cstdio>

int main() {
    std::printf("uno\n");
    char linea[64];
    if (std::fgets(linea, sizeof linea, stdin) == nullptr)
        return 3;
    std::printf("le %s", linea);
    return 0;
}
