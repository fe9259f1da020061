// Conversiones de real a tipos menores, definidas para cualquier valor.
#ifndef TIPOSDEMO_CONVERSIONES_H
#define TIPOSDEMO_CONVERSIONES_H

// Trunca hacia cero si el resultado cabe en int; si no (o es NaN, o
// infinito), da el minimo int, como la conversion de los procesadores x86.
// Un cast de un valor fuera de rango no esta definido: en ARM satura.
int truncarAInt(double x);

// El float mas cercano (IEEE 754); mas alla de lo que redondea al float
// maximo, el infinito con el signo de x. NaN sigue siendo NaN.
float redondearAFloat(double x);

#endif
