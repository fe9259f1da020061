// Un `abi::__cxa_demangle` pequeño, solo para los programas del navegador que
// nombran tipos (herenciademo): el de `libc++abi` pesa unos 20 KB con gzip,
// una cuarta parte del programa. En la página el programa no se puede
// cambiar, así que basta con los nombres de tipo que un programa así
// escribe: los tipos básicos, las clases (también dentro de un espacio de
// nombres, y std::), las plantillas con tipos o enteros como argumentos, los
// punteros, las referencias y const. Cualquier otro nombre se rechaza como
// lo haría la biblioteca con uno mal formado (estado -2, sin resultado), y
// el programa escribe el nombre codificado: nunca un nombre distinto.
//
// Sigue la forma de la ABI de Itanium y escribe cada nombre como `libc++abi`
// (y el decodificador de libstdc++): `PK7Persona` es `Persona const*`. La prueba
// web/pruebas/decodificar_test.cpp compara cada forma con la de libstdc++.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

// En la prueba nativa, con otro nombre, junto al de verdad.
#ifndef CUADERNO_DECODIFICAR
#define CUADERNO_DECODIFICAR __cxa_demangle
#endif

namespace {

class Lector {
public:
    explicit Lector(std::string_view texto) : resto_(texto) {}

    bool acabado() const { return resto_.empty(); }

    bool tomar(char c) {
        if (resto_.empty() || resto_.front() != c) {
            return false;
        }
        resto_.remove_prefix(1);
        return true;
    }

    // Un tipo: lo escribe en `salida` y dice si lo era.
    bool tipo(std::string& salida);

private:
    bool basico(std::string& salida);
    bool nombreFuente(std::string& salida);
    bool argumentos(std::string& salida);
    bool clase(std::string& salida);
    bool numero(std::size_t& n);

    std::string_view resto_;
    int profundidad_ = 0;
};

struct Basico {
    char codigo;
    const char* nombre;
};

constexpr Basico kBasicos[] = {
    {'v', "void"},        {'w', "wchar_t"},
    {'b', "bool"},        {'c', "char"},
    {'a', "signed char"}, {'h', "unsigned char"},
    {'s', "short"},       {'t', "unsigned short"},
    {'i', "int"},         {'j', "unsigned int"},
    {'l', "long"},        {'m', "unsigned long"},
    {'x', "long long"},   {'y', "unsigned long long"},
    {'f', "float"},       {'d', "double"},
    {'e', "long double"},
};

bool Lector::basico(std::string& salida) {
    if (resto_.empty()) {
        return false;
    }
    for (const Basico& b : kBasicos) {
        if (resto_.front() == b.codigo) {
            resto_.remove_prefix(1);
            salida += b.nombre;
            return true;
        }
    }
    return false;
}

bool Lector::numero(std::size_t& n) {
    n = 0;
    std::size_t cifras = 0;
    while (!resto_.empty() && resto_.front() >= '0' && resto_.front() <= '9' && cifras < 6) {
        n = n * 10 + static_cast<std::size_t>(resto_.front() - '0');
        resto_.remove_prefix(1);
        ++cifras;
    }
    return cifras > 0;
}

// <longitud><identificador>
bool Lector::nombreFuente(std::string& salida) {
    std::size_t n = 0;
    if (!numero(n) || n == 0 || n > resto_.size()) {
        return false;
    }
    salida += resto_.substr(0, n);
    resto_.remove_prefix(n);
    return true;
}

// I <tipo o entero>+ E. Un argumento que acaba en '>' se rechaza: las
// bibliotecas no separan igual los dos '>' seguidos.
bool Lector::argumentos(std::string& salida) {
    if (!tomar('I')) {
        return true;
    }
    salida += '<';
    bool primero = true;
    while (!tomar('E')) {
        if (!primero) {
            salida += ", ";
        }
        primero = false;
        if (tomar('L')) {
            if (!tomar('i')) {
                return false;
            }
            if (tomar('n')) {
                salida += '-';
            }
            std::size_t n = 0;
            const std::string_view antes = resto_;
            if (!numero(n) || !tomar('E')) {
                return false;
            }
            salida += antes.substr(0, antes.size() - resto_.size() - 1);
        } else if (!tipo(salida)) {
            return false;
        }
        if (salida.back() == '>') {
            return false;
        }
    }
    if (primero) {
        return false;
    }
    salida += '>';
    return true;
}

// Una clase: `7Persona`, `4CajaIiE`, `St9exception` o `N3uno3dosE`.
bool Lector::clase(std::string& salida) {
    if (tomar('N')) {
        bool primero = true;
        while (!tomar('E')) {
            if (!primero) {
                salida += "::";
            }
            if (primero && tomar('S')) {
                if (!tomar('t')) {
                    return false;
                }
                salida += "std::";
            }
            primero = false;
            if (!nombreFuente(salida) || !argumentos(salida)) {
                return false;
            }
        }
        return !primero;
    }
    if (tomar('S')) {
        if (!tomar('t')) {
            return false;
        }
        salida += "std::";
    }
    return nombreFuente(salida) && argumentos(salida);
}

bool Lector::tipo(std::string& salida) {
    // Un nombre anidado sin fin no agota la pila.
    if (++profundidad_ > 64) {
        return false;
    }
    bool bien = false;
    if (!resto_.empty() && (resto_.front() == 'P' || resto_.front() == 'R')) {
        const char marca = resto_.front() == 'P' ? '*' : '&';
        resto_.remove_prefix(1);
        bien = tipo(salida);
        salida += marca;
    } else if (tomar('K')) {
        bien = tipo(salida);
        salida += " const";
    } else if (!resto_.empty() && ((resto_.front() >= '1' && resto_.front() <= '9') ||
                                   resto_.front() == 'N' || resto_.front() == 'S')) {
        bien = clase(salida);
    } else {
        bien = basico(salida);
    }
    --profundidad_;
    return bien;
}

}  // namespace

// El contrato de la ABI: el resultado, en `bufer` (agrandado con `realloc` si
// no cabe) o en memoria nueva de malloc; `estado` 0 si se decodificó, -1 sin
// memoria, -2 si el nombre no es uno que se sepa decodificar, -3 si los
// argumentos no valen.
extern "C" char* CUADERNO_DECODIFICAR(const char* codificado, char* bufer, std::size_t* longitud,
                                      int* estado) {
    const auto terminar = [estado](int valor) {
        if (estado != nullptr) {
            *estado = valor;
        }
        return nullptr;
    };
    if (codificado == nullptr || (bufer != nullptr && longitud == nullptr)) {
        return terminar(-3);
    }
    std::string nombre;
    Lector lector(codificado);
    try {
        if (!lector.tipo(nombre) || !lector.acabado()) {
            return terminar(-2);
        }
    } catch (const std::bad_alloc&) {
        return terminar(-1);
    }
    const std::size_t necesario = nombre.size() + 1;
    char* destino = bufer;
    if (bufer == nullptr || *longitud < necesario) {
        destino = static_cast<char*>(std::realloc(bufer, necesario));
        if (destino == nullptr) {
            return terminar(-1);
        }
        if (longitud != nullptr) {
            *longitud = necesario;
        }
    }
    std::memcpy(destino, nombre.c_str(), necesario);
    if (estado != nullptr) {
        *estado = 0;
    }
    return destino;
}
