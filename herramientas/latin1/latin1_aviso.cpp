#include "latin1_aviso.h"

#include <algorithm>
#include <cstdlib>

namespace latin1 {

namespace {

// Secuencias de escape de los terminales de tipo VT100 (ECMA-48): guardar y
// recuperar el cursor con sus atributos, subir y bajar sin desplazar la
// pantalla, borrar hasta el final de la línea, texto tenue.
constexpr const char* kGuardar = "\x1b\x37";    // ESC 7
constexpr const char* kRecuperar = "\x1b\x38";  // ESC 8
constexpr const char* kBajarAlPrincipio = "\x1b[B\r\x1b[K";
constexpr const char* kTenue = "\x1b[2m";
constexpr const char* kNormal = "\x1b[m";

bool esContinuacion(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t caracteres(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        n += esContinuacion(c) ? 0U : 1U;
    return n;
}

// Los bytes de los primeros `n` caracteres.
std::size_t bytesDe(std::string_view utf8, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t vistos = 0; i < utf8.size(); ++i) {
        if (!esContinuacion(utf8[i]) && vistos++ == n)
            break;
    }
    return i;
}

// Las palabras de la frase, separadas por espacios; la que no cabe en una
// línea, en trozos de `ancho` caracteres.
std::vector<std::string_view> palabrasQueCaben(std::string_view utf8, std::size_t ancho) {
    std::vector<std::string_view> r;
    while (!utf8.empty()) {
        const std::size_t espacio = std::min(utf8.find(' '), utf8.size());
        std::string_view palabra = utf8.substr(0, espacio);
        utf8.remove_prefix(std::min(espacio + 1, utf8.size()));
        while (caracteres(palabra) > ancho) {
            const std::size_t corte = bytesDe(palabra, ancho);
            r.push_back(palabra.substr(0, corte));
            palabra.remove_prefix(corte);
        }
        if (!palabra.empty())
            r.push_back(palabra);
    }
    return r;
}

}  // namespace

std::chrono::milliseconds esperaAntesDelAviso() {
    const char* valor = std::getenv("LATIN1_AVISO_MS");
    if (valor == nullptr || *valor == '\0')
        return std::chrono::milliseconds(500);
    char* fin = nullptr;
    const long ms = std::strtol(valor, &fin, 10);
    if (*fin != '\0' || ms < 0 || ms > 60000)
        return std::chrono::milliseconds(500);
    return std::chrono::milliseconds(ms);
}

std::string fraseDeEspera(std::string_view ruta) {
    const std::size_t barra = ruta.rfind('/');
    const std::string_view nombre = barra == std::string_view::npos ? ruta : ruta.substr(barra + 1);
    // Con `"(" + std::string(nombre) + …`, GCC 12 con -O2 o más da un falso
    // -Wrestrict en el `memcpy` de `operator+`: se añade por partes.
    std::string frase = "(";
    frase += nombre;
    frase +=
        " espera a que escribas un número, una palabra o una línea, según lo que lea, y "
        "pulses Intro; Ctrl+D cierra la entrada.)";
    return frase;
}

std::vector<std::string> partirEnLineas(std::string_view utf8, std::size_t ancho) {
    std::vector<std::string> lineas;
    if (ancho == 0)
        return lineas;
    std::size_t enLinea = 0;
    for (const std::string_view palabra : palabrasQueCaben(utf8, ancho)) {
        const std::size_t largo = caracteres(palabra);
        if (!lineas.empty() && enLinea + 1 + largo <= ancho) {
            lineas.back() += ' ';
            lineas.back() += palabra;
            enLinea += 1 + largo;
        } else {
            lineas.emplace_back(palabra);
            enLinea = largo;
        }
    }
    return lineas;
}

std::string dibujarDebajo(const std::vector<std::string>& lineas) {
    // Con el terminal en modo crudo, el salto de línea solo baja, sin volver
    // al principio: la columna del cursor se conserva.
    std::string r(lineas.size(), '\n');
    r += "\x1b[" + std::to_string(lineas.size()) + "A";
    r += kGuardar;
    for (const std::string& linea : lineas)
        r += std::string(kBajarAlPrincipio) + kTenue + linea + kNormal;
    r += kRecuperar;
    return r;
}

std::string borrarDebajo(std::size_t lineas) {
    std::string r = kGuardar;
    for (std::size_t i = 0; i < lineas; ++i)
        r += kBajarAlPrincipio;
    r += kRecuperar;
    return r;
}

}  // namespace latin1
