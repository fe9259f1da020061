// Los descriptores de la consola que el programa recibe cerrados.
#ifndef ARCHIVOSDEMO_DESCRIPTORES_H
#define ARCHIVOSDEMO_DESCRIPTORES_H

// Ocupa con /dev/null cada descriptor estandar (0, 1 y 2) que llegue cerrado,
// abierto en el sentido contrario al suyo: leer de la entrada o escribir en
// las salidas sigue fallando como si estuvieran cerrados. Sin esto, el primer
// fichero que se abre recibe ese numero, y la consola lee de el o escribe en
// el (el dialogo de accesoDirecto acabaria dentro de TestBinBloque).
void reservarDescriptoresEstandar();

#endif
