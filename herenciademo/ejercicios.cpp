#include "ejercicios.h"

#include <iostream>

#include "nombretipo.h"
#include "persona.h"

void casosHerencia() {
    for (int i = 1; i < 4; ++i) {
        Persona* ptr = nullptr;
        switch (i) {
            case 1:
                ptr = new Persona(i);
                break;
            case 2:
                ptr = new Empleado(i);
                break;
            default:
                ptr = new Gerente(i);
                break;
        }
        // El nombre es el del tipo dinámico de *ptr, no el del puntero.
        std::cout << "Caso " << i << ": Objeto de tipo " << nombreLegible(*ptr) << "\n";
        ptr->caminar();
        // dynamic_cast consulta el tipo del objeto: nulo si no es de esa clase.
        if (Empleado* emp = dynamic_cast<Empleado*>(ptr)) {
            emp->trabajar();
        }
        if (Gerente* ger = dynamic_cast<Gerente*>(ptr)) {
            ger->mandar();
        }
        std::cout << "------\n";
        // Sin delete: cada objeto queda en memoria hasta que acaba el proceso.
    }
}
