#include "ejercicios.h"

#include <iostream>

int ej0501max(int a, int b) {
    std::cout << "Func. ej0501max \n\n";
    return a > b ? a : b;
}

void ej0502ordena(int& a, int& b) {
    std::cout << "Func. ej0502ordena \n\n";
    if (a > b) {
        int temporal = a;
        a = b;
        b = temporal;
    }
}

int ej0503matriz(int mat[], int cantidad) {
    std::cout << "Func. ej0503matriz \n\n";
    // Sin elementos no hay menor: leer mat[0] sería salirse de la matriz.
    if (cantidad < 1)
        return 0;
    int menor = mat[0];
    for (int i = 1; i < cantidad; ++i) {
        if (mat[i] < menor)
            menor = mat[i];
    }
    // La matriz llega por su dirección: el cambio se ve fuera. Solo si el
    // elemento 3 existe, para no escribir en memoria ajena.
    if (cantidad > 3)
        mat[3] = 0;
    return menor;
}

int ej0504cadena(const char* cadena, char letra) {
    std::cout << "Func. ej0504cadena \n\n";
    for (int posicion = 1; *cadena != '\0'; ++cadena, ++posicion) {
        if (*cadena == letra)
            return posicion;
    }
    return 0;
}

const char* devuelveCadena(const char*, char) {
    // Un literal tiene duración estática: devolverlo es seguro.
    return "Hola cadena";
}

int& refEntero(int& numero) {
    numero = 7;
    return numero;
}
