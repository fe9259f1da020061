// Rutinas del capítulo 12: herencia y tipos en tiempo de ejecución.
#ifndef HERENCIADEMO_EJERCICIOS_H
#define HERENCIADEMO_EJERCICIOS_H

// Crea con new una Persona, un Empleado y un Gerente, con los números 1 a 3,
// y los hace actuar a través de un Persona* según su tipo dinámico. Los tres
// objetos nunca se liberan.
void casosHerencia();

#endif
