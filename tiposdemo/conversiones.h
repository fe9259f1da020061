// Conversiones de real a tipos menores, definidas para cualquier valor.
#ifndef TIPOSDEMO_CONVERSIONES_H
#define TIPOSDEMO_CONVERSIONES_H

// El real truncado hacia cero si cabe en int; si no cabe, o no es un número,
// el menor int (-2147483648), el valor que da la conversión del procesador
// x86. Un simple static_cast<int> de un valor fuera del rango es
// comportamiento indefinido: cada compilador y cada procesador dan otra cosa.
int truncarAInt(double valor);

// El float más cercano (IEEE 754); más allá de lo que redondea al float
// máximo, el infinito con el signo de x. NaN sigue siendo NaN.
float redondearAFloat(double x);

#endif
