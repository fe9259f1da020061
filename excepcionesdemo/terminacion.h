// Cómo termina el programa cuando una excepción no encuentra manejador.
#ifndef EXCEPCIONESDEMO_TERMINACION_H
#define EXCEPCIONESDEMO_TERMINACION_H

// Estado con que termina el programa por una excepción sin manejador.
inline constexpr int estadoExcepcionSinManejador = 1;

// Instala el manejador de std::terminate del programa: vuelca lo que la salida
// estándar tenga pendiente, avisa en la salida de error y termina con
// estadoExcepcionSinManejador, sin escribir nada más en la salida estándar.
// Si la salida no pudo escribirse, lo dice además en una línea que empieza
// por programa (el nombre con que se presenta).
void instalarFinPorExcepcionSinManejador(const char* programa);

#endif
