// Plantillas de función del capítulo 6.
#ifndef PLANTILLASDEMO_PLANTILLAS_H
#define PLANTILLASDEMO_PLANTILLAS_H

#include <iostream>

// Escribe "template promedio" y devuelve (primero + segundo) / 2 calculado en
// T: con int la división es entera y trunca hacia cero (4 y 9 dan 6, no 6.5);
// con double es real. Como toda suma en T, la de dos int enormes del mismo
// signo no cabe: el promedio es para valores cuya suma cabe en T.
template <typename T>
T promedio(const T& primero, const T& segundo) {
    std::cout << "template promedio\n";
    return (primero + segundo) / 2;
}

// Definición general: la usa todo tipo sin especialización (double, long,
// short...). Escribe "1. Template" y una línea vacía.
template <typename T>
void fun(T) {
    std::cout << "1. Template\n\n";
}

// Especialización explícita para char: "2. Especializada con char".
template <>
void fun<char>(char);

// Especialización explícita para int: "3. Especializada con int". Solo se
// alcanza nombrando la plantilla (fun<int>(x), fun<>(x)): sin argumento de
// plantilla, con un int gana la función ordinaria.
template <>
void fun<int>(int);

// Función ordinaria, no plantilla: "4. No template con int". Ante dos
// coincidencias exactas, la ordinaria gana a la plantilla.
void fun(int);

#endif
