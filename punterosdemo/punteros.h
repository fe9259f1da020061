// Rutinas del capítulo 3: punteros, direcciones, matrices dinámicas y
// estructuras alcanzadas por punteros. Las direcciones se escriben con el
// formato de punteros del flujo.
#ifndef PUNTEROSDEMO_PUNTEROS_H
#define PUNTEROSDEMO_PUNTEROS_H

#include <cstdint>

// Datos de una persona. El dni es un long del curso: 32 bits en cualquier
// plataforma.
struct DatosPersona {
    const char* nombre;  // apunta a un literal
    std::int32_t dni;
};

// Escribe el int 257, sin salto de línea.
void ej03entero();

// Un int k y un puntero pak a k: la dirección de pak, la de k (la misma que
// el valor de pak), lo apuntado, k, y la distancia en bytes entre las dos
// variables, calculada con las direcciones como enteros.
void ej03punteroEntero();

// Una matriz de 10000 double con new: dos valores, tres direcciones y la
// distancia entre el primer y el último elemento (79992 bytes, 9999
// elementos). La matriz no se libera nunca.
void ej03matrizDinamica();

// Lo mismo, guardando el último valor a través de un segundo puntero; esta
// vez la matriz se libera al final.
void ej03matrizDinamica2();

// El nombre de una matriz convertido en puntero: una matriz de char se escribe como
// cadena, una de siete char sin nulo se escribe con sus siete caracteres, y
// una de int se escribe como dirección.
void ej03nombreMatriz();

// Un puntero a char asignado con un literal y con una matriz, y sus
// direcciones: la del puntero coincide con la de la matriz.
void ej03punteroCadena();

// Una estructura en la pila, otra con new (que no se libera nunca) y la
// primera cambiada a través de un puntero; la última línea sin salto de
// línea.
void ej03punteroEstructura();

#endif
