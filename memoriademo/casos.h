// Casos del capítulo 9: las tres versiones del empleado pasan por los mismos
// casos, y las cuentas y direcciones dicen cuáles copian bien.
#ifndef MEMORIADEMO_CASOS_H
#define MEMORIADEMO_CASOS_H

#include "empleados.h"

// Versión A, casos 1 a 5: la copia del caso 3 pasa por el constructor de copia
// implícito, que no suma a la cuenta, y su destructor resta: la cuenta acaba
// en -1.
void casosEmpleado();
// Versión B, casos 1 a 3 sin la copia del caso 3; la cuenta acaba en 0.
void casosEmpleado1();
// Versión C, casos 1 a 5 con copia y asignación propias; la cuenta acaba en 0.
void casosEmpleado2();

// Caso 2: crean con new el empleado "c2 Fausto Ortuzo", lo muestran y lo
// devuelven; el llamador es su dueño y lo borra.
Empleado* fun1A();
Empleado1* fun1B();
Empleado2* fun1C();

// Caso 3, entero dentro de la función: "c3 Anibal Becerla" y, en A y C, su
// copia e3nuevo; todo lo creado muere al volver.
void fun2A();
void fun2B();
void fun2C();

#endif
