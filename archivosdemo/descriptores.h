// Los descriptores de la consola que el programa recibe cerrados.
#ifndef ARCHIVOSDEMO_DESCRIPTORES_H
#define ARCHIVOSDEMO_DESCRIPTORES_H

// Ocupa con /dev/null la entrada (0) y la salida estandar (1) si llegan
// cerradas, abierto en el sentido contrario al suyo: leer de la entrada o
// escribir en la salida sigue fallando como si estuvieran cerradas. Sin esto,
// el primer fichero que se abre recibe ese numero, y la consola lee de el o
// escribe en el (el dialogo de accesoDirecto acabaria dentro de
// TestBinBloque). La salida de error no se escribe con un fichero abierto.
void reservarDescriptoresEstandar();

#endif
