// Rutinas del capítulo 4: sentencias de control.
#include "ejercicios.h"

#include <cstdio>
#include <cstring>
#include <iomanip>
#include <iostream>

namespace {

// C++20 desaconseja -- sobre volatile: el posdecremento se escribe como una
// lectura y una escritura, las dos obligadas en cada vuelta.
int posdecrementar(volatile int& contador) {
    int probado = contador;
    contador = probado - 1;
    return probado;
}

// Cabecera, petición y lectura comunes a ej0405, ej0406 y ej0407.
void pedirTexto(const char* cabecera, char (&texto)[capacidadTexto]) {
    std::cout << cabecera << "\n\n";
    std::cout << "Introducir un texto :";
    leerPalabra(std::cin, texto);
}

}  // namespace

void ej0401() {
    char texto1[12] = "Blas Anibal";
    char texto2[12] = "Blas Anibal";
    compararCadenas(texto1, texto2);
}

void compararCadenas(const char (&texto1)[12], const char (&texto2)[12]) {
    std::cout << "Compara cadenas\n";
    // Comparar dos matrices con == está desaconsejado en C++20: la conversión
    // a puntero se escribe, y lo que se compara son sus direcciones.
    if (static_cast<const char*>(texto1) == static_cast<const char*>(texto2)) {
        std::cout << "1. Son iguales";
    }
    if (std::strcmp(texto1, texto2) == 0) {
        std::cout << "2. Son iguales";
    }
}

void ej0402() {
    char texto[5] = "Hola";
    int contador = static_cast<int>(std::strlen(texto));
    std::cout << "Ejemplo sentencia while:\n";
    std::cout << "Invertir este texto \n";
    std::cout << texto << "\n";
    while (contador > 0) {
        contador--;
        std::cout << texto[contador];
    }
}

void ej0403() {
    controlDelTiempo(CLOCKS_PER_SEC, 1000000000);
}

void controlDelTiempo(std::clock_t ticsDeEspera, int iteraciones) {
    std::cout << "Func. ej0403(): while y el control del tiempo\n\n";
    std::cout << "Espera de 8 segundos\n";
    for (int segundo = 1; segundo <= 8; segundo++) {
        std::clock_t objetivo = std::clock() + ticsDeEspera;
        while (std::clock() < objetivo) {
        }
        std::cout << "pasa el segundo " << segundo << "\n";
    }
    std::cout << "Tiempo transcurrido\n\n";

    // volatile: cada vuelta lee y escribe el contador, así que ningún nivel
    // de optimización quita el bucle vacío, cuyo tiempo es lo que se mide.
    volatile int contador = iteraciones;
    // cout está sincronizado con stdio (escribe a través de ella): lo que
    // escriben cout y printf sale en orden.
    std::printf("Bucle de %i iteraciones ", iteraciones);
    std::clock_t inicio = std::clock();
    while (posdecrementar(contador) != 0) {
    }
    std::clock_t fin = std::clock();
    double segundos = static_cast<double>(fin - inicio) / CLOCKS_PER_SEC;
    std::printf("en %2.5f segundos\n", segundos);
}

void ej0404() {
    std::cout << "Func. ej0404(): do-while\n\n";
    int i = 8;
    do {
        std::cout << "Siempre se ejecuta al menos una vez " << i << "\n";
        i++;
    } while (i < 3);
}

void leerPalabra(std::istream& entrada, char (&texto)[capacidadTexto]) {
    // Si no se lee nada la extracción no toca texto: se deja vacío antes.
    texto[0] = '\0';
    // El ancho limita la lectura a 19 caracteres y el nulo.
    entrada >> std::setw(capacidadTexto) >> texto;
}

void ej0405() {
    char texto[capacidadTexto];
    pedirTexto("Func. ej0405(): if", texto);
    if (texto[0] == 'A') {
        std::cout << "El texto comienza con la letra A";
    }
}

void ej0406() {
    char texto[capacidadTexto];
    pedirTexto("Func. ej0406(): if-else", texto);
    if (texto[0] == 'A') {
        std::cout << "El texto comienza con la letra A";
    } else {
        std::cout << "El texto no comienza con la letra A";
    }
}

void ej0407() {
    char texto[capacidadTexto];
    pedirTexto("Func. ej0407(): if-else con if anidados", texto);
    // En una palabra de una letra texto[1] es el nulo: cae en el else.
    if (texto[0] == 'A') {
        if (texto[1] == 'X') {
            std::cout << "El texto comienza con las letras AX";
        } else {
            std::cout << "El texto comienza con la letra A";
        }
    } else if (texto[0] == 'B') {
        std::cout << "El texto  comienza con la letra B";
    } else {
        std::cout << "El texto no comienza con la letra A ni B";
    }
}

void ej0408() {
    std::cout << "Func. ej0408(): operadores ||, && y !\n\n";
    int a = 5;
    int b = 19;
    int c = 20;
    // b++ vale 19 en la comparación y deja 20: por eso b < c también es falso.
    if (a > b++ || b < c) {
        std::cout << "1. Verdadero";
    }
    b = 5;
    if (a < b++) {
        std::cout << "2. Verdadero";
    }
    if (!(a > b) && !(a > c)) {
        std::cout << "3. Verdadero";
    }
    // ! se aplica solo a a (da false, 0) y luego se compara con b: mezclar
    // int y bool es la lección.
    // NOLINTBEGIN(readability-implicit-bool-conversion)
    if ((!a) < b) {
        std::cout << "4. Verdadero " << !a;
    }
    // NOLINTEND(readability-implicit-bool-conversion)
}

void ej0409() {
    std::cout << "Func. ej0409(): sentencia break\n\n";
    seleccionarFunciones(2);

    int i = 1;
    int j = 30;
    while (i <= j) {
        std::cout << i << " " << j << "\n";
        i *= 3;
        j--;
    }

    clasificar(22);
}

void seleccionarFunciones(int selector) {
    switch (selector) {
        case 1:
            std::cout << "fun1() ";
            [[fallthrough]];
        case 2:
            std::cout << "fun2() ";
            break;
        case 3:
            std::cout << "fun3() ";
            [[fallthrough]];
        default:
            std::cout << "fundefault() ";
    }
    std::cout << "fun4() ";
    std::cout << "ejercicios \n";
}

void clasificar(int valor) {
    if (valor < 11) {
        std::cout << "10";
    } else if (valor < 21) {
        std::cout << "20";
    } else {
        std::cout << "21";
    }
    std::cout << "todos";
}
