// Conversión de real a int definida para cualquier valor.
#ifndef OPERADORESDEMO_CONVERSION_H
#define OPERADORESDEMO_CONVERSION_H

// El real truncado hacia cero si cabe en int; si no cabe, o no es un número,
// el menor int (-2147483648), el valor que da la conversión del procesador
// x86. Un simple static_cast<int> de un valor fuera del rango es
// comportamiento indefinido: cada compilador y cada procesador dan otra cosa.
int truncarAEntero(double valor);

#endif
