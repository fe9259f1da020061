#include "nombretipo.h"

#if defined(_MSC_VER)

// MSVC: `name()` ya da la forma del curso ("class Persona", "int"), sin
// codificar; no hay nada que añadir.
std::string nombreLegible(const std::type_info& tipo, GeneroDeTipo /*genero*/) {
    return tipo.name();
}

#else

// GCC y Clang, con libstdc++ o con libc++ (macOS): `name()` da el nombre
// codificado de la ABI de Itanium ("7Persona"), y `abi::__cxa_demangle`, que
// ofrecen libstdc++ y `libc++abi` por igual, lo decodifica ("Persona").
#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string nombreLegible(const std::type_info& tipo, GeneroDeTipo genero) {
    int estado = 0;
    // __cxa_demangle reserva el resultado con malloc: se libera con free.
    const std::unique_ptr<char, void (*)(void*)> decodificado(
        abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &estado), std::free);
    std::string nombre = (estado == 0 && decodificado) ? decodificado.get() : tipo.name();
    if (genero == GeneroDeTipo::clase) {
        return "class " + nombre;
    }
    return nombre;
}

#endif
