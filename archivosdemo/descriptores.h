// Los descriptores de la consola que el programa recibe cerrados.
#ifndef ARCHIVOSDEMO_DESCRIPTORES_H
#define ARCHIVOSDEMO_DESCRIPTORES_H

// Ocupa con /dev/null la entrada (0) y la salida estándar (1) si llegan
// cerradas, abierto en el sentido contrario al suyo: leer de la entrada o
// escribir en la salida sigue fallando como si estuvieran cerradas. Sin esto,
// el primer fichero que se abre recibe ese número, y la consola lee de él o
// escribe en él (el diálogo de accesoDirecto acabaría dentro de
// TestBinBloque). La salida de error no se escribe con un fichero abierto.
// En Windows no hace nada: allí esos números nunca quedan libres. Es lo
// único del programa que depende de la plataforma (descriptores.cpp).
void reservarDescriptoresEstandar();

#endif
