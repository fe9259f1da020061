// Rutina del capítulo 1: entrada y salida por consola.
#ifndef RAIZDEMO_EJERCICIOS_H
#define RAIZDEMO_EJERCICIOS_H

// Raíz cuadrada de x calculada con sqrt. Para x negativo da un NaN («no es
// un número») sin signo, que el flujo escribe nan en todas las plataformas.
double raizCuadrada(double x);

// Pide un número real, escribe su raíz cuadrada y hace la pausa final: lee
// otro real en la misma variable y lo ignora. Si la primera lectura no
// encuentra un número (texto o fin de la entrada), la raíz es la de 0.
// Devuelve siempre 0.
int ej01raiz();

#endif
