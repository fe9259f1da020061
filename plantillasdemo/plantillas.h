// Plantillas de funcion del capitulo 6.
#ifndef PLANTILLASDEMO_PLANTILLAS_H
#define PLANTILLASDEMO_PLANTILLAS_H

#include <iostream>
#include <type_traits>

// Escribe "template promedio" y devuelve (primero + segundo) / 2 calculado en
// T: con int la division es entera y trunca hacia cero (4 y 9 dan 6, no 6.5);
// con double es real.
template <typename T>
T promedio(const T& primero, const T& segundo) {
    std::cout << "template promedio\n";
    if constexpr (std::is_integral_v<T>) {
        // Dos enteros grandes del mismo signo desbordan al sumarse (conducta
        // indefinida): se promedian las mitades y se corrige con los restos,
        // que da el mismo truncamiento hacia cero.
        if ((primero < 0) == (segundo < 0)) {
            return primero / 2 + segundo / 2 + (primero % 2 + segundo % 2) / 2;
        }
    }
    return (primero + segundo) / 2;
}

// Definicion general: la usa todo tipo sin especializacion (double, long,
// short...). Escribe "1. Template" y una linea vacia.
template <typename T>
void fun(T) {
    std::cout << "1. Template\n\n";
}

// Especializacion explicita para char: "2. Especializada con char".
template <>
void fun<char>(char);

// Especializacion explicita para int: "3. Especializada con int". Solo se
// alcanza nombrando la plantilla (fun<int>(x), fun<>(x)): sin argumento de
// plantilla, con un int gana la funcion ordinaria.
template <>
void fun<int>(int);

// Funcion ordinaria, no plantilla: "4. No template con int". Ante dos
// coincidencias exactas, la ordinaria gana a la plantilla.
void fun(int);

#endif
