// Ejercicio del capitulo 1: entrada y salida por consola.
#ifndef RAIZDEMO_EJERCICIOS_H
#define RAIZDEMO_EJERCICIOS_H

// Raiz cuadrada de x calculada con sqrt. Para x negativo da un "no es un
// numero" sin signo, que el flujo escribe "nan" en todas las plataformas.
double raizCuadrada(double x);

// Pide un numero real, escribe su raiz cuadrada y hace la pausa final: lee
// otro real en la misma variable y lo ignora. Si la primera lectura no
// encuentra un numero (texto o fin de la entrada), la raiz es la de 0.
// Devuelve siempre 0.
int ej01raiz();

#endif
