#include "texto.h"

#include <cstddef>
#include <cstring>
#include <iostream>

int Texto::contador = 0;

namespace {

// Una copia nueva de s, de exactamente longitud bytes con el terminador.
char* copiar(const char* s, int longitud) {
    char* copia = new char[static_cast<std::size_t>(longitud)];
    std::memcpy(copia, s, static_cast<std::size_t>(longitud));
    return copia;
}

}  // namespace

Texto::Texto() : longitud(2), texto(copiar(" ", 2)) {
    ++contador;
}

Texto::Texto(const char* s)
    : longitud(static_cast<int>(std::strlen(s)) + 1), texto(copiar(s, longitud)) {
    ++contador;
}

Texto::Texto(const Texto& otro) : longitud(otro.longitud), texto(copiar(otro.texto, longitud)) {
    ++contador;
}

Texto::~Texto() {
    --contador;
    delete[] texto;
}

void Texto::reemplazar(const Texto& otro) {
    char* nuevo = copiar(otro.texto, otro.longitud);
    delete[] texto;
    texto = nuevo;
    longitud = otro.longitud;
}

Texto& Texto::operator=(const Texto& otro) {
    if (&otro == this) {
        return *this;
    }
    reemplazar(otro);
    std::cout << "Clase Texto: operator = " << texto << "\n";
    return *this;
}

void Texto::modificarTexto(const Texto& otro) {
    // Liberar antes de copiar leería memoria ya liberada cuando otro es el
    // propio objeto.
    reemplazar(otro);
    std::cout << "Clase Texto: modificarTexto\n";
}

void Texto::mostrar() const {
    std::cout << "Clase Texto " << texto << "\n";
    std::cout << "- long. texto  " << longitud << "\n";
    std::cout << "- size del objeto  Texto " << sizeof(Texto) << "\n";
    std::cout << "- ptr this                  " << static_cast<const void*>(this) << "\n";
    // Sin la conversión, << escribiría el texto y no su dirección.
    std::cout << "- ptr texto              " << static_cast<const void*>(texto) << "\n\n";
}

bool Texto::operator==(const Texto& otro) const {
    return std::strcmp(texto, otro.texto) == 0;
}

int Texto::getContador() {
    return contador;
}

std::ostream& operator<<(std::ostream& salida, const Texto& t) {
    return salida << t.texto;
}
