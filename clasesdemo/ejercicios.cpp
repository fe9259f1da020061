#include "ejercicios.h"

#include <iostream>

#include "empleado.h"

void ej07usoDeClases() {
    std::cout << "Se va a crear el objeto Empleado de Anibal Ferno\n";
    Empleado emp1("Anibal Ferno", 20, 25.5);
    std::cout << "Se va a crear el objeto Empleado de Rodrigo Moscar\n";
    Empleado* emp2 = new Empleado("Rodrigo Moscar", 50, 35.5);
    std::cout << "Se va a crear el objeto Empleado de Blasa Varoli\n";
    Empleado emp3("Blasa Varoli", 10, 33.0);

    emp1.mostrarEstado();
    emp1.agregarHoras(20);
    emp1.mostrarEstado();

    // El temporal se construye, la asignación implícita lo copia campo a
    // campo en emp1 y muere al acabar la sentencia.
    std::cout << "Se va a reasignar el objeto Empleado de Anibal Ferno con Blas Tapio\n";
    emp1 = Empleado("Blas Tapio", 5, 15.5);
    emp1.mostrarEstado();

    std::cout << "Se copian los datos de Blasa Varoli en Blas Tapio\n\n";
    std::cout << "Ahora los datos de Blasa Varoli aparecen en dos objetos\n\n";
    emp1 = emp3;

    std::cout << "Acceso al objeto en memoria dinamica \n\n";
    emp2->mostrarEstado();
    *emp2 = emp3;
    emp1.mostrarEstado();

    // Los objetos de la pila mueren al salir de la rutina; el de new, no:
    // solo muere con el delete del final.
    std::cout << "Ahora veremos los objetos que quedan por destruir\n";
    std::cout << "*** emp2 (Rodrigo Moscar) no se destruye porque se ha creado "
              << "con el operador new\n\n";

    // La copia (constructor de copia implícito) no escribe nada al
    // construirse, pero sí al destruirse.
    std::cout << "Uso del puntero this\n\n";
    Empleado empx = emp1.mayor(emp3);
    empx.mostrarEstado();

    Empleado emps[10];
    std::cout << "Uso de matrices de objetos \n\n";
    emps[0].mostrarEstado();

    // Cada elemento se construye en su sitio, sin copias.
    Empleado emps2[6] = {
        Empleado("Blas Ruedas", 4, 5.0),     Empleado("Filomena Corvo", 6, 10.6),
        Empleado("Benigno Ibo", 8, 12.5),    Empleado("Octavio Venzo", 4, 21.0),
        Empleado("Noelia Trevani", 5, 11.6), Empleado("Irma Sotomera", 4, 9.0),
    };
    std::cout << "Constructor con argumentos en matriz de objetos \n\n";
    emps2[2].mostrarEstado();

    Empleado mayorValorHora = emps2[0];
    for (int i = 1; i <= 5; ++i) {
        mayorValorHora = mayorValorHora.mayor(emps2[i]);
    }
    mayorValorHora.mostrarEstado();

    // Sobre un objeto constante solo se pueden llamar miembros const.
    std::cout << "Uso de miembros const\n\n";
    const Empleado emp5("Herminio Durnaga", 5, 12.5);
    const Empleado emp6("Blas Varoli", 9, 11.85);
    emp5.mostrarEstado();
    emp6.mostrarEstado();
    Empleado emp7 = emp6.mayor(emp5);
    emp7.mostrarEstado();
    emp7.agregarHoras(20);
    emp5.mostrarEstado();
    emp7.mostrarEstado();

    // Lo creado con new no muere al salir del bloque: hay que borrarlo.
    std::cout << "Borrado del objeto creado con new\n";
    delete emp2;
}

// El objeto que no se libera es la lección.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void ej07objetoSinLiberar() {
    std::cout << "Se va a crear el objeto Empleado XXX\n";
    // Sin delete, el objeto queda en memoria hasta que acaba el proceso y
    // su destructor nunca se ejecuta.
    Empleado* emp = new Empleado("XXXX", 50, 35.5);
    (void)emp;
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
