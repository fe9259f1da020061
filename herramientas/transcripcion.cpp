// transcripcion: ejecuta un programa del cuaderno en una carpeta temporal
// nueva, con una entrada estándar dada, y compara toda su salida estándar y su
// estado de salida con la transcripción esperada. El uso completo está en
// textoDeUso, y es lo que escribe --ayuda.

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "codificacion.h"
#include "proceso.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* textoDeUso =
    R"(uso: transcripcion [opciones] -- programa [argumentos...]

  --esperado F...        salida estándar esperada: la concatenación de los
                         ficheros dados; sin ella, ninguna salida
  --esperado-error F     salida de error esperada; sin ella solo se exige
                         que no haya informes de los sanitizadores
  --entrada TEXTO        entrada estándar, con los escapes \n, \t, \\ y \xHH
  --entrada-fichero F    entrada estándar, los bytes de F tal cual
  --entrada-aleatoria S:N  N bytes cualesquiera, los bajos de las primeras
                         salidas del mt19937 de semilla S (el estándar fija
                         esa sucesión: los mismos en toda plataforma)
                         (varias entradas se concatenan en el orden dado; sin
                         ninguna, la entrada está vacía: fin de la entrada
                         en la primera lectura)
  --entrada-cerrada      el descriptor 0 cerrado
  --estado N             estado de salida esperado (0 por omisión)
  --senal N              se espera que termine por la señal N
  --fichero F...         copia cada F en la carpeta de trabajo antes
  --comprobar NOMBRE=F...  al terminar, el fichero NOMBRE de la carpeta de
                         trabajo debe contener lo que describe F, byte a
                         byte (un fichero binario)
  --comprobar-texto NOMBRE=F...  igual, para un fichero de texto: en Windows,
                         CR LF vale como fin de línea
  --destino SISTEMA      el sistema para el que se construyó el programa:
                         posix (por omisión) o windows; en windows, CR LF
                         vale como \n en la salida estándar, en la de error
                         y en los ficheros de texto (un CR suelto sigue
                         siendo un byte más)
  --relativo-a CARPETA   las rutas relativas de las demás opciones parten de
                         CARPETA (por omisión, de la carpeta actual)
  --limite S             segundos que puede durar (10 por omisión)
  --salida-llena         la salida estándar va a /dev/full (toda escritura
                         falla); no hay salida que comparar
  --salida-cerrada       el descriptor 1 cerrado; tampoco hay que comparar
  --sin-comparar         no se compara la salida estándar: solo el estado, el
                         tiempo y los informes de los sanitizadores
  --entrada-tras N       la entrada llega por un tubo, y solo cuando la
                         salida ya coincide con los N primeros ficheros
                         esperados: el aviso sale antes de leer, y el
                         programa espera y lee su entrada
  --envoltorio X         antepone la palabra X a la orden (se repite para
                         cada palabra): un emulador o valgrind, por ejemplo
  --diferencias TÍTULO   en lugar del informe, si algo no coincide, escribe en
                         la salida estándar, en UTF-8, TÍTULO y la entrada, y
                         las líneas que difieren, con dos de contexto: con -
                         las esperadas (las direcciones, como {{nombre}}), con
                         + las obtenidas; si todo coincide, nada
  --ayuda                este texto

Las opciones marcadas F... toman una o más palabras, hasta la siguiente que
empiece por --.

Formato de los ficheros esperados: bytes tal cual, salvo los escapes \xHH
(dos cifras hexadecimales), \\ y \{, y los marcadores de dirección:
  {{nombre}}  una dirección: 0x... hexadecimal, 16 cifras hexadecimales en
              mayúsculas sin 0x (como las escribe MSVC), un entero decimal o
              (nil); el mismo nombre, el mismo valor en toda la salida; nombres
              distintos usados en un mismo fichero, valores distintos (entre
              ficheros concatenados no se exige: lo que un tramo libera,
              otro puede reutilizarlo)
  {{*}}       una dirección o un número cualquiera, sin condiciones
Un número decimal puede llevar signo menos (una distancia entre direcciones).
Los ficheros de --comprobar y --comprobar-texto son bytes con los mismos
escapes, sin marcadores.

Sale con 0 si todo coincide; con 1 si no, explicando la diferencia; con 2 si
la orden está mal (una opción desconocida, un valor no válido, un fichero que
no existe), con una línea en la salida de error.
)";

// Un error de la orden: termina con el estado de uso, 2.
struct ErrorDeUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int estadoDeUso = 2;

std::string leerFichero(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        throw ErrorDeUso("no se puede leer " + ruta.string());
    }
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Un número entero, sin nada detrás; si no, un error de uso.
template <typename Entero>
Entero leerNumero(const std::string& texto, const std::string& opcion) {
    Entero n{};
    const char* fin = texto.data() + texto.size();
    auto [resto, error] = std::from_chars(texto.data(), fin, n);
    if (texto.empty() || error != std::errc() || resto != fin) {
        throw ErrorDeUso("valor no válido para " + opcion + ": " + texto);
    }
    return n;
}

int valorHex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Una pieza de lo esperado: bytes literales o un marcador de dirección.
struct Pieza {
    bool marcador;
    std::string texto;  // los bytes, o el nombre del marcador
    int ambito = 0;     // el fichero esperado del que viene
};

