// Funciones que los ejercicios del capitulo 15 pasan a los algoritmos.
#ifndef CONTENEDORESDEMO_FUNCIONES_H
#define CONTENEDORESDEMO_FUNCIONES_H

// Escribe n con la insercion de enteros y despues "-", sin salto de linea.
void imprimir(int n);

// Verdadero si el resto de n entre 2 es 0: tambien para 0 y los pares negativos.
bool esPar(int n);

// Orden estricto ascendente: verdadero solo si a < b (falso si son iguales).
bool menorQue(int a, int b);

// Orden estricto descendente: verdadero solo si a > b (falso si son iguales).
bool mayorQue(int a, int b);

#endif
