// Rutinas del capítulo 2: tipos de datos, aritmética y conversiones.
#ifndef TIPOSDEMO_EJERCICIOS_H
#define TIPOSDEMO_EJERCICIOS_H

// Seis divisiones de constantes: el tipo de los operandos decide el del
// cociente. Deja std::cout en notación fija, para el resto de la ejecución.
void ej02division();

// Las cuatro operaciones y el resto (de las partes enteras) de 41.2 y 5.35.
// Escribe los reales en la notación que tenga std::cout.
void ej02aritmetica();

// 100000000 + 1 se pierde en float y se conserva en double. Escribe los
// reales en la notación que tenga std::cout.
void ej02precision();

// Lee un carácter de std::cin (salta los blancos iniciales y deja el resto
// de la línea) y lo muestra como carácter y como número; después, lo mismo
// con el carácter siguiente.
// Sin carácter que leer (fin de la entrada) muestra el carácter nulo, 0.
void ej02caracter();

// Tamaño en bytes, máximo y mínimo de int.
void ej02limites();

// Doce conversiones numéricas por asignación, con su veredicto, y el efecto
// de un cast dentro de una expresión. Deja std::cout en notación fija.
void ej02conversiones();

#endif
