// Apoyo de las pruebas unitarias: captura lo que se escribe en std::cout o
// en el descriptor 1 y da a std::cin un texto fijo.
#ifndef CUADERNO_CAPTURA_H
#define CUADERNO_CAPTURA_H

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "proceso.h"

namespace cuaderno {

// Mientras vive, lo escrito en std::cout queda en un búfer propio; al
// destruirse devuelve a std::cout su búfer original.
class CapturaCout {
public:
    CapturaCout() : anterior_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~CapturaCout() { std::cout.rdbuf(anterior_); }
    CapturaCout(const CapturaCout&) = delete;
    CapturaCout& operator=(const CapturaCout&) = delete;

    // Lo escrito hasta ahora.
    std::string texto() const { return buffer_.str(); }

    // Lo escrito hasta ahora, y vacía el búfer.
    std::string tomar() {
        std::string t = buffer_.str();
        buffer_.str({});
        return t;
    }

private:
    std::ostringstream buffer_;
    std::streambuf* anterior_;
};

// Mientras vive, lo escrito en el descriptor 1, por std::cout o por printf y
// puts, va a un fichero temporal; terminar() o el destructor devuelven el
// descriptor a su sitio.
class CapturaSalidaEstandar {
public:
    CapturaSalidaEstandar() : fichero_(crearFicheroBorrado("cuaderno-captura")) {
        std::fflush(stdout);
        guardado_ = adoptarDescriptor(dup(1));
        if (fichero_.abierto())
            dup2(fichero_.fd(), 1);
    }
    ~CapturaSalidaEstandar() { terminar(); }
    CapturaSalidaEstandar(const CapturaSalidaEstandar&) = delete;
    CapturaSalidaEstandar& operator=(const CapturaSalidaEstandar&) = delete;

    // Devuelve el descriptor 1 a su sitio y da todo lo escrito.
    std::string terminar() {
        if (guardado_.abierto()) {
            std::fflush(stdout);
            dup2(guardado_.fd(), 1);
            guardado_.cerrar();
        }
        return fichero_.abierto() ? leerDesdeElPrincipio(fichero_.fd()) : std::string();
    }

private:
    Descriptor fichero_;
    Descriptor guardado_;
};

// Como `std::tmpfile`, pero en la carpeta de TMPDIR, que `std::tmpfile` no
// respeta: un fichero ya borrado, abierto para leer y escribir, o `nullptr`.
// Se cierra con `std::fclose`.
inline std::FILE* abrirFicheroTemporal() {
    const Descriptor fichero = crearFicheroBorrado("cuaderno-fichero");
    const int copia = fichero.abierto() ? dup(fichero.fd()) : -1;
    if (copia < 0)
        return nullptr;
    std::FILE* f = fdopen(copia, "w+");
    if (f == nullptr)
        close(copia);
    return f;
}

// Mientras vive, std::cin lee del texto dado, empezando sin estados de
// error; al destruirse recupera su búfer y su estado anteriores.
class EntradaCin {
public:
    explicit EntradaCin(const std::string& texto)
        : texto_(texto), anterior_(std::cin.rdbuf(texto_.rdbuf())), estado_(std::cin.rdstate()) {
        std::cin.clear();
    }
    ~EntradaCin() {
        std::cin.rdbuf(anterior_);
        std::cin.clear(estado_);
    }
    EntradaCin(const EntradaCin&) = delete;
    EntradaCin& operator=(const EntradaCin&) = delete;

    // Lo que queda sin leer, tras limpiar el estado de fallo.
    std::string resto() {
        std::cin.clear();
        std::string r;
        for (char c; std::cin.get(c);)
            r += c;
        return r;
    }

private:
    std::istringstream texto_;
    std::streambuf* anterior_;
    std::ios::iostate estado_;
};

}  // namespace cuaderno

#endif
