// Ejercicios del capitulo 2: tipos de datos, aritmetica y conversiones.
#ifndef TIPOSDEMO_EJERCICIOS_H
#define TIPOSDEMO_EJERCICIOS_H

// Seis divisiones de constantes: el tipo de los operandos decide el del
// cociente. Deja std::cout en notacion fija, para el resto de la ejecucion.
void ej02division();

// Las cuatro operaciones y el resto (de las partes enteras) de 41.2 y 5.35.
// Escribe los reales en la notacion que tenga std::cout.
void ej02aritmetica();

// 100000000 + 1 se pierde en float y se conserva en double. Escribe los
// reales en la notacion que tenga std::cout.
void ej02precision();

// Lee un caracter de std::cin (salta los blancos iniciales y deja el resto
// de la linea) y lo muestra, y a su siguiente, como caracter y como numero.
// Sin caracter que leer (fin de la entrada) muestra el caracter nulo, 0.
void ej02caracter();

// Tamano en bytes, maximo y minimo de int.
void ej02limites();

// Doce conversiones numericas por asignacion, con su veredicto, y el efecto
// de un cast dentro de una expresion. Deja std::cout en notacion fija.
void ej02conversiones();

#endif
