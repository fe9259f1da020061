// Rutinas del capítulo 3: cadenas en matrices de caracteres y lectura de
// texto desde la consola.
#ifndef PUNTEROSDEMO_CADENAS_H
#define PUNTEROSDEMO_CADENAS_H

#include <cstddef>
#include <cstdio>

// Lee una línea de entrada carácter a carácter: guarda a lo sumo capacidad - 1
// caracteres y el nulo (nunca escribe fuera de destino), consume el salto de
// línea sin guardarlo y descarta lo que no cabe, hasta ese salto incluido.
// Devuelve los caracteres guardados. Con capacidad 0 no guarda nada.
std::size_t leerLineaConsola(char* destino, std::size_t capacidad, std::FILE* entrada);

// Pide una cadena con puts (el aviso sale antes de leer, también por una
// tubería), la lee con leerLineaConsola (80 caracteres como mucho), la repite
// con printf y escribe como enteros decimales la dirección de la matriz t, la
// de t[0] (el mismo número) y la de una variable int; sin salto de línea.
void ej03cadenaConsola();

// Escribe una fecha y, tras poner un nulo en la posición 3, solo "Hoy".
void ej03cortaCadena();

// Lee apellidos, nombres y ciudad como palabras sueltas: cada lectura salta
// los blancos y para en el siguiente. Una palabra de más de 29 caracteres se
// corta en 29 y el resto queda en la entrada para la lectura siguiente; al
// llegar al fin de la entrada el campo queda vacío.
void ej03leePalabras();

// Lo mismo leyendo líneas enteras con getline y límite 29 (28 caracteres y el
// nulo): conserva los blancos. Una línea más larga deja std::cin en estado de
// fallo, y los campos siguientes quedan vacíos.
void ej03leeLineas();

// Lee un int, descarta un carácter (el salto de línea que le sigue) y lee una
// línea con límite 20 (19 caracteres y el nulo). Si no se pudo leer ningún
// número, la cifra vale 0.
void ej03cifraTexto();

#endif