// Cómo se lee un texto con escapes: los ficheros esperados llevan marcadores;
// los de --comprobar, no; la entrada de --entrada admite además \n y \t.
enum class Formato { esperado, fichero, entrada };

// Lee el escape que empieza en fuente[i] (una barra) y lo añade a literal;
// devuelve cuántos caracteres ocupa.
std::size_t leerEscape(const std::string& fuente, std::size_t i, Formato formato,
                       std::string& literal) {
    const char s = i + 1 < fuente.size() ? fuente[i + 1] : '\0';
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
    throw ErrorDeUso("escape desconocido: \\" + std::string(1, s));
}

// Decodifica un texto con escapes (y, en lo esperado, marcadores) en piezas.
std::vector<Pieza> decodificar(const std::string& fuente, Formato formato) {
    std::vector<Pieza> piezas;
    std::string literal;
    std::size_t i = 0;
    while (i < fuente.size()) {
        if (fuente[i] == '\\') {
            i += leerEscape(fuente, i, formato, literal);
        } else if (formato == Formato::esperado && fuente.compare(i, 2, "{{") == 0) {
            const std::size_t fin = fuente.find("}}", i + 2);
            if (fin == std::string::npos) {
                throw ErrorDeUso("marcador sin cerrar en lo esperado");
            }
            if (!literal.empty()) {
                piezas.push_back({false, std::exchange(literal, {})});
            }
            piezas.push_back({true, fuente.substr(i + 2, fin - i - 2)});
            i = fin + 2;
        } else {
            literal += fuente[i++];
        }
    }
    if (!literal.empty()) {
        piezas.push_back({false, literal});
    }
    return piezas;
}

std::string unir(const std::vector<Pieza>& piezas) {
    std::string s;
    for (const Pieza& p : piezas)
        s += p.texto;
    return s;
}

// Cifras de un puntero de MSVC: 16 hexadecimales en mayúsculas, sin 0x.
constexpr std::size_t cifrasPunteroMsvc = 16;

