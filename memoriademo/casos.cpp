#include "casos.h"

#include <iostream>

// Versión A ------------------------------------------------------------------

Empleado* fun1A() {
    std::cout << "Empieza  fun1A() \n";
    Empleado* ptr = new Empleado("c2 Fausto Ortuzo", 8);
    ptr->mostrarDatos();
    return ptr;
}

void fun2A() {
    std::cout << "Empieza  fun2A() \n";
    std::cout << "Caso 3: clase Empleado (A)\n";
    Empleado e3("c3 Anibal Becerla", 40);
    e3.mostrarDatos();
    // El constructor de copia implícito copia campo a campo y no toca la cuenta:
    // e3nuevo no se cuenta, pero su destructor restará.
    Empleado e3nuevo = e3;  // NOLINT(performance-unnecessary-copy-initialization): la lección
    std::cout << "Se genera un objeto e3nuevo por copia de otro objeto\n";
    e3nuevo.mostrarDatos();
    std::cout << "Al salir de este bloque: 2 destrucciones\n";
}

void casosEmpleado() {
    std::cout << "Caso 1: clase Empleado (A)\n";
    Empleado e1("c1 Blas Ferno", 30);
    e1.mostrarDatos();

    std::cout << "Caso 2: clase Empleado (A)\n";
    Empleado* ptr = fun1A();
    std::cout << "Vuelve de  fun1() \n";
    ptr->mostrarDatos();

    fun2A();
    std::cout << "Vuelve de fun2A() \n";

    // Con e4 hay tres objetos vivos (e1, *ptr y e4), pero la cuenta dirá 2: la
    // destrucción de e3nuevo restó sin que su construcción hubiera sumado.
    std::cout << "Caso 4: clase Empleado (A)\n";
    Empleado e4("c4 Eva Almiral", 40);
    e4.mostrarDatos();
    std::cout << "Se copia objeto *ptr a e4 (ya existente)\n";
    e4 = *ptr;
    e4.mostrarDatos();

    // La asignación implícita copió la matriz nombre con el objeto: e4 no
    // depende de *ptr.
    std::cout << "Caso 5: clase Empleado (A)\n";
    delete ptr;
    e4.mostrarDatos();
}

// Versión B ------------------------------------------------------------------

Empleado1* fun1B() {
    std::cout << "Empieza  fun1B() \n";
    Empleado1* ptr = new Empleado1("c2 Fausto Ortuzo", 8);
    ptr->mostrarDatos();
    return ptr;
}

void fun2B() {
    std::cout << "Empieza  fun2B() \n";
    std::cout << "Caso 3: clase Empleado1 (B)\n";
    Empleado1 e3("c3 Anibal Becerla", 40);
    e3.mostrarDatos();
    // Sin el paso 3A: el constructor de copia implícito copiaría el puntero, la
    // copia compartiría el búfer de e3 y los dos destructores lo liberarían.
    std::cout << "Al salir de este bloque: se esperan 2 destrucciones\n";
    std::cout << "Pero hace 1 porque saltamos el paso 3A dado que es incorrecto\n";
}

void casosEmpleado1() {
    std::cout << "Caso 1: clase Empleado1 (B)\n";
    Empleado1 e1("c1 Blas Ferno", 30);
    e1.mostrarDatos();

    std::cout << "Caso 2: clase Empleado1 (B)\n";
    Empleado1* ptr = fun1B();
    std::cout << "Vuelve de  fun1B() \n";
    ptr->mostrarDatos();

    fun2B();
    std::cout << "Vuelve de fun2B() \n";

    // Sin casos 4 y 5: asignar un Empleado1 también compartiría el búfer.
    delete ptr;
}

// Versión C ------------------------------------------------------------------

Empleado2* fun1C() {
    std::cout << "Empieza  fun1C() \n";
    Empleado2* ptr = new Empleado2("c2 Fausto Ortuzo", 8);
    ptr->mostrarDatos();
    return ptr;
}

void fun2C() {
    std::cout << "Empieza  fun2C() \n";
    std::cout << "Caso 3: clase Empleado2 (C)\n";
    Empleado2 e3("c3 Anibal Becerla", 40);
    e3.mostrarDatos();
    // El constructor de copia propio suma a la cuenta y da a e3nuevo un búfer
    // propio.
    Empleado2 e3nuevo = e3;  // NOLINT(performance-unnecessary-copy-initialization): la lección
    std::cout << "Se genera un objeto e3nuevo por copia de otro objeto\n";
    e3nuevo.mostrarDatos();
    std::cout << "Al salir de este bloque: debe haber 2 destrucciones\n";
}

void casosEmpleado2() {
    std::cout << "Caso 1: clase Empleado2 (C)\n";
    Empleado2 e1("c1 Blas Ferno", 30);
    e1.mostrarDatos();

    std::cout << "Caso 2: clase Empleado2 (C)\n";
    Empleado2* ptr = fun1C();
    std::cout << "Vuelve de  fun1C() \n";
    ptr->mostrarDatos();

    fun2C();
    std::cout << "Vuelve de fun2C() \n";

    std::cout << "Caso 4: clase Empleado2 (C)\n";
    Empleado2 e4("c4 Eva Almiral", 40);
    e4.mostrarDatos();
    std::cout << "Se copia objeto *ptr a e4 (ya existente)\n";
    std::cout << "Datos del objeto *ptr\n";
    ptr->mostrarDatos();
    // La asignación propia cambia el búfer de e4 por uno nuevo, no la cuenta.
    e4 = *ptr;
    std::cout << "Datos del objeto e4 (post copia)\n";
    e4.mostrarDatos();

    // e4 tiene su propio búfer: sigue mostrando el nombre tras el delete.
    std::cout << "Caso 5: clase Empleado2 (C)\n";
    delete ptr;
    std::cout << "Datos del objeto e4 (memoria de *ptr ya liberada)\n";
    e4.mostrarDatos();
}
