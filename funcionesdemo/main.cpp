// funcionesdemo: ejemplos de funciones (capítulo 5).
#include <cstdio>
#include <iostream>

#include "ejercicios.h"
#include "ficha.h"

int main() {
    std::cout << "funcionesdemo01 ejemplos cap. 5 \n\n";

    // Cada función numerada escribe su título: se llama antes de la cadena
    // de << para que el título salga antes que la línea del resultado.
    int mayor = ej0501max(3, 7);
    std::cout << "Valor mayor es " << mayor << "\n";

    // Sin separador entre los dos valores: se leen 86 y 68.
    int m = 8;
    int k = 6;
    std::cout << "Valores originales " << m << k << "\n\n";
    ej0502ordena(m, k);
    std::cout << "Valores ordenados " << m << k << "\n\n";

    int mat[5] = {2, 4, 6, 8, 1};
    int cantidad = 5;
    int menor = ej0503matriz(mat, cantidad);
    std::cout << "1. El valor menor es " << menor << "\n\n";
    // sizeof de la matriz entera; dentro de la función solo se vería un puntero.
    std::cout << " . Tama\xF1o " << sizeof mat << "\n\n";
    std::cout << " . Tama\xF1o " << sizeof mat[0] << "\n\n";
    // La primera llamada dejó un 0 en mat[3]: ahora ese es el menor.
    menor = ej0503matriz(mat, cantidad);
    std::cout << "2. El valor menor es " << menor << "\n\n";

    const char* titulo = "Curso de programaci\xF3n C++";
    char texto2[42] = "Otra posibilidad para informar una cadena";
    int posicion = ej0504cadena(titulo, 'p');
    std::cout << "Caso 1: La letra p aparece en pos. " << posicion << "\n\n";
    posicion = ej0504cadena(texto2, 'p');
    std::cout << "Caso 2: La letra p aparece en pos. " << posicion << "\n\n";
    posicion = ej0504cadena(texto2, 'H');
    if (posicion == 0) {
        std::cout << "Caso 3: La letra H no aparece en la cadena\n\n";
    }
    std::cout << "Caso 4: Devuelve una cadena como puntero: " << devuelveCadena(texto2, 'H')
              << "\n\n";

    // asignaNumero recibe y devuelve copias: p1.numemp sigue en 0.
    FichaEmpleado p1 = {0, 23400000};
    FichaEmpleado p2 = asignaNumero(p1);
    std::cout << "Asigna nro. empleado: " << p2.numemp << "\n\n";
    p1.dni = 33300000;
    p2 = asignaNumero(p1);
    std::cout << "Asigna nro. empleado: " << p2.numemp << "\n\n";

    FichaEmpleado p3 = {4, 8888888};
    std::cout << "Antes\n";
    std::cout << "p1.numemp : " << p1.numemp << "\n";
    std::cout << "p1.dni    : " << p1.dni << "\n\n";
    std::cout << "p3.numemp : " << p3.numemp << "\n";
    std::cout << "p3.dni    : " << p3.dni << "\n\n";

    // Una función que devuelve una referencia puede recibir una asignación:
    // pone numemp a 7 y luego p3 sobrescribe todo p1. Las dos líneas que
    // siguen hacen lo mismo por separado.
    refEmpleado(p1) = p3;
    refEmpleado(p1);
    p1 = p3;
    std::cout << "Despu\xE9s de la asignaci\xF3n a una funci\xF3n\n";
    std::cout << "p1.numemp : " << p1.numemp << "\n";
    std::cout << "p1.dni    : " << p1.dni << "\n\n";
    std::cout << "p3.numemp : " << p3.numemp << "\n";
    std::cout << "p3.dni    : " << p3.dni << "\n\n";

    // x pasa a 7 dentro de la función y después recibe y.
    int x = 55;
    int y = 77;
    refEntero(x) = y;
    std::cout << "Despu\xE9s de la asignaci\xF3n a una funci\xF3n\n";
    std::cout << "x era 55: " << x << "\n";
    std::cout << "y era 77: " << y << "\n\n";

    // Pausa final: cualquier texto que no sea blanco, o el fin de la entrada,
    // termina el programa.
    int j = 0;
    std::cin >> j;

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en memoria y lo envían más tarde: el
    // fallo puede no verse hasta vaciarlos.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "funcionesdemo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
