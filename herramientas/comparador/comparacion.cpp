#include "comparacion.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "codificacion.h"

namespace cuaderno {

namespace {

int valorHex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Lee el escape que empieza en fuente[i] (una barra) y lo añade a literal;
// devuelve cuántos caracteres ocupa.
std::size_t leerEscape(std::string_view fuente, std::size_t i, Formato formato,
                       std::string& literal) {
    if (i + 1 >= fuente.size())
        throw ErrorDeFormato("escape sin terminar: \\ al final");
    const char s = fuente[i + 1];
    if (s == 'x' && i + 3 < fuente.size() && valorHex(fuente[i + 2]) >= 0 &&
        valorHex(fuente[i + 3]) >= 0) {
        literal += static_cast<char>(valorHex(fuente[i + 2]) * 16 + valorHex(fuente[i + 3]));
        return 4;
    }
    if (s == '\\' || s == '{') {
        literal += s;
        return 2;
    }
    if (formato == Formato::entrada && (s == 'n' || s == 't')) {
        literal += s == 'n' ? '\n' : '\t';
        return 2;
    }
    throw ErrorDeFormato("escape desconocido: \\" + std::string(1, s));
}

// Cifras de un puntero de MSVC: 16 hexadecimales en mayúsculas, sin 0x.
constexpr std::size_t cifrasPunteroMsvc = 16;

bool esHexMayuscula(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Si en pos empieza un puntero con el formato de MSVC: exactamente 16 cifras,
// ni una más.
bool esPunteroMsvc(std::string_view s, std::size_t pos) {
    if (pos + cifrasPunteroMsvc > s.size())
        return false;
    const std::string_view cifras = s.substr(pos, cifrasPunteroMsvc);
    const std::size_t fin = pos + cifrasPunteroMsvc;
    return std::all_of(cifras.begin(), cifras.end(), esHexMayuscula) &&
           (fin == s.size() || valorHex(s[fin]) < 0);
}

// Longitud de la dirección (o del número con signo) que empieza en pos, o 0
// si no hay ninguna.
std::size_t longitudDireccion(std::string_view s, std::size_t pos) {
    if (s.substr(pos).substr(0, 5) == "(nil)")
        return 5;
    if (esPunteroMsvc(s, pos))
        return cifrasPunteroMsvc;
    if (s.substr(pos).substr(0, 2) == "0x" && pos + 2 < s.size() && valorHex(s[pos + 2]) >= 0) {
        std::size_t fin = pos + 2;
        while (fin < s.size() && valorHex(s[fin]) >= 0)
            ++fin;
        return fin - pos;
    }
    const std::size_t inicio = pos < s.size() && s[pos] == '-' ? pos + 1 : pos;
    std::size_t fin = inicio;
    while (fin < s.size() && s[fin] >= '0' && s[fin] <= '9')
        ++fin;
    return fin == inicio ? 0 : fin - pos;
}

// Los valores que van tomando los marcadores con nombre.
class Marcadores {
public:
    // Nada si el marcador p puede valer valor; si no, el motivo.
    std::optional<std::string> asignar(const Pieza& p, const std::string& valor) {
        if (p.texto == "*")
            return std::nullopt;
        auto [it, nuevo] = valores_.emplace(p.texto, valor);
        if (!nuevo && it->second != valor)
            return "{{" + p.texto + "}} vale " + valor + " aquí y " + it->second + " antes";
        std::set<std::string>& delFichero = usados_[p.ambito];
        delFichero.insert(p.texto);
        for (const std::string& nombre : delFichero) {
            if (nombre != p.texto && valores_[nombre] == valor) {
                std::string motivo = "{{" + p.texto + "}} y {{" + nombre;
                motivo += "}} deberían ser distintas y valen " + valor;
                return motivo;
            }
        }
        return std::nullopt;
    }

private:
    std::map<std::string, std::string> valores_;
    std::map<int, std::set<std::string>> usados_;  // nombres de cada fichero
};

// El intento que más de lo esperado casó antes de fallar: con {{...}} se
// prueban varios comienzos, y ese es el que mejor dice qué falta.
struct Fallo {
    std::optional<Diferencia> diferencia;
    std::size_t avance = 0;  // bytes y marcadores de lo esperado que casaron
};

void anotar(Fallo& masLejos, std::size_t avance, Diferencia d) {
    if (!masLejos.diferencia || avance > masLejos.avance)
        masLejos = {std::move(d), avance};
}

bool comienzoDeLinea(std::string_view salida, std::size_t pos) {
    return pos == 0 || salida[pos - 1] == '\n';
}

// Casa las piezas esperadas con la salida, probando con cada {{...}} los
// comienzos de línea que puede saltar.
class Casamiento {
public:
    Casamiento(const std::vector<Pieza>& esperado, std::string_view salida)
        : esperado_(esperado), salida_(salida) {}

    // Si las piezas desde la i casan con la salida desde pos; avance cuenta
    // lo que ya casó.
    bool desde(std::size_t i, std::size_t pos, std::size_t avance, Marcadores& marcadores) {
        for (; i < esperado_.size(); ++i) {
            if (esLineasCualesquiera(esperado_[i]))
                return saltar(i, pos, avance, marcadores);
            if (!pieza(esperado_[i], pos, avance, marcadores))
                return false;
        }
        if (pos < salida_.size()) {
            anotar(masLejos_, avance, {pos, "sobra salida"});
            return false;
        }
        return true;
    }

    const Fallo& masLejos() const { return masLejos_; }

private:
    // El {{...}} de la pieza i: lo que le sigue, desde cada comienzo de
    // línea, del más cercano al final, con una copia de los marcadores: lo
    // que casó en un intento fallido no cuenta en el siguiente.
    bool saltar(std::size_t i, std::size_t pos, std::size_t avance, Marcadores& marcadores) {
        if (!comienzoDeLinea(salida_, pos)) {
            anotar(masLejos_, avance, {pos, "se esperaba el final de una línea antes de {{...}}"});
            return false;
        }
        for (std::size_t comienzo = pos;;) {
            Marcadores intento = marcadores;
            if (desde(i + 1, comienzo, avance, intento)) {
                marcadores = std::move(intento);
                return true;
            }
            if (comienzo == salida_.size())
                return false;
            const std::size_t fin = salida_.find('\n', comienzo);
            comienzo = fin == std::string_view::npos ? salida_.size() : fin + 1;
        }
    }

    // Una pieza literal o un marcador de dirección, en pos; si casa, pos y
    // avance quedan tras ella.
    bool pieza(const Pieza& p, std::size_t& pos, std::size_t& avance, Marcadores& marcadores) {
        if (!p.marcador) {
            const std::string_view resto = salida_.substr(pos);
            const auto hasta =
                std::mismatch(p.texto.begin(), p.texto.end(), resto.begin(), resto.end());
            const auto casados = static_cast<std::size_t>(hasta.first - p.texto.begin());
            pos += casados;
            avance += casados;
            if (hasta.first == p.texto.end())
                return true;
            const std::size_t antes =
                casados == 0 ? std::string::npos : p.texto.rfind('\n', casados - 1);
            const std::size_t comienzo = antes == std::string::npos ? 0 : antes + 1;
            const std::string linea =
                p.texto.substr(comienzo, p.texto.find('\n', casados) - comienzo);
            anotar(masLejos_, avance, {pos, "los bytes difieren", linea});
            return false;
        }
        const std::size_t n = longitudDireccion(salida_, pos);
        if (n == 0) {
            anotar(masLejos_, avance, {pos, "se esperaba una dirección {{" + p.texto + "}}"});
            return false;
        }
        if (auto motivo = marcadores.asignar(p, std::string(salida_.substr(pos, n)))) {
            anotar(masLejos_, avance, {pos, *motivo});
            return false;
        }
        pos += n;
        ++avance;
        return true;
    }

    const std::vector<Pieza>& esperado_;
    std::string_view salida_;
    Fallo masLejos_;
};

// Un {{...}} ocupa su línea entera, salto incluido: lo que salta son líneas,
// nunca un trozo de una. fuente[i] es lo que sigue al marcador; devuelve
// dónde sigue la lectura.
std::size_t trasLineasCualesquiera(std::string_view fuente, std::size_t i,
                                   const std::string& literal, const std::vector<Pieza>& piezas) {
    const bool alComienzo = literal.empty() ? piezas.empty() || esLineasCualesquiera(piezas.back())
                                            : literal.back() == '\n';
    if (!alComienzo || (i < fuente.size() && fuente[i] != '\n'))
        throw ErrorDeFormato("{{...}} debe ir solo en su línea");
    return i < fuente.size() ? i + 1 : i;
}

void anadirEscape(std::string& r, unsigned char c) {
    static constexpr const char* cifras = "0123456789ABCDEF";
    r += "\\x";
    r += cifras[c >> 4U];
    r += cifras[c & 15U];
}

}  // namespace

std::vector<Pieza> decodificar(std::string_view fuente, Formato formato, int ambito) {
    std::vector<Pieza> piezas;
    std::string literal;
    std::size_t i = 0;
    while (i < fuente.size()) {
        if (fuente[i] == '\\') {
            i += leerEscape(fuente, i, formato, literal);
        } else if (formato == Formato::esperado && fuente.substr(i, 2) == "{{") {
            const std::size_t fin = fuente.find("}}", i + 2);
            if (fin == std::string_view::npos)
                throw ErrorDeFormato("marcador sin cerrar en lo esperado");
            if (fin == i + 2)
                throw ErrorDeFormato("marcador sin nombre en lo esperado: {{}}");
            const std::string nombre(fuente.substr(i + 2, fin - i - 2));
            i = fin + 2;
            if (nombre == kLineasCualesquiera)
                i = trasLineasCualesquiera(fuente, i, literal, piezas);
            if (!literal.empty())
                piezas.push_back({false, std::exchange(literal, {}), ambito});
            piezas.push_back({true, nombre, ambito});
        } else {
            literal += fuente[i++];
        }
    }
    if (!literal.empty())
        piezas.push_back({false, literal, ambito});
    return piezas;
}

std::string unir(const std::vector<Pieza>& piezas) {
    std::string s;
    for (const Pieza& p : piezas)
        s += p.texto;
    return s;
}

std::string rellenar(const std::vector<Pieza>& piezas, const Valores& valores) {
    std::string s;
    std::size_t siguiente = 0;  // el próximo valor de {{*}}
    for (const Pieza& p : piezas) {
        if (!p.marcador) {
            s += p.texto;
        } else if (esLineasCualesquiera(p)) {
            continue;  // ninguna línea
        } else if (p.texto == "*") {
            if (siguiente == valores.cualquiera.size())
                throw ErrorDeFormato("faltan valores para {{*}}: hay " +
                                     std::to_string(valores.cualquiera.size()));
            s += valores.cualquiera[siguiente++];
        } else {
            const auto valor = valores.porNombre.find(p.texto);
            if (valor == valores.porNombre.end())
                throw ErrorDeFormato("falta el valor de {{" + p.texto + "}}");
            s += valor->second;
        }
    }
    if (const std::optional<Diferencia> d = comparar(piezas, s)) {
        throw ErrorDeFormato("con esos valores, la salida no casa con lo esperado en la línea " +
                             std::to_string(lineaDe(s, d->pos)) + ": " + d->motivo);
    }
    return s;
}

bool esLineasCualesquiera(const Pieza& p) {
    return p.marcador && p.texto == kLineasCualesquiera;
}

std::optional<Diferencia> comparar(const std::vector<Pieza>& esperado, std::string_view salida) {
    Casamiento casamiento(esperado, salida);
    Marcadores marcadores;
    if (casamiento.desde(0, 0, 0, marcadores))
        return std::nullopt;
    return casamiento.masLejos().diferencia;
}

std::size_t lineaDe(std::string_view salida, std::size_t pos) {
    const std::string_view antes = salida.substr(0, std::min(pos, salida.size()));
    return static_cast<std::size_t>(std::count(antes.begin(), antes.end(), '\n')) + 1;
}

std::string visible(std::string_view bytes) {
    std::string r;
    for (const char letra : bytes) {
        const auto c = static_cast<unsigned char>(letra);
        if (c == '\n') {
            r += "\\n\n";
        } else if (c == '\\') {
            r += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            r += static_cast<char>(c);
        } else {
            anadirEscape(r, c);
        }
    }
    return r;
}

std::string legible(std::string_view bytes) {
    std::string r;
    for (const char letra : bytes) {
        const auto c = static_cast<unsigned char>(letra);
        const std::uint32_t alto = c >= 0x80 && c < 0xA0 ? kAltos[c - 0x80U] : 0;
        if (c == '\t' || (c >= 0x20 && c < 0x7F)) {
            r += letra;
        } else if (c >= 0xA0) {
            anadirUtf8(r, c);
        } else if (alto != 0 && alto != kSinCaracter) {
            anadirUtf8(r, alto);
        } else {
            anadirEscape(r, c);
        }
    }
    return r;
}

std::string entradaLegible(const std::optional<std::string>& entrada) {
    if (!entrada)
        return "con la entrada cerrada";
    if (entrada->empty())
        return "sin entrada";
    constexpr std::size_t largo = 60;
    std::string escapada;
    for (const char c : entrada->substr(0, largo))
        escapada += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "con la entrada «" + legible(escapada) + (entrada->size() > largo ? "…»" : "»");
}

std::string finesDeLineaPosix(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\r' || i + 1 >= texto.size() || texto[i + 1] != '\n')
            r += texto[i];
    }
    return r;
}

namespace {

// Unos bytes como cadena de JSON: lo imprimible de ASCII tal cual, salvo " y
// \; lo demás, \u00HH.
std::string cadenaJson(std::string_view bytes) {
    static constexpr char cifras[] = "0123456789abcdef";
    std::string r = "\"";
    for (const char letra : bytes) {
        const auto c = static_cast<unsigned char>(letra);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            r += letra;
        } else {
            r += "\\u00";
            r += cifras[c >> 4U];
            r += cifras[c & 0xFU];
        }
    }
    return r + "\"";
}

}  // namespace

std::string piezasEnJson(const std::vector<Pieza>& piezas) {
    std::string r = "[";
    for (const Pieza& p : piezas) {
        if (r.size() > 1)
            r += ", ";
        if (esLineasCualesquiera(p))
            r += "{\"lineas\": " + cadenaJson(p.texto) + "}";
        else if (p.marcador)
            r += "{\"marcador\": " + cadenaJson(p.texto) +
                 ", \"fichero\": " + std::to_string(p.ambito) + "}";
        else
            r += "{\"texto\": " + cadenaJson(p.texto) + "}";
    }
    return r + "]\n";
}

}  // namespace cuaderno
