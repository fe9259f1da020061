// Rutinas del capítulo 7: uso de clases.
#ifndef CLASESDEMO_EJERCICIOS_H
#define CLASESDEMO_EJERCICIOS_H

// Objetos Empleado en la pila, en memoria dinámica, temporales, copias,
// matrices de objetos y objetos constantes; cada construcción y destrucción
// deja su línea.
void ej07usoDeClases();

// Crea con new un Empleado que nunca se libera: su destructor no se ejecuta.
void ej07objetoSinLiberar();

#endif
