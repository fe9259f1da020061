#include "empleados.h"

#include <cstring>
#include <iostream>

void copiarCadena(char* destino, std::size_t tamano, const char* origen) {
    if (tamano == 0) {
        return;
    }
    std::size_t i = 0;
    for (; i < tamano - 1 && origen[i] != '\0'; ++i) {
        destino[i] = origen[i];
    }
    destino[i] = '\0';
}

namespace {

// La primera pieza trae su blanco final: de ahí el blanco antes de la coma.
void anunciarInstancia(const char* pieza, int cuenta, const char* clase) {
    std::cout << pieza << ", hay " << cuenta << " ejemplares del objeto " << clase << "\n\n";
}

// Bytes que ocupa la cadena con su terminador: el tamaño justo de su búfer.
std::int32_t bytesDe(const char* cadena) {
    return static_cast<std::int32_t>(std::strlen(cadena) + 1);
}

// Reserva como matriz un búfer de `tamano` bytes y copia origen en él; el
// llamador es su dueño y lo libera con delete[].
char* copiaEnBuffer(const char* origen, std::int32_t tamano) {
    char* buffer = new char[static_cast<std::size_t>(tamano)];
    copiarCadena(buffer, static_cast<std::size_t>(tamano), origen);
    return buffer;
}

// Bloque de mostrarDatos de las versiones B y C: el miembro nombre está en el
// objeto, el búfer al que apunta, fuera.
void mostrarDatosDinamicos(const void* objeto, char* const& nombre, const int& instancias) {
    std::cout << "Datos: empleado           " << nombre << "\n";
    std::cout << "- ptr this                " << objeto << "\n";
    std::cout << "- ptr a nombre            " << static_cast<const void*>(&nombre) << "\n";
    std::cout << "- apuntado por ptr nombre " << static_cast<const void*>(nombre) << "\n";
    std::cout << "- ptr a instancias        " << static_cast<const void*>(&instancias) << "\n\n";
}

// Destrucción de las versiones B y C: el búfer se libera entre las dos
// líneas.
void destruirDinamico(const char* clase, char* nombre, int cuenta) {
    std::cout << "Se destruye el objeto " << clase << " de " << nombre << ", quedan " << cuenta
              << " ejemplares del objeto " << clase << "\n\n";
    delete[] nombre;
    std::cout << "Y se libera la memoria del campo nombre\n\n";
}

const char* const sinInformacion = "No hay informaci\xF3n";

}  // namespace

// Versión A ------------------------------------------------------------------

int Empleado::instancias = 0;

Empleado::Empleado() : horasTrabajadas(0) {
    copiarCadena(nombre, tamanoNombre, "No informado");
    ++instancias;
    anunciarInstancia("Se genera instancia con el constructor 1 ", instancias, "Empleado");
}

Empleado::Empleado(const char* nombre, int horas) : horasTrabajadas(horas) {
    copiarCadena(this->nombre, tamanoNombre, nombre);
    ++instancias;
    anunciarInstancia("Se genera instancia con el constructor 2 ", instancias, "Empleado");
}

Empleado::~Empleado() {
    --instancias;
    std::cout << "Se destruye el objeto Empleado de " << nombre << "\n";
    std::cout << "- puntero this  " << static_cast<const void*>(this) << ", ahora quedan "
              << instancias << " ejemplares \n\n";
}

void Empleado::agregarHoras(int horas) {
    horasTrabajadas += horas;
    std::cout << "Se actualizan las horas trabajadas de " << nombre << "\n";
}

void Empleado::mostrarDatos() const {
    // La matriz va dentro del objeto, detrás de las horas.
    std::cout << "Datos: empleado    " << nombre << "\n";
    std::cout << "- ptr this         " << static_cast<const void*>(this) << "\n";
    std::cout << "- ptr a nombre     " << static_cast<const void*>(nombre) << "\n";
    std::cout << "- ptr a instancias " << static_cast<const void*>(&instancias) << "\n\n";
}

// Versión B ------------------------------------------------------------------

int Empleado1::instancias = 0;

Empleado1::Empleado1()
    : horasTrabajadas(0),
      tamano(bytesDe(sinInformacion)),
      nombre(copiaEnBuffer(sinInformacion, tamano)) {
    ++instancias;
    anunciarInstancia("Se genera instancia con el constructor 1 ", instancias, "Empleado1");
}

Empleado1::Empleado1(const char* nombre, int horas)
    : horasTrabajadas(horas), tamano(bytesDe(nombre)), nombre(copiaEnBuffer(nombre, tamano)) {
    ++instancias;
    anunciarInstancia("Se genera instancia con el constructor 2 ", instancias, "Empleado1");
}

Empleado1::~Empleado1() {
    --instancias;
    destruirDinamico("Empleado1", nombre, instancias);
}

void Empleado1::agregarHoras(int horas) {
    horasTrabajadas += horas;
    std::cout << "Se actualizan las horas trabajadas de " << nombre << "\n\n";
}

void Empleado1::mostrarDatos() const {
    mostrarDatosDinamicos(this, nombre, instancias);
}

// Versión C ------------------------------------------------------------------

int Empleado2::instancias = 0;

Empleado2::Empleado2()
    : horasTrabajadas(0),
      tamano(bytesDe(sinInformacion)),
      nombre(copiaEnBuffer(sinInformacion, tamano)) {
    ++instancias;
    anunciarInstancia("Se genera instancia con el constructor 1 ", instancias, "Empleado2");
}

Empleado2::Empleado2(const char* nombre, int horas)
    : horasTrabajadas(horas), tamano(bytesDe(nombre)), nombre(copiaEnBuffer(nombre, tamano)) {
    ++instancias;
    anunciarInstancia("Se genera instancia con el constructor 2 ", instancias, "Empleado2");
}

// La copia no toma el puntero del otro: reserva su propio búfer.
Empleado2::Empleado2(const Empleado2& otro)
    : horasTrabajadas(otro.horasTrabajadas),
      tamano(bytesDe(otro.nombre)),
      nombre(copiaEnBuffer(otro.nombre, tamano)) {
    ++instancias;
    anunciarInstancia("Se genera instancia con el constructor copia ", instancias, "Empleado2");
}

Empleado2& Empleado2::operator=(const Empleado2& otro) {
    // Sin esta prueba, e = e liberaría el búfer que después se copia.
    if (this == &otro) {
        return *this;
    }
    delete[] nombre;
    tamano = bytesDe(otro.nombre);
    nombre = copiaEnBuffer(otro.nombre, tamano);
    horasTrabajadas = otro.horasTrabajadas;
    anunciarInstancia("Se asigna un objeto a otro existente ", instancias, "Empleado2");
    return *this;
}

Empleado2::~Empleado2() {
    --instancias;
    destruirDinamico("Empleado2", nombre, instancias);
}

void Empleado2::agregarHoras(int horas) {
    horasTrabajadas += horas;
    std::cout << "Se actualizan las horas trabajadas de " << nombre << "\n\n";
}

void Empleado2::mostrarDatos() const {
    mostrarDatosDinamicos(this, nombre, instancias);
}
