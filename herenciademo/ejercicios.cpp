#include "ejercicios.h"

#include <cxxabi.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "persona.h"

std::string nombreLegible(const std::type_info& tipo) {
    int estado = 0;
    // __cxa_demangle reserva el resultado con malloc: se libera con free.
    std::unique_ptr<char, void (*)(void*)> decodificado(
        abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &estado), std::free);
    std::string nombre = (estado == 0 && decodificado) ? decodificado.get() : tipo.name();
    // Solo las clases llevan la palabra class delante, como en el curso.
    if (dynamic_cast<const abi::__class_type_info*>(&tipo) != nullptr) {
        return "class " + nombre;
    }
    return nombre;
}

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
        // typeid de *ptr mira el objeto, no el tipo del puntero.
        std::cout << "Caso " << i << ": Objeto de tipo " << nombreLegible(typeid(*ptr)) << "\n";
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
