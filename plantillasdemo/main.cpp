// plantillasdemo: plantillas de función (capítulo 6).
#include <cstdio>
#include <iostream>

#include "plantillas.h"

int main() {
    int j = 4;
    int k = 9;
    double jj = 34.79;
    double kk = 4700.89;
    int varInt = 2;
    double varDouble = 4.0;

    std::cout << "Ejercicios del cap. 6 \n\n";

    // promedio escribe su línea: se llama antes de la cadena de <<, que se
    // evalúa de izquierda a derecha y la dejaría detrás del rótulo.
    int promedioEnteros = promedio(j, k);
    std::cout << "Promedio de enteros " << promedioEnteros << "\n";
    double promedioDouble = promedio(jj, kk);
    std::cout << "Promedio de double " << promedioDouble << "\n";

    std::cout << "Llamada con fun<char>(varInt)\n";
    // La plantilla pedida con char convierte el int: es lo que se muestra.
    fun<char>(varInt);  // NOLINT(bugprone-narrowing-conversions)
    std::cout << "Llamada con fun(varInt)\n";
    fun(varInt);
    std::cout << "Llamada con fun<int>(varInt)\n";
    fun<int>(varInt);
    std::cout << "Llamada con fun(varDouble)\n";
    fun(varDouble);

    // Pausa final: cualquier texto que no sea blanco, o el fin de la entrada,
    // termina el programa.
    int x = 0;
    std::cin >> x;

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en memoria y lo envían más tarde: el
    // fallo puede no verse hasta vaciarlos.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "plantillasdemo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
