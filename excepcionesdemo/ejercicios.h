// Rutinas del capítulo 13: excepciones.
#ifndef EXCEPCIONESDEMO_EJERCICIOS_H
#define EXCEPCIONESDEMO_EJERCICIOS_H

// Escribe su entrada, llama a b(x, y) y, si b no lanza, escribe su salida.
// Una excepción de b atraviesa a() sin que se escriba la línea de salida.
void a(int x, int y);

// Escribe su entrada; con y igual a 0 lanza un char* (modificable) que apunta
// a "Y es cero!" sin dividir. Si no, escribe el cociente entero, truncado
// hacia cero y siempre exacto (el menor int entre -1 da 2147483648), y su
// línea de salida.
void b(int x, int y);

// Un solo manejador de char* alrededor de todo el bucle de pares: la primera
// división por cero termina el bucle. Lee pares hasta que X sea 999 o hasta
// que una lectura falle (no es un entero o se acaba la entrada).
void caso1();

// El manejador de char* dentro del bucle: tras un error se pide otro par; el
// cuarto error, X igual a 999 o una lectura fallida terminan el bucle.
void caso2();

// Lanza el int 190, que su manejador de char* no acepta: la excepción sale
// de caso3.
void caso3();

#endif
