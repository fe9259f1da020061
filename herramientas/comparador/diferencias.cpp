// Las diferencias línea a línea, para quien cambia un programa y quiere ver
// qué escribe ahora de otra forma.
#include <algorithm>
#include <sstream>

#include "comparacion.h"

namespace cuaderno {

namespace {

// Una línea esperada: sus piezas sin el \n, y si lo lleva.
struct LineaEsperada {
    std::vector<Pieza> piezas;
    bool conFin = false;
};

// Una línea obtenida: sus bytes sin el \n, y si lo lleva.
struct LineaObtenida {
    std::string_view texto;
    bool conFin = false;
};

// Las líneas de lo esperado. Una línea puede empezar en un fichero y acabar
// en el siguiente: solo el \n la termina.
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

std::vector<LineaObtenida> lineasObtenidas(std::string_view s) {
    std::vector<LineaObtenida> lineas;
    std::size_t desde = 0;
    while (desde < s.size()) {
        const std::size_t fin = s.find('\n', desde);
        if (fin == std::string_view::npos) {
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

std::string legibleEsperada(const LineaEsperada& e) {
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
    // Un programa que escribe sin parar daría una tabla enorme: entonces el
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
    // Lo bastante para ver qué pasa, aunque el programa escriba sin parar.
    constexpr std::ptrdiff_t maxLineas = 400;
    std::ptrdiff_t quedan = maxLineas;
    bool alguna = false;
    for (std::size_t k = 0; k < pasos.size(); ++k) {
        if (!visibles[k])
            continue;
        if (quedan-- == 0) {
            const auto mas =
                std::count(visibles.begin() + static_cast<std::ptrdiff_t>(k), visibles.end(), true);
            os << "(y " << mas << (mas == 1 ? " línea más)\n" : " líneas más)\n");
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
        const std::string texto =
            esperada ? legibleEsperada(e[p.esperada]) : legible(o[p.obtenida].texto);
        std::string marca = p.cambio == Cambio::igual ? "  " : esperada ? "- " : "+ ";
        // Una línea vacía, sin blancos tras su marca.
        if (texto.empty())
            marca.erase(marca.find_last_not_of(' ') + 1);
        os << marca << texto << "\n";
        if (!conFin)
            os << "\\ sin salto de línea\n";
    }
    return alguna;
}

}  // namespace

std::string diferenciasPorLineas(const std::vector<Pieza>& esperado, std::string_view salida,
                                 const Diferencia& d) {
    std::ostringstream os;
    // Con {{...}}, una línea de la salida que el caso salta no es una línea
    // de más: se dice dónde se atascó la comparación, qué línea se esperaba
    // y cuál había.
    if (std::any_of(esperado.begin(), esperado.end(), esLineasCualesquiera)) {
        os << "línea " << lineaDe(salida, d.pos) << ": " << d.motivo << "\n";
        if (!d.esperada.empty())
            os << "- " << legible(d.esperada) << "\n";
        const std::size_t comienzo = salida.rfind('\n', d.pos == 0 ? 0 : d.pos - 1);
        const std::size_t desde =
            comienzo == std::string_view::npos || d.pos == 0 ? 0 : comienzo + 1;
        const std::string_view linea = salida.substr(desde, salida.find('\n', desde) - desde);
        if (desde < salida.size())
            os << "+ " << legible(linea) << "\n";
        return os.str();
    }
    if (!escribirLineas(os, lineasEsperadas(esperado), lineasObtenidas(salida)))
        os << "línea " << lineaDe(salida, d.pos) << ": " << d.motivo << "\n";
    return os.str();
}

}  // namespace cuaderno
