#include "cadenas.h"

#include <cstdint>
#include <cstdio>
#include <iostream>

std::size_t leerLineaConsola(char* destino, std::size_t capacidad, std::FILE* entrada) {
    std::size_t guardados = 0;
    int c = 0;
    // Se lee hasta el salto de línea aunque no quepa: lo que sobra no debe
    // llegar a la lectura siguiente (la pausa final).
    while ((c = std::getc(entrada)) != EOF && c != '\n') {
        if (guardados + 1 < capacidad) {
            destino[guardados++] = static_cast<char>(c);
        }
    }
    if (capacidad > 0) {
        destino[guardados] = '\0';
    }
    return guardados;
}

void ej03cadenaConsola() {
    char texto[81];
    std::puts("Introducir una cadena: ");
    // La lectura de C no vacía la salida: sin esto, por una tubería el aviso
    // saldría después de leer.
    std::fflush(stdout);
    leerLineaConsola(texto, sizeof texto, stdin);
    std::printf("%s\n", texto);

    // Sin nulo final: t no es una cadena, solo dos caracteres. Su nombre se
    // convierte en la dirección de t[0], pero sizeof t da 2, no un puntero.
    char t[2] = {'h', 'o'};
    // Un entero con signo del ancho de un puntero guarda la dirección entera.
    std::intptr_t dirt = reinterpret_cast<std::intptr_t>(t);
    std::cout << "dirt " << dirt;
    std::cout << "\n t 0 " << reinterpret_cast<std::intptr_t>(&t[0]);
    int X = 22222;
    std::cout << "\n" << reinterpret_cast<std::intptr_t>(&X);
}

void ej03cortaCadena() {
    char cadena4[21] = "Hoy es 31 de octubre";
    std::cout << cadena4 << "\n";
    // La cadena termina en el primer nulo, aunque la matriz siga.
    cadena4[3] = '\0';
    std::cout << cadena4 << "\n";
}

namespace {

void mostrarDatos(const char* apellidos, const char* nombres, const char* ciudad) {
    std::cout << "Datos introducidos: \n"
              << apellidos << ", " << nombres << " : Ciudad: " << ciudad << "\n\n";
}

}  // namespace

void ej03leePalabras() {
    // Vacías de partida: si la entrada se acaba antes de la palabra, la
    // extracción no escribe ni el nulo.
    char apellidos[30] = "";
    char nombres[30] = "";
    char ciudad[30] = "";
    // La extracción en una matriz (C++20) lee a lo sumo 29 caracteres.
    std::cout << "Introducir Apellidos: \n";
    std::cin >> apellidos;
    std::cout << "Introducir Nombres: \n";
    std::cin >> nombres;
    std::cout << "Introducir Ciudad: \n";
    std::cin >> ciudad;
    mostrarDatos(apellidos, nombres, ciudad);
}

void ej03leeLineas() {
    char apellidos[30] = "";
    char nombres[30] = "";
    char ciudad[30] = "";
    std::cout << "Introducir Apellidos: \n";
    std::cin.getline(apellidos, 29);
    std::cout << "Introducir Nombres: \n";
    std::cin.getline(nombres, 29);
    std::cout << "Introducir Ciudad: \n";
    std::cin.getline(ciudad, 29);
    mostrarDatos(apellidos, nombres, ciudad);
}

void ej03cifraTexto() {
    // Si la entrada se acaba antes del número, la extracción no lo toca.
    int num = 0;
    char texto[21] = "";
    std::cout << "Introducir una cifra : \n";
    std::cin >> num;
    // El número deja en la entrada lo que le sigue: se descarta un carácter,
    // normalmente el salto de línea.
    std::cin.get();
    std::cout << "Introducir un texto: \n";
    std::cin.getline(texto, 20);
    std::cout << "cifra : " << num << " texto: " << texto << "\n";
}
