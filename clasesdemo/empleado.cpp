/*
 * Keeps a worker's pending pay equal to hours times rate and reports each change on std::cout. The
 * constructor with arguments and both updating methods store their input first and then
 * recalculate, because the state line prints the stored amount without computing it. Names go
 * through a bounded copy that always leaves a terminator, so they can be streamed as C strings.
 */
#include "empleado.h"

#include <iostream>

void copiarNombre(char* destino, std::size_t capacidad, const char* origen, std::size_t cuenta) {
    // With capacity 0, capacidad - 1 would wrap round to the largest size_t and the limit would
    // protect nothing.
    if (capacidad == 0) {
        return;
    }
    std::size_t limite = cuenta < capacidad - 1 ? cuenta : capacidad - 1;
    std::size_t i = 0;
    // The limit is tested before origen[i] is read, so a source without a terminator is fine if it
    // holds at least limite characters.
    for (; i < limite && origen[i] != '\0'; ++i) {
        destino[i] = origen[i];
    }
    destino[i] = '\0';
}

Empleado::Empleado() : horasTrabajadas(0), valorHora(0.0), liquidacionPendiente(0.0) {
    copiarNombre(nombre, tamanoNombre, "No informado", tamanoNombre);
    std::cout << "Se construye el objeto con el constructor predeterminado\n\n";
}

Empleado::Empleado(const char* nombre, int horas, double valor)
    : horasTrabajadas(horas), valorHora(valor) {
    copiarNombre(this->nombre, tamanoNombre, nombre, tamanoNombre);
    calcularLiquidacion();
    std::cout << "Se construye el objeto Empleado de " << this->nombre << "\n\n";
}

Empleado::~Empleado() {
    std::cout << "Se destruye el objeto Empleado de " << nombre << "\n\n";
}

void Empleado::actualizarValorHora(double valor) {
    valorHora = valor;
    calcularLiquidacion();
    std::cout << "Se actualiza el valor hora de " << nombre << "\n\n";
}

void Empleado::agregarHoras(int horas) {
    horasTrabajadas += horas;
    calcularLiquidacion();
    std::cout << "Se actualizan las horas trabajadas de " << nombre << "\n\n";
}

void Empleado::mostrarEstado() const {
    std::cout << "Estado: empleado " << nombre << " V/hora " << valorHora << " Hs. trabajadas "
              << horasTrabajadas << " Liq. pdte. " << liquidacionPendiente << "\n\n";
}

// The result refers to one of the two operands, so it is valid only while that object lives.
const Empleado& Empleado::mayor(const Empleado& otro) const {
    // Devolver *this o el otro por referencia no copia nada: quien llama
    // decide si copia el resultado.
    if (otro.valorHora < this->valorHora) {
        return *this;
    }
    return otro;
}

void Empleado::calcularLiquidacion() {
    liquidacionPendiente = static_cast<double>(horasTrabajadas) * valorHora;
}
