// La ficha de un empleado, pasada y devuelta por valor y por referencia.
#ifndef FUNCIONESDEMO_FICHA_H
#define FUNCIONESDEMO_FICHA_H

#include <cstdint>

// Número de empleado y DNI. El curso supone long de 32 bits; en Linux de 64
// bits long tiene 64, por eso dni es std::int32_t.
struct FichaEmpleado {
    int numemp;
    std::int32_t dni;
};

// No escribe nada: devuelve una copia de ficha con numemp igual al siguiente
// número de empleado (80 en la primera llamada) y avanza ese número en 1. La
// ficha del que llama no cambia, pues llega por valor.
FichaEmpleado asignaNumero(FichaEmpleado ficha);

// No escribe nada: pone a 7 el numemp de la ficha referida y devuelve esa
// misma referencia, que puede recibir una asignación.
FichaEmpleado& refEmpleado(FichaEmpleado& ficha);

#endif
