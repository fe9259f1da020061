// Ejercicios del capitulo 12: herencia y tipos en tiempo de ejecucion.
#ifndef HERENCIADEMO_EJERCICIOS_H
#define HERENCIADEMO_EJERCICIOS_H

#include <string>
#include <typeinfo>

// El nombre legible de un tipo: "class Persona" para una clase, el nombre
// tal cual para los demas tipos ("int"). GCC y Clang dan un nombre
// codificado ("7Persona"); si no se puede decodificar, se usa ese.
std::string nombreLegible(const std::type_info& tipo);

// Crea con new una Persona, un Empleado y un Gerente, con los numeros 1 a 3,
// y los hace actuar a traves de un Persona* segun su tipo dinamico. Los tres
// objetos nunca se liberan.
void casosHerencia();

#endif
