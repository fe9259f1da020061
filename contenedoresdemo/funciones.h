// Funciones que las rutinas del capítulo 15 pasan a los algoritmos.
#ifndef CONTENEDORESDEMO_FUNCIONES_H
#define CONTENEDORESDEMO_FUNCIONES_H

// Escribe n con la inserción de enteros y después "-", sin salto de línea.
void imprimir(int n);

// Verdadero si el resto de n entre 2 es 0: también para 0 y los pares negativos.
bool esPar(int n);

// Orden estricto ascendente: verdadero solo si a < b (falso si son iguales).
bool menorQue(int a, int b);

// Orden estricto descendente: verdadero solo si a > b (falso si son iguales).
bool mayorQue(int a, int b);

#endif
