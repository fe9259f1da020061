// Funciones del capítulo 5: parámetros por valor, por referencia y como
// matrices, cadenas como parámetro y como resultado, y un resultado por
// referencia.
#ifndef FUNCIONESDEMO_EJERCICIOS_H
#define FUNCIONESDEMO_EJERCICIOS_H

// Escribe "Func. ej0501max \n\n" y devuelve el mayor de a y b (b si empatan).
int ej0501max(int a, int b);

// Escribe "Func. ej0502ordena \n\n" y deja a <= b, intercambiándolos si hace
// falta: los cambios llegan al que llama porque son referencias.
void ej0502ordena(int& a, int& b);

// Escribe "Func. ej0503matriz \n\n" y devuelve el menor de los cantidad
// primeros elementos de mat; después pone a 0 el elemento 3 de mat, que el
// que llama ve cambiado. Nunca lee ni escribe más allá de cantidad: con menos
// de cuatro elementos el 3 no se toca, y sin elementos devuelve 0.
int ej0503matriz(int mat[], int cantidad);

// Escribe "Func. ej0504cadena \n\n" y devuelve la posición, contando desde 1,
// de la primera aparición de letra en la cadena terminada en nulo, o 0 si no
// aparece. Distingue mayúsculas de minúsculas.
int ej0504cadena(const char* cadena, char letra);

// No escribe nada: no mira sus argumentos y devuelve el literal
// "Hola cadena", que vive todo el programa.
const char* devuelveCadena(const char* cadena, char letra);

// No escribe nada: pone a 7 el entero referido y devuelve esa misma
// referencia, así que la llamada puede quedar a la izquierda de una
// asignación.
int& refEntero(int& numero);

#endif
