// Como termina el programa cuando una excepcion no encuentra manejador.
#ifndef EXCEPCIONESDEMO_TERMINACION_H
#define EXCEPCIONESDEMO_TERMINACION_H

// Estado con que termina el programa por una excepcion sin manejador.
inline constexpr int estadoExcepcionSinManejador = 1;

// Instala el manejador de std::terminate del programa: vuelca lo que la salida
// estandar tenga pendiente, avisa en la salida de error y termina con
// estadoExcepcionSinManejador, sin escribir nada mas en la salida estandar.
// Si la salida no pudo escribirse, lo dice ademas en una linea que empieza
// por programa (el nombre con que se presenta).
void instalarFinPorExcepcionSinManejador(const char* programa);

#endif
