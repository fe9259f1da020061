#include "hora.h"

#include <iostream>

namespace {

// Segundos de h:m:s en aritmética de int de 32 bits. Se calcula sin signo,
// donde el desborde está definido, y se vuelve a int módulo 2^32: una hora
// fuera del rango da la vuelta, como en el procesador, en lugar de caer en
// comportamiento indefinido.
std::int32_t segundosEnInt(std::int32_t h, std::int32_t m, std::int32_t s) {
    const std::uint32_t total = static_cast<std::uint32_t>(h) * 3600u +
                                static_cast<std::uint32_t>(m) * 60u + static_cast<std::uint32_t>(s);
    return static_cast<std::int32_t>(total);
}

// El producto de h:m:s por factor, ya normalizado: se pasa todo a segundos y
// se reparte de nuevo en horas, minutos y segundos.
Hora producto(std::int32_t h, std::int32_t m, std::int32_t s, int factor) {
    const std::int32_t total = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(segundosEnInt(h, m, s)) * static_cast<std::uint32_t>(factor));
    const std::int32_t horas = total / 3600;
    const std::int32_t resto = total % 3600;
    const std::int32_t minutos = resto / 60;
    return Hora(horas, minutos, resto - minutos * 60);
}

}  // namespace

Hora::Hora() : horas(0), minutos(0), segundos(0) {}

Hora::Hora(int horas, int minutos, int segundos)
    : horas(horas), minutos(minutos), segundos(segundos) {}

void Hora::sumar(int horas, int minutos, int segundos) {
    this->horas += horas;
    this->minutos += minutos;
    this->segundos += segundos;
}

void Hora::sumar(const Hora& otra) {
    horas += otra.horas;
    minutos += otra.minutos;
    segundos += otra.segundos;
}

Hora Hora::operator+(const Hora& otra) const {
    Hora nHora;
    nHora.horas = horas + otra.horas;
    nHora.minutos = minutos + otra.minutos;
    nHora.segundos = segundos + otra.segundos;
    return nHora;
}

Hora Hora::operator*(int factor) const {
    return producto(horas, minutos, segundos, factor);
}

// Como amiga, lee los campos privados de hora sin ser miembro.
Hora operator*(int factor, const Hora& hora) {
    return producto(hora.horas, hora.minutos, hora.segundos, factor);
}

Hora::operator int() const {
    return segundosEnInt(horas, minutos, segundos);
}

Hora::operator double() const {
    // La suma entre paréntesis es int; se pasa a double antes de dividir.
    return horas + static_cast<double>(segundosEnInt(0, minutos, segundos)) / 3600.0;
}

void Hora::mostrar() {
    normalizar();
    std::cout << "HH::MM:SS  = " << horas << ":" << minutos << ":" << segundos << "\n\n";
}

void Hora::normalizar() {
    // La división de int trunca hacia cero y el resto lleva el signo del
    // dividendo: con campos negativos el resultado también puede serlo.
    minutos = minutos + segundos / 60;
    segundos = segundos % 60;
    horas = horas + minutos / 60;
    minutos = minutos % 60;
}