bool esHexMayuscula(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Si en pos empieza un puntero con el formato de MSVC: exactamente 16 cifras,
// ni una más.
bool esPunteroMsvc(const std::string& s, std::size_t pos) {
    if (pos + cifrasPunteroMsvc > s.size())
        return false;
    const auto inicio = s.begin() + static_cast<std::ptrdiff_t>(pos);
    const auto fin = inicio + static_cast<std::ptrdiff_t>(cifrasPunteroMsvc);
    return std::all_of(inicio, fin, esHexMayuscula) && (fin == s.end() || valorHex(*fin) < 0);
}

// Longitud de la dirección (o del número con signo) que empieza en pos, o 0
// si no hay ninguna.
std::size_t longitudDireccion(const std::string& s, std::size_t pos) {
    if (s.compare(pos, 5, "(nil)") == 0)
        return 5;
    if (esPunteroMsvc(s, pos))
        return cifrasPunteroMsvc;
    if (s.compare(pos, 2, "0x") == 0 && pos + 2 < s.size() && valorHex(s[pos + 2]) >= 0) {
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

// Dónde deja de coincidir la salida, y por qué.
struct Diferencia {
    std::size_t pos;
    std::string motivo;
};

// Los valores que van tomando los marcadores con nombre.
class Marcadores {
public:
    // Nada si el marcador p puede valer valor; si no, el motivo.
    std::optional<std::string> asignar(const Pieza& p, const std::string& valor) {
        if (p.texto == "*")
            return std::nullopt;
        auto [it, nuevo] = valores_.emplace(p.texto, valor);
        if (!nuevo && it->second != valor) {
            return "{{" + p.texto + "}} vale " + valor + " aquí y " + it->second + " antes";
        }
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

// Compara la salida con las piezas esperadas: nada si coincide.
std::optional<Diferencia> comparar(const std::vector<Pieza>& esperado, const std::string& salida) {
    Marcadores marcadores;
    std::size_t pos = 0;
    for (const Pieza& p : esperado) {
        if (!p.marcador) {
            const auto hasta =
                std::mismatch(p.texto.begin(), p.texto.end(),
                              salida.begin() + static_cast<std::ptrdiff_t>(pos), salida.end());
            pos += static_cast<std::size_t>(hasta.first - p.texto.begin());
            if (hasta.first != p.texto.end())
                return Diferencia{pos, "los bytes difieren"};
            continue;
        }
        const std::size_t n = longitudDireccion(salida, pos);
        if (n == 0)
            return Diferencia{pos, "se esperaba una dirección {{" + p.texto + "}}"};
        if (auto motivo = marcadores.asignar(p, salida.substr(pos, n)))
            return Diferencia{pos, *motivo};
        pos += n;
    }
    if (pos < salida.size())
        return Diferencia{pos, "sobra salida"};
    return std::nullopt;
}

void anadirEscape(std::string& r, unsigned char c) {
    static constexpr const char* cifras = "0123456789ABCDEF";
    r += "\\x";
    r += cifras[c >> 4U];
    r += cifras[c & 15U];
}

// Texto legible de unos bytes: los no imprimibles, como escapes.
std::string visible(const std::string& s) {
    std::string r;
    for (const char letra : s) {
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

// Unos bytes de un programa, legibles en UTF-8: las letras de Windows-1252
// en UTF-8; los de control (salvo el tabulador) y los que la tabla no
// define, como \xHH.
std::string legible(const std::string& s) {
    std::string r;
    for (const char letra : s) {
        const auto c = static_cast<unsigned char>(letra);
        const std::uint32_t alto = c >= 0x80 && c < 0xA0 ? cuaderno::kAltos[c - 0x80U] : 0;
        if (c == '\t' || (c >= 0x20 && c < 0x7F)) {
            r += letra;
        } else if (c >= 0xA0) {
            cuaderno::anadirUtf8(r, c);
        } else if (alto != 0 && alto != cuaderno::kSinCaracter) {
            cuaderno::anadirUtf8(r, alto);
        } else {
            anadirEscape(r, c);
        }
    }
    return r;
}

// Las diferencias línea a línea, para quien edita un programa.

// Una línea esperada: sus piezas sin el \n, y si lo lleva.
struct LineaEsperada {
    std::vector<Pieza> piezas;
    bool conFin = false;
};

// Una línea obtenida: sus bytes sin el \n, y si lo lleva.
struct LineaObtenida {
    std::string texto;
    bool conFin = false;
};

std::vector<LineaEsperada> lineasEsperadas(const std::vector<Pieza>& piezas) {
    std::vector<LineaEsperada> lineas(1);
    for (const Pieza& p : piezas) {
        if (p.marcador) {
            lineas.back().piezas.push_back(p);
            continue;
        }
        std::size_t desde = 0;
        for (std::size_t fin = p.texto.find('\n'); fin != std::string::npos;
             fin = p.texto.find('\n', desde)) {
            if (fin > desde)
                lineas.back().piezas.push_back(
                    {false, p.texto.substr(desde, fin - desde), p.ambito});
            lineas.back().conFin = true;
            lineas.emplace_back();
            desde = fin + 1;
        }
        if (desde < p.texto.size())
            lineas.back().piezas.push_back({false, p.texto.substr(desde), p.ambito});
    }
    // Tras el último \n no empieza ninguna línea.
    if (lineas.back().piezas.empty())
        lineas.pop_back();
    return lineas;
}

std::vector<LineaObtenida> lineasObtenidas(const std::string& s) {
    std::vector<LineaObtenida> lineas;
    std::size_t desde = 0;
    while (desde < s.size()) {
        const std::size_t fin = s.find('\n', desde);
        if (fin == std::string::npos) {
            lineas.push_back({s.substr(desde), false});
            break;
        }
        lineas.push_back({s.substr(desde, fin - desde), true});
        desde = fin + 1;
    }
    return lineas;
}

// Una línea casa con otra como en la comparación entera, salvo que cada
// marcador solo se compara con los de su misma línea.
bool casan(const LineaEsperada& e, const LineaObtenida& o) {
    return e.conFin == o.conFin && !comparar(e.piezas, o.texto).has_value();
}

std::string legible(const LineaEsperada& e) {
    std::string r;
    for (const Pieza& p : e.piezas)
        r += p.marcador ? "{{" + p.texto + "}}" : legible(p.texto);
    return r;
}

enum class Cambio { igual, quitada, nueva };

// Un paso del recorrido de las dos salidas: la línea esperada y la obtenida
// a las que ha llegado, y qué se hace con ellas.
struct Paso {
    Cambio cambio;
    std::size_t esperada;
    std::size_t obtenida;
};

// El recorrido del tramo distinto, entre el principio y el final comunes,
// que casa más líneas sin cambiar su orden.
void alinearTramo(const std::vector<LineaEsperada>& e, const std::vector<LineaObtenida>& o,
                  std::size_t ini, std::size_t finE, std::size_t finO, std::vector<Paso>& pasos) {
    const std::size_t n = finE - ini;
    const std::size_t m = finO - ini;
    // Una edición que escribe sin parar daría una tabla enorme: entonces el
    // tramo se da entero por cambiado.
    constexpr std::size_t maxCeldas = 4'000'000;
    if (m > 0 && n >= maxCeldas / m) {
        for (std::size_t k = 0; k < n; ++k)
            pasos.push_back({Cambio::quitada, ini + k, ini});
        for (std::size_t k = 0; k < m; ++k)
            pasos.push_back({Cambio::nueva, finE, ini + k});
        return;
    }
    // En [i][j], cuántas líneas casan como mucho entre las esperadas y las
    // obtenidas que quedan tras saltar i y j del tramo.
    std::vector<std::vector<std::size_t>> comun(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            comun[i][j] = casan(e[ini + i], o[ini + j])
                              ? comun[i + 1][j + 1] + 1
                              : std::max(comun[i + 1][j], comun[i][j + 1]);
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && casan(e[ini + i], o[ini + j]) &&
            comun[i][j] == comun[i + 1][j + 1] + 1) {
            pasos.push_back({Cambio::igual, ini + i++, ini + j++});
        } else if (i < n && (j == m || comun[i + 1][j] >= comun[i][j + 1])) {
            pasos.push_back({Cambio::quitada, ini + i++, ini + j});
        } else {
            pasos.push_back({Cambio::nueva, ini + i, ini + j++});
        }
    }
}

// El recorrido entero: el principio y el final comunes, que son casi todo,
// y entre ellos, el tramo distinto.
std::vector<Paso> alinear(const std::vector<LineaEsperada>& e,
                          const std::vector<LineaObtenida>& o) {
    std::size_t ini = 0;
    while (ini < e.size() && ini < o.size() && casan(e[ini], o[ini]))
        ++ini;
    std::size_t finE = e.size();
    std::size_t finO = o.size();
    while (finE > ini && finO > ini && casan(e[finE - 1], o[finO - 1])) {
        --finE;
        --finO;
    }
    std::vector<Paso> pasos;
    for (std::size_t k = 0; k < ini; ++k)
        pasos.push_back({Cambio::igual, k, k});
    alinearTramo(e, o, ini, finE, finO, pasos);
    for (std::size_t k = 0; finE + k < e.size(); ++k)
        pasos.push_back({Cambio::igual, finE + k, finO + k});
    return pasos;
}

// Si el primer paso de un tramo de cambios y un paso igual dicen la misma
// línea, del lado del cambio.
bool mismaLinea(const Paso& cambio, const Paso& igual, const std::vector<LineaEsperada>& e,
                const std::vector<LineaObtenida>& o) {
    if (cambio.cambio == Cambio::nueva) {
        const LineaObtenida& a = o[cambio.obtenida];
        const LineaObtenida& b = o[igual.obtenida];
        return a.conFin == b.conFin && a.texto == b.texto;
    }
    const LineaEsperada& a = e[cambio.esperada];
    const LineaEsperada& b = e[igual.esperada];
    return a.conFin == b.conFin && std::equal(a.piezas.begin(), a.piezas.end(), b.piezas.begin(),
                                              b.piezas.end(), [](const Pieza& x, const Pieza& y) {
                                                  return x.marcador == y.marcador &&
                                                         x.texto == y.texto;
                                              });
}

// Un tramo de líneas añadidas (o quitadas) puede casar igual de bien más
// abajo cuando su primera línea es la que le sigue: "A, vacía" insertado
// tras una vacía es también "vacía, A" insertado antes de ella. Se baja cada
// tramo cuanto se pueda, para que dos cambios iguales se vean iguales.
void bajarTramos(std::vector<Paso>& pasos, const std::vector<LineaEsperada>& e,
                 const std::vector<LineaObtenida>& o) {
    std::size_t k = 0;
    while (k < pasos.size()) {
        if (pasos[k].cambio == Cambio::igual) {
            ++k;
            continue;
        }
        std::size_t fin = k;
        while (fin < pasos.size() && pasos[fin].cambio == pasos[k].cambio)
            ++fin;
        while (fin < pasos.size() && pasos[fin].cambio == Cambio::igual &&
               mismaLinea(pasos[k], pasos[fin], e, o)) {
            // El paso igual casa ahora la primera línea del tramo, y el tramo
            // sigue una línea más abajo.
            const Paso primero = pasos[k];
            std::copy_backward(pasos.begin() + static_cast<std::ptrdiff_t>(k),
                               pasos.begin() + static_cast<std::ptrdiff_t>(fin),
                               pasos.begin() + static_cast<std::ptrdiff_t>(fin + 1));
            for (std::size_t q = k + 1; q <= fin; ++q) {
                ++pasos[q].esperada;
                ++pasos[q].obtenida;
            }
            pasos[k] = {Cambio::igual, primero.esperada, primero.obtenida};
            ++k;
            ++fin;
        }
        k = fin;
    }
}

// Los pasos que se muestran: los cambios y dos líneas de contexto a cada lado.
std::vector<bool> pasosVisibles(const std::vector<Paso>& pasos) {
    constexpr std::size_t contexto = 2;
    std::vector<bool> visibles(pasos.size(), false);
    for (std::size_t k = 0; k < pasos.size(); ++k) {
        if (pasos[k].cambio == Cambio::igual)
            continue;
        const std::size_t desde = k < contexto ? 0 : k - contexto;
        const std::size_t hasta = std::min(pasos.size(), k + contexto + 1);
        std::fill(visibles.begin() + static_cast<std::ptrdiff_t>(desde),
                  visibles.begin() + static_cast<std::ptrdiff_t>(hasta), true);
    }
    return visibles;
}

// Escribe las líneas que difieren, con su contexto; false si no hay ninguna.
bool escribirLineas(std::ostream& os, const std::vector<LineaEsperada>& e,
                    const std::vector<LineaObtenida>& o) {
    std::vector<Paso> pasos = alinear(e, o);
    bajarTramos(pasos, e, o);
    const std::vector<bool> visibles = pasosVisibles(pasos);
    // Lo bastante para ver qué pasa, aunque la edición escriba sin parar.
    constexpr std::ptrdiff_t maxLineas = 400;
    std::ptrdiff_t quedan = maxLineas;
    bool alguna = false;
    for (std::size_t k = 0; k < pasos.size(); ++k) {
        if (!visibles[k])
            continue;
        if (quedan-- == 0) {
            os << "(y "
               << std::count(visibles.begin() + static_cast<std::ptrdiff_t>(k), visibles.end(),
                             true)
               << " líneas más)\n";
            break;
        }
        const Paso& p = pasos[k];
        if (k == 0 || !visibles[k - 1]) {
            os << "@@ línea " << p.esperada + 1 << " del cuaderno, " << p.obtenida + 1
               << " de ahora @@\n";
        }
        alguna = alguna || p.cambio != Cambio::igual;
        const bool esperada = p.cambio == Cambio::quitada;
        const bool conFin = esperada ? e[p.esperada].conFin : o[p.obtenida].conFin;
        const std::string texto = esperada ? legible(e[p.esperada]) : legible(o[p.obtenida].texto);
        std::string marca = p.cambio == Cambio::igual ? "  " : esperada ? "- " : "+ ";
        // Una línea vacía, sin blancos tras su marca.
        if (texto.empty())
            marca.erase(marca.find_last_not_of(' ') + 1);
        os << marca << texto << "\n";
        if (!conFin)
            os << "\\ sin fin de línea\n";
    }
    return alguna;
}

// El número de la línea de la salida en que está el byte pos.
std::ptrdiff_t lineaDe(const std::string& salida, std::size_t pos) {
    const auto antes = salida.begin() + static_cast<std::ptrdiff_t>(std::min(pos, salida.size()));
    return std::count(salida.begin(), antes, '\n') + 1;
}

// Las diferencias de una salida con lo esperado. Si línea a línea todo casa,
// lo que falla es un marcador entre líneas distintas: se dice cuál.
void escribirDiferencias(std::ostream& os, const std::vector<Pieza>& esperado,
                         const std::string& salida, const Diferencia& d) {
    if (escribirLineas(os, lineasEsperadas(esperado), lineasObtenidas(salida)))
        return;
    os << "línea " << lineaDe(salida, d.pos) << ": " << d.motivo << "\n";
}

void informarDiferencia(const std::string& que, const std::string& esperadoFuente,
                        const std::string& salida, const Diferencia& d) {
    const auto linea = lineaDe(salida, d.pos);
    std::size_t inicio = d.pos == 0 ? std::string::npos : salida.rfind('\n', d.pos - 1);
    inicio = inicio == std::string::npos ? 0 : inicio + 1;
    std::cerr << "transcripcion: " << que << " no coincide en la línea " << linea << ", byte "
              << d.pos << ": " << d.motivo << "\n"
              << "--- línea obtenida, desde su comienzo:\n"
              << visible(salida.substr(inicio, d.pos - inicio + 60)) << "\n"
              << "=== esperado (formato de los ficheros esperados) ===\n"
              << esperadoFuente << "\n"
              << "=== obtenido ===\n"
              << visible(salida) << "\n";
}

// Adónde van los avisos de las comprobaciones: a la salida de error, con el
// nombre del comparador delante; o, con --diferencias, a un texto legible que
// solo se escribe si algo no coincide.
class Informe {
public:
    explicit Informe(bool legible) : legible_(legible) {}

    std::ostream& aviso() {
        if (legible_)
            return texto_;
        return std::cerr << "transcripcion: ";
    }

    void diferencia(const std::string& que, const std::string& fuente,
                    const std::vector<Pieza>& esperado, const std::string& salida,
                    const Diferencia& d) {
        if (!legible_) {
            informarDiferencia(que, fuente, salida, d);
            return;
        }
        texto_ << "En " << que << ":\n";
        escribirDiferencias(texto_, esperado, salida, d);
    }

    void errorDelPrograma(const std::string& error) {
        if (!legible_) {
            std::cerr << "=== salida de error del programa ===\n" << error;
            return;
        }
        texto_ << "Salida de error del programa:\n";
        for (const LineaObtenida& l : lineasObtenidas(error))
            texto_ << "  " << legible(l.texto) << "\n";
    }

    // Con --diferencias, el título y lo escrito, si hay algo.
    void publicar(const std::string& titulo, const std::string& entrada) {
        if (!legible_ || texto_.str().empty())
            return;
        std::cout << "== " << titulo << ", " << entrada << " ==\n" << texto_.str();
    }

private:
    bool legible_;
    std::ostringstream texto_;
};

// La entrada, para el título de las diferencias: sus bytes con los escapes
// de --entrada, y cortada si es larga.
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

// N bytes del mt19937 de semilla S ("S:N"). Se toma el byte bajo de cada
// número, sin distribuciones, cuyo resultado no está fijado.
std::string bytesAleatorios(const std::string& semillaYLargo) {
    const std::size_t dos = semillaYLargo.find(':');
    if (dos == std::string::npos)
        throw ErrorDeUso("--entrada-aleatoria espera SEMILLA:BYTES: " + semillaYLargo);
    std::mt19937 generador(
        leerNumero<std::mt19937::result_type>(semillaYLargo.substr(0, dos), "--entrada-aleatoria"));
    std::string bytes(leerNumero<std::size_t>(semillaYLargo.substr(dos + 1), "--entrada-aleatoria"),
                      '\0');
    for (char& b : bytes)
        b = static_cast<char>(generador() & 0xFFU);
    return bytes;
}

enum class ClaseDeEntrada { texto, fichero, aleatoria };

// Un fichero que se mira al terminar: su nombre, lo que describe lo esperado
// y si es de texto (en Windows, con CR LF).
struct Comprobacion {
    std::string nombre;
    std::string esperado;
    bool texto;
};

struct Opciones {
    std::vector<std::string> esperado;
    std::string esperadoError;
    std::vector<std::pair<ClaseDeEntrada, std::string>> entradas;  // en su orden
    bool entradaCerrada = false;
    int estado = 0;
    int senal = 0;
    std::vector<std::string> ficheros;
    std::vector<Comprobacion> comprobar;
    bool windows = false;  // CR LF vale como fin de línea
    fs::path relativoA;
    int limite = 10;
    cuaderno::Salida salida = cuaderno::Salida::tubo;
    bool comparar = true;
    std::size_t entradaTras = 0;  // ficheros esperados antes de la entrada
    std::vector<std::string> envoltorio;
    std::optional<std::string> diferencias;  // el título, con --diferencias
    std::vector<std::string> orden;
    bool ayuda = false;
};

// Recorre las palabras de la orden de una en una.
class Lector {
public:
    Lector(int argc, char** argv) : palabras_(argv + 1, argv + argc) {}
    bool quedan() const { return i_ < palabras_.size(); }
    std::string siguiente() { return palabras_[i_++]; }
    std::string valor(const std::string& opcion) {
        if (!quedan())
            throw ErrorDeUso("falta el valor de " + opcion);
        return siguiente();
    }
    // Una o más palabras, hasta la siguiente opción.
    std::vector<std::string> valores(const std::string& opcion) {
        std::vector<std::string> v{valor(opcion)};
        while (quedan() && palabras_[i_].rfind("--", 0) != 0)
            v.push_back(siguiente());
        return v;
    }

private:
    std::vector<std::string> palabras_;
    std::size_t i_ = 0;
};

using Accion = std::function<void(Opciones&, Lector&)>;

void leerComprobaciones(Opciones& o, Lector& l, bool texto) {
    const std::string opcion = texto ? "--comprobar-texto" : "--comprobar";
    for (const std::string& c : l.valores(opcion)) {
        const std::size_t igual = c.find('=');
        if (igual == std::string::npos) {
            std::string motivo = opcion;
            motivo += " espera NOMBRE=FICHERO: ";
            throw ErrorDeUso(motivo += c);
        }
        o.comprobar.push_back({c.substr(0, igual), c.substr(igual + 1), texto});
    }
}

// Qué hace cada opción con lo que le sigue.
const std::map<std::string, Accion>& acciones() {
    static const std::map<std::string, Accion> tabla = {
        {"--esperado",
         [](Opciones& o, Lector& l) {
             for (std::string& f : l.valores("--esperado"))
                 o.esperado.push_back(std::move(f));
         }},
        {"--esperado-error",
         [](Opciones& o, Lector& l) { o.esperadoError = l.valor("--esperado-error"); }},
        {"--entrada",
         [](Opciones& o, Lector& l) {
             o.entradas.emplace_back(ClaseDeEntrada::texto, l.valor("--entrada"));
         }},
        {"--entrada-fichero",
         [](Opciones& o, Lector& l) {
             o.entradas.emplace_back(ClaseDeEntrada::fichero, l.valor("--entrada-fichero"));
         }},
        {"--entrada-aleatoria",
         [](Opciones& o, Lector& l) {
             o.entradas.emplace_back(ClaseDeEntrada::aleatoria, l.valor("--entrada-aleatoria"));
         }},
        {"--entrada-cerrada", [](Opciones& o, Lector&) { o.entradaCerrada = true; }},
        {"--estado",
         [](Opciones& o, Lector& l) {
             o.estado = leerNumero<int>(l.valor("--estado"), "--estado");
         }},
        {"--senal",
         [](Opciones& o, Lector& l) { o.senal = leerNumero<int>(l.valor("--senal"), "--senal"); }},
        {"--fichero",
         [](Opciones& o, Lector& l) {
             for (std::string& f : l.valores("--fichero"))
                 o.ficheros.push_back(std::move(f));
         }},
        {"--comprobar", [](Opciones& o, Lector& l) { leerComprobaciones(o, l, false); }},
        {"--comprobar-texto", [](Opciones& o, Lector& l) { leerComprobaciones(o, l, true); }},
        {"--destino",
         [](Opciones& o, Lector& l) {
             const std::string sistema = l.valor("--destino");
             if (sistema != "posix" && sistema != "windows")
                 throw ErrorDeUso("valor no válido para --destino: " + sistema);
             o.windows = sistema == "windows";
         }},
        {"--relativo-a", [](Opciones& o, Lector& l) { o.relativoA = l.valor("--relativo-a"); }},
        {"--limite",
         [](Opciones& o, Lector& l) {
             o.limite = leerNumero<int>(l.valor("--limite"), "--limite");
         }},
        {"--salida-llena",
         [](Opciones& o, Lector&) {
             o.salida = cuaderno::Salida::llena;
             o.comparar = false;
         }},
        {"--salida-cerrada",
         [](Opciones& o, Lector&) {
             o.salida = cuaderno::Salida::cerrada;
             o.comparar = false;
         }},
        {"--sin-comparar", [](Opciones& o, Lector&) { o.comparar = false; }},
        {"--entrada-tras",
         [](Opciones& o, Lector& l) {
             o.entradaTras = leerNumero<std::size_t>(l.valor("--entrada-tras"), "--entrada-tras");
         }},
        {"--envoltorio",
         [](Opciones& o, Lector& l) { o.envoltorio.push_back(l.valor("--envoltorio")); }},
        {"--diferencias", [](Opciones& o, Lector& l) { o.diferencias = l.valor("--diferencias"); }},
        {"--ayuda", [](Opciones& o, Lector&) { o.ayuda = true; }},
    };
    return tabla;
}

Opciones leerOpciones(int argc, char** argv) {
    Opciones o;
    Lector lector(argc, argv);
    while (lector.quedan()) {
        const std::string palabra = lector.siguiente();
        if (palabra == "--") {
            while (lector.quedan())
                o.orden.push_back(lector.siguiente());
            break;
        }
        const auto accion = acciones().find(palabra);
        if (accion == acciones().end())
            throw ErrorDeUso("opción desconocida: " + palabra);
        accion->second(o, lector);
    }
    if (o.ayuda)
        return o;
    if (o.orden.empty())
        throw ErrorDeUso("falta la orden: transcripcion [opciones] -- programa [argumentos...]");
    if (o.entradaTras > 0 && (o.entradaTras > o.esperado.size() || o.entradaCerrada))
        throw ErrorDeUso("--entrada-tras N necesita N ficheros esperados y una entrada");
    if (o.limite <= 0)
        throw ErrorDeUso("valor no válido para --limite: " + std::to_string(o.limite));
    // El programa se ejecuta en otra carpeta: una ruta relativa dejaría de valer.
    if (o.orden[0].find('/') != std::string::npos) {
        o.orden[0] = fs::absolute(o.orden[0]).string();
    }
    return o;
}

// La carpeta de trabajo del programa: nueva, y borrada se salga por donde se
// salga.
class CarpetaTemporal {
public:
    CarpetaTemporal() {
        std::string plantilla = (fs::temp_directory_path() / "transcripcion-XXXXXX").string();
        if (mkdtemp(plantilla.data()) == nullptr)
            throw std::runtime_error("no se puede crear la carpeta temporal");
        ruta_ = plantilla;
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
    ~CarpetaTemporal() {
        std::error_code ignorado;
        fs::remove_all(ruta_, ignorado);
    }
    const fs::path& ruta() const { return ruta_; }

private:
    fs::path ruta_;
};

// El texto que escribió un programa de Windows, con cada CR LF (el \n de
// sus flujos de texto) vuelto \n; un CR suelto se queda. Con CR CR LF queda
// CR LF: el programa escribió "\r\n".
std::string finesDeLineaPosix(const std::string& texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\r' || i + 1 >= texto.size() || texto[i + 1] != '\n')
            r += texto[i];
    }
    return r;
}

// Un fichero de lo esperado, ya leído y decodificado: su texto, para el
// informe, y sus piezas.
struct Descrito {
    std::string fuente;
    std::vector<Pieza> piezas;
};

Descrito leerDescrito(const fs::path& ruta, Formato formato) {
    Descrito d{leerFichero(ruta), {}};
    d.piezas = decodificar(d.fuente, formato);
    return d;
}

// Lo esperado en la salida estándar, ya leído.
struct Esperado {
    std::string fuente;        // el texto de los ficheros, para el informe
    std::vector<Pieza> todo;   // todas las piezas
    std::vector<Pieza> antes;  // las que deben salir antes de la entrada
};

Esperado leerEsperado(const Opciones& o) {
    Esperado e;
    for (std::size_t i = 0; i < o.esperado.size(); ++i) {
        Descrito d = leerDescrito(o.relativoA / o.esperado[i], Formato::esperado);
        e.fuente += d.fuente;
        for (Pieza& p : d.piezas) {
            p.ambito = static_cast<int>(i);
            if (i < o.entradaTras)
                e.antes.push_back(p);
            e.todo.push_back(std::move(p));
        }
    }
    return e;
}

std::optional<std::string> leerEntrada(const Opciones& o) {
    if (o.entradaCerrada)
        return std::nullopt;
    std::string bytes;
    for (const auto& [clase, valor] : o.entradas) {
        switch (clase) {
            case ClaseDeEntrada::texto:
                bytes += unir(decodificar(valor, Formato::entrada));
                break;
            case ClaseDeEntrada::fichero:
                bytes += leerFichero(o.relativoA / valor);
                break;
            case ClaseDeEntrada::aleatoria:
                bytes += bytesAleatorios(valor);
                break;
        }
    }
    return bytes;
}

void copiarFicheros(const Opciones& o, const fs::path& carpeta) {
    for (const std::string& f : o.ficheros) {
        const fs::path origen = o.relativoA / f;
        if (!fs::is_regular_file(origen))
            throw ErrorDeUso("no existe el fichero " + origen.string());
        fs::copy_file(origen, carpeta / origen.filename());
    }
}

bool hayInformeDeSanitizador(const std::string& error) {
    for (const char* marca : {"Sanitizer", "runtime error:", "SUMMARY: "}) {
        if (error.find(marca) != std::string::npos)
            return true;
    }
    return false;
}

// Cada comprobación informa de lo que falle y dice si todo fue bien.

bool comprobarEntradaTras(const Opciones& o, const cuaderno::ResultadoProceso& r,
                          Informe& informe) {
    if (o.entradaTras == 0)
        return true;
    if (!r.entradaEntregada) {
        informe.aviso()
            << "la salida no llegó a coincidir con los " << o.entradaTras
            << " primeros ficheros esperados mientras el programa esperaba su entrada\n";
        return false;
    }
    if (r.entradaSinLeer > 0) {
        informe.aviso() << "el programa terminó sin leer su entrada (" << r.entradaSinLeer
                        << " bytes)\n";
        return false;
    }
    return true;
}

bool comprobarFinal(const Opciones& o, const cuaderno::ResultadoProceso& r, Informe& informe) {
    if (r.agotado) {
        informe.aviso() << "el programa no terminó en " << o.limite << " s\n";
        return false;
    }
    if (r.senal == o.senal && (o.senal != 0 || r.estado == o.estado))
        return true;
    std::ostream& os = informe.aviso() << "se esperaba ";
    if (o.senal != 0) {
        os << "la señal " << o.senal;
    } else {
        os << "el estado " << o.estado;
    }
    os << " y terminó ";
    if (r.senal != 0) {
        os << "por la señal " << r.senal << " (" << strsignal(r.senal) << ")\n";
    } else {
        os << "con el estado " << r.estado << "\n";
    }
    return false;
}

bool comprobarError(const Opciones& o, const Descrito& esperado,
                    const cuaderno::ResultadoProceso& r, Informe& informe) {
    if (o.esperadoError.empty()) {
        if (!hayInformeDeSanitizador(r.error))
            return true;
        informe.aviso() << "informe de un sanitizador:\n" << r.error;
        return false;
    }
    if (auto d = comparar(esperado.piezas, r.error)) {
        informe.diferencia("la salida de error", esperado.fuente, esperado.piezas, r.error, *d);
        return false;
    }
    return true;
}

bool comprobarFicheros(const Opciones& o, const std::vector<Descrito>& descritos,
                       const fs::path& carpeta, Informe& informe) {
    bool bien = true;
    for (std::size_t i = 0; i < o.comprobar.size(); ++i) {
        const std::string& nombre = o.comprobar[i].nombre;
        const Descrito& esperado = descritos[i];
        const fs::path obtenido = carpeta / nombre;
        if (!fs::exists(obtenido)) {
            informe.aviso() << "no existe el fichero " << nombre << "\n";
            bien = false;
            continue;
        }
        std::string contenido = leerFichero(obtenido);
        if (o.windows && o.comprobar[i].texto)
            contenido = finesDeLineaPosix(contenido);
        if (auto d = comparar(esperado.piezas, contenido)) {
            informe.diferencia("el fichero " + nombre, esperado.fuente, esperado.piezas, contenido,
                               *d);
            bien = false;
        }
    }
    return bien;
}

// Ejecuta la orden y comprueba todo; true si todo coincide.
bool transcribir(const Opciones& o) {
    // Todo lo esperado se lee y se decodifica antes: un fichero que falta, o
    // mal escrito, es un error de la orden, no del programa.
    const Esperado esperado = leerEsperado(o);
    const Descrito esperadoError =
        o.esperadoError.empty() ? Descrito{}
                                : leerDescrito(o.relativoA / o.esperadoError, Formato::esperado);
    std::vector<Descrito> comprobados;
    for (const Comprobacion& c : o.comprobar)
        comprobados.push_back(leerDescrito(o.relativoA / c.esperado, Formato::fichero));
    const CarpetaTemporal carpeta;
    copiarFicheros(o, carpeta.ruta());

    cuaderno::Orden orden;
    orden.argumentos = o.envoltorio;
    orden.argumentos.insert(orden.argumentos.end(), o.orden.begin(), o.orden.end());
    orden.carpeta = carpeta.ruta().string();
    orden.limiteSegundos = o.limite;
    orden.salida = o.salida;
    orden.entrada = leerEntrada(o);
    if (o.entradaTras > 0) {
        orden.entregarEntradaCuando = [&esperado, &o](const std::string& salida) {
            return !comparar(esperado.antes, o.windows ? finesDeLineaPosix(salida) : salida)
                        .has_value();
        };
    }
    cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
    if (o.windows) {
        r.salida = finesDeLineaPosix(r.salida);
        r.error = finesDeLineaPosix(r.error);
    }

    // Todas las comprobaciones, aunque falle una: el informe las da juntas.
    Informe informe(o.diferencias.has_value());
    bool bien = true;
    if (o.comparar) {
        if (auto d = comparar(esperado.todo, r.salida)) {
            informe.diferencia("la salida estándar", esperado.fuente, esperado.todo, r.salida, *d);
            bien = false;
        }
    }
    bien = comprobarEntradaTras(o, r, informe) && bien;
    bien = comprobarFinal(o, r, informe) && bien;
    bien = comprobarError(o, esperadoError, r, informe) && bien;
    bien = comprobarFicheros(o, comprobados, carpeta.ruta(), informe) && bien;
    if (!bien && !r.error.empty() && o.esperadoError.empty())
        informe.errorDelPrograma(r.error);
    if (o.diferencias)
        informe.publicar(*o.diferencias, entradaLegible(orden.entrada));
    return bien;
}

}  // namespace

int main(int argc, char** argv) {
    // Si CI nos deja sin entrada estándar, los tubos no deben ocupar 0, 1 o 2;
    // y una salida de error sin lector no debe matar al comparador.
    cuaderno::ocuparDescriptoresEstandarCerrados();
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const Opciones o = leerOpciones(argc, argv);
        if (o.ayuda) {
            std::cout << textoDeUso;
            return 0;
        }
        return transcribir(o) ? 0 : 1;
    } catch (const ErrorDeUso& e) {
        std::cerr << "transcripcion: " << e.what() << "\n";
        return estadoDeUso;
    } catch (const std::exception& e) {
        std::cerr << "transcripcion: " << e.what() << "\n";
        return 1;
    }
}
