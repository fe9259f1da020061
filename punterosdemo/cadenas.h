// Ejercicios del capitulo 3: cadenas en matrices de caracteres y lectura de
// texto desde la consola.
#ifndef PUNTEROSDEMO_CADENAS_H
#define PUNTEROSDEMO_CADENAS_H

#include <cstddef>
#include <cstdio>

// Lee una linea de entrada caracter a caracter: guarda a lo sumo capacidad - 1
// caracteres y el nulo (nunca escribe fuera de destino), consume el final de
// linea sin guardarlo y descarta lo que no cabe, hasta ese final incluido.
// Devuelve los caracteres guardados. Con capacidad 0 no guarda nada.
std::size_t leerLineaConsola(char* destino, std::size_t capacidad, std::FILE* entrada);

// Pide una cadena con puts (el aviso sale antes de leer, tambien en un tubo),
// la lee con leerLineaConsola (80 caracteres como mucho), la repite con printf
// y escribe como enteros decimales la direccion de la matriz t, la de t[0]
// (el mismo numero) y la de una variable int; sin final de linea.
void ej03cadenaConsola();

// Escribe una fecha y, tras poner un nulo en la posicion 3, solo "Hoy".
void ej03cortaCadena();

// Lee apellidos, nombres y ciudad como palabras sueltas: cada lectura salta
// los blancos y para en el siguiente. Una palabra de mas de 29 caracteres se
// corta en 29 y el resto queda en la entrada para la lectura siguiente; al
// llegar al fin de la entrada el campo queda vacio.
void ej03leePalabras();

// Lo mismo leyendo lineas enteras con getline y limite 29 (28 caracteres y el
// nulo): conserva los blancos. Una linea mas larga deja std::cin en estado de
// fallo, y los campos siguientes quedan vacios.
void ej03leeLineas();

// Lee un int, descarta un caracter (el final de linea que le sigue) y lee una
// linea con limite 20 (19 caracteres y el nulo). Si no se pudo leer ningun
// numero, la cifra vale 0.
void ej03cifraTexto();

#endif
