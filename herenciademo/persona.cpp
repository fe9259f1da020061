/*
 * Writes one line to std::cout per action; virtual dispatch picks the wording of the object's own
 * class, while the number comes from the shared base.
 */
#include "persona.h"

#include <iostream>

Persona::Persona(int n) : numero(n) {}

void Persona::caminar() const {
    std::cout << "Persona " << getNumero() << " caminando\n";
}

int Persona::getNumero() const {
    return numero;
}

Empleado::Empleado(int n) : Persona(n) {}

void Empleado::caminar() const {
    std::cout << "Empleado " << getNumero() << " caminando\n";
}

void Empleado::trabajar() const {
    std::cout << "Empleado " << getNumero() << " trabajando\n";
}

// Gerente(3) hands 3 through Empleado to Persona, whose private field is reachable here only
// through getNumero.
Gerente::Gerente(int n) : Empleado(n) {}

void Gerente::caminar() const {
    std::cout << "Gerente " << getNumero() << " caminando\n";
}

void Gerente::trabajar() const {
    std::cout << "Gerente " << getNumero() << " trabajando\n";
}

void Gerente::mandar() const {
    std::cout << "Gerente " << getNumero() << " mandando\n";
}
