// Ejercicios del capitulo 12: herencia y tipos en tiempo de ejecucion.
#ifndef HERENCIADEMO_EJERCICIOS_H
#define HERENCIADEMO_EJERCICIOS_H

// Crea con new una Persona, un Empleado y un Gerente, con los numeros 1 a 3,
// y los hace actuar a traves de un Persona* segun su tipo dinamico. Los tres
// objetos nunca se liberan.
void casosHerencia();

#endif
