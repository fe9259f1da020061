// Rutinas del capítulo 15: contenedores, iteradores y algoritmos.
// Cada listado copia el contenedor entero a un ostream_iterator de cout con
// el delimitador " ": cada valor seguido de un blanco y ningún salto de línea
// propio.
#ifndef CONTENEDORESDEMO_EJERCICIOS_H
#define CONTENEDORESDEMO_EJERCICIOS_H

// Producto elemento a elemento de dos vectores de seis enteros con transform
// y multiplies<int>, escrito tras una línea vacía y un rótulo; no termina la
// línea.
void ej15multiplicarVectores();

// Lee enteros de cin con un istream_iterator hasta la primera lectura que
// falla (una letra o el fin de la entrada) y lista el vector de tres
// elementos de dos maneras. Solo guarda los tres primeros números; los
// siguientes se leen y se descartan. Deja cin en estado de fallo con el
// carácter que terminó la secuencia sin leer.
void ej15iteradoresFlujo();

// Llena un vector por copia, con back_inserter y con inserter, lo recorre al
// revés con reverse_iterator y lo escribe con for_each e imprimir; no termina
// la última línea.
void ej15vector();

// Las operaciones propias de list: insert de un rango, remove, sort, merge
// y splice.
void ej15listas();

// Inserta una matriz en una lista y quita los pares con remove_if y esPar.
void ej15eliminarPares();

// sort con menorQue, con mayorQue y con greater<int>(); no termina la última
// línea.
void ej15ordenar();

// Los cuatro algoritmos de rangos ordenados sobre dos multiset, un tercero
// creado con un inserter y un rango desde lower_bound.
void ej15conjuntos();

// Un multimap de códigos postales: lista en orden de clave y cuenta los
// lugares del 17480.
void ej15mapa();

#endif
