// El núcleo del comparador, desde una sola tabla: unos ficheros esperados
// (su texto, con escapes y marcadores), una salida, y el veredicto: que
// coinciden, dónde y por qué no, o que lo esperado está mal escrito; y, si se
// da, el texto de --diferencias.
#include "comparacion.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Caso {
    const char* nombre;
    std::vector<std::string> esperados;  // uno por fichero: un ámbito cada uno
    std::string salida;
    // "=" si coinciden; "byte N: motivo" si no; "error: mensaje" si lo
    // esperado está mal escrito.
    std::string veredicto;
    std::optional<std::string> diferencias = std::nullopt;
};

const Caso kCasos[] = {
    {"bytes iguales", {"Excepci\\xF3n uno\n"}, "Excepci\xF3n uno\n", "="},
    {"escapes de barra y llave", {"a\\\\b \\{{x}}\n"}, "a\\b {{x}}\n", "="},
    {"un byte distinto",
     {"Excepci\\xF3n\n"},
     "Excepcion\n",
     "byte 7: los bytes difieren",
     "@@ línea 1 del cuaderno, 1 de ahora @@\n- Excepción\n+ Excepcion\n"},
    {"sobra salida", {"a\n"}, "a\nb", "byte 2: sobra salida"},
    {"falta salida", {"a\nb\n"}, "a\n", "byte 2: los bytes difieren"},
    {"marcadores iguales y distintos", {"{{a}} {{a}} {{b}} {{*}}"}, "0x10 0x10 0x20 0x10", "="},
    {"mismo nombre, otro valor",
     {"{{a}} {{a}}"},
     "0x10 0x18",
     "byte 5: {{a}} vale 0x18 aquí y 0x10 antes"},
    {"nombres distintos, mismo valor",
     {"{{a}} {{b}}"},
     "0x10 0x10",
     "byte 5: {{b}} y {{a}} deberían ser distintas y valen 0x10"},
    {"en otro fichero, nombres distintos pueden coincidir", {"{{a}}\n", "{{b}}\n"}, "1\n1\n", "="},
    {"en otro fichero, un mismo nombre sigue valiendo lo mismo",
     {"{{a}}\n", "{{a}}\n"},
     "1\n2\n",
     "byte 2: {{a}} vale 2 aquí y 1 antes",
     "línea 2: {{a}} vale 2 aquí y 1 antes\n"},
    {"(nil) y un número con signo", {"{{p}} {{d}}"}, "(nil) -12", "="},
    {"no hay dirección", {"{{p}}"}, "x", "byte 0: se esperaba una dirección {{p}}"},
    {"puntero de MSVC al final de la salida", {"{{p}}"}, "0000007FFD10A0B0", "="},
    {"puntero de MSVC en medio", {"{{p}} {{q}}\n"}, "0000007FFD10A0B0 0000007FFD10A0C8\n", "="},
    {"puntero de MSVC de 17 cifras", {"{{p}}"}, "00000007FFD10A0B0", "byte 8: sobra salida"},
    {"una línea partida entre dos ficheros",
     {"Excep", "ci\\xF3n\n"},
     "Excepcion\n",
     "byte 7: los bytes difieren",
     "@@ línea 1 del cuaderno, 1 de ahora @@\n- Excepción\n+ Excepcion\n"},
    {"bytes no imprimibles, legibles",
     {"\\x80\n"},
     "\x80\x01\x81\t\n",
     "byte 1: los bytes difieren",
     "@@ línea 1 del cuaderno, 1 de ahora @@\n- €\n+ €\\x01\\x81\t\n"},
    {"sin salto de línea al final",
     {"a\n"},
     "a",
     "byte 1: los bytes difieren",
     "@@ línea 1 del cuaderno, 1 de ahora @@\n- a\n+ a\n\\ sin salto de línea\n"},
    {"marcador en las diferencias",
     {"{{a}} x\n"},
     "0x10 y\n",
     "byte 5: los bytes difieren",
     "@@ línea 1 del cuaderno, 1 de ahora @@\n- {{a}} x\n+ 0x10 y\n"},
    {"escape desconocido", {"a\\q"}, "", "error: escape desconocido: \\q"},
    {"barra al final", {"a\\"}, "", "error: escape sin terminar: \\ al final"},
    {"\\x con una sola cifra", {"\\x4"}, "", "error: escape desconocido: \\x"},
    {"\\n no es un escape de lo esperado", {"\\n"}, "", "error: escape desconocido: \\n"},
    {"marcador sin cerrar", {"{{a"}, "", "error: marcador sin cerrar en lo esperado"},
    {"marcador sin nombre", {"{{}}"}, "0x10", "error: marcador sin nombre en lo esperado: {{}}"},
    // {{...}}: un tramo de la salida, sin mirar las líneas de alrededor.
    {"un tramo entre líneas cualesquiera", {"{{...}}\nb\nc\n{{...}}\n"}, "a\nb\nc\nd\n", "="},
    {"{{...}} puede no saltar nada", {"{{...}}\nb\n{{...}}"}, "b\n", "="},
    {"el tramo, al final de la salida", {"{{...}}\nc\n"}, "a\nb\nc\n", "="},
    {"el tramo ha de ir seguido: otra línea en medio no vale",
     {"{{...}}\nb\nc\n{{...}}\n"},
     "b\nx\nc\n",
     "byte 2: los bytes difieren",
     "línea 2: los bytes difieren\n- c\n+ x\n"},
    {"el tramo casa líneas enteras, no el final de una",
     {"{{...}}\npos. 18\n{{...}}\n"},
     "en pos. 18\n",
     "byte 0: los bytes difieren"},
    {"ni el comienzo de una",
     {"{{...}}\npos. 1\n{{...}}\n"},
     "pos. 18\n",
     "byte 6: los bytes difieren"},
    {"sin el tramo, el fallo que llega más lejos",
     {"{{...}}\nCaso 2: pos. 18\n{{...}}\n"},
     "Caso 1: pos. 10\nCaso 2: pos. 6\n",
     "byte 29: los bytes difieren",
     "línea 2: los bytes difieren\n- Caso 2: pos. 18\n+ Caso 2: pos. 6\n"},
    {"los marcadores de un intento fallido no cuentan",
     {"{{...}}\n{{a}} y\n{{a}} z\n"},
     "0x10 y\n0x20 y\n0x20 z\n",
     "="},
    {"el mismo nombre en dos tramos, el mismo valor",
     {"{{...}}\nA {{a}}\n{{...}}\nB {{a}}\n"},
     "A 0x10\nx\nB 0x18\n",
     "byte 11: {{a}} vale 0x18 aquí y 0x10 antes"},
    {"{{...}} en medio de una línea",
     {"a {{...}}\n"},
     "",
     "error: {{...}} debe ir solo en su línea"},
    {"{{...}} seguido de texto", {"{{...}} b\n"}, "", "error: {{...}} debe ir solo en su línea"},
};

// Para que GoogleTest diga el caso por su nombre.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

class Comparacion : public testing::TestWithParam<Caso> {};

// Las piezas de todos los ficheros esperados del caso, cada uno en su
// ámbito; o el veredicto de lo mal escrito.
std::optional<std::string> decodificar(const Caso& c, std::vector<cuaderno::Pieza>& piezas) {
    try {
        for (std::size_t i = 0; i < c.esperados.size(); ++i) {
            for (cuaderno::Pieza& p : cuaderno::decodificar(
                     c.esperados[i], cuaderno::Formato::esperado, static_cast<int>(i)))
                piezas.push_back(std::move(p));
        }
    } catch (const cuaderno::ErrorDeFormato& e) {
        return std::string("error: ") + e.what();
    }
    return std::nullopt;
}

TEST_P(Comparacion, Veredicto) {
    const Caso& c = GetParam();
    std::vector<cuaderno::Pieza> piezas;
    if (const std::optional<std::string> error = decodificar(c, piezas)) {
        EXPECT_EQ(c.veredicto, *error);
        return;
    }
    const std::optional<cuaderno::Diferencia> d = cuaderno::comparar(piezas, c.salida);
    ASSERT_EQ(c.veredicto == "=", !d.has_value()) << c.veredicto;
    if (!d)
        return;
    EXPECT_EQ(c.veredicto, "byte " + std::to_string(d->pos) + ": " + d->motivo);
    if (c.diferencias) {
        EXPECT_EQ(*c.diferencias, cuaderno::diferenciasPorLineas(piezas, c.salida, *d));
    }
}

INSTANTIATE_TEST_SUITE_P(Tabla, Comparacion, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& caso) {
                             std::string nombre;
                             for (const char* c = caso.param.nombre; *c != '\0'; ++c) {
                                 const auto u = static_cast<unsigned char>(*c);
                                 nombre += (u < 0x80 && std::isalnum(u) != 0) ? *c : '_';
                             }
                             return nombre;
                         });

// Los bytes que describen unos ficheros esperados, con los marcadores
// rellenados (--escribir-esperado): lo que da siempre casa con ellos, y si
// no puede, es un error del formato. Cada caso: los ficheros, los valores y
// los bytes, o "error: mensaje".
TEST(Rellenar, BytesDeLoEsperado) {
    // Los valores por nombre, como pares: una tabla de casos que lleva un
    // std::map iniciado en ella hace que GCC 12 con -O2 o más avise en falso
    // de que el mapa puede usarse sin iniciar (-Wmaybe-uninitialized).
    const struct {
        std::vector<std::string> esperados;
        std::vector<std::pair<std::string, std::string>> porNombre;
        std::vector<std::string> cualquiera;
        std::string resultado;
    } casos[] = {
        {{"Excepci\\xF3n a\\\\b \\{{x}}\n"}, {}, {}, "Excepci\xF3n a\\b {{x}}\n"},
        {{"{{a}} {{a}} {{*}} {{*}}\n"},
         {{"a", "0x10"}, {"sobra", "0x99"}},
         {"5", "0x10"},
         "0x10 0x10 5 0x10\n"},
        {{"{{a}}\n", "{{b}}\n"}, {{"a", "1"}, {"b", "1"}}, {}, "1\n1\n"},
        {{"{{p}} {{q}}"},
         {{"p", "(nil)"}, {"q", "0000007FFD10A0B0"}},
         {},
         "(nil) 0000007FFD10A0B0"},
        {{"{{a}} {{b}}"}, {{"a", "0x10"}}, {}, "error: falta el valor de {{b}}"},
        {{"{{*}} {{*}}"}, {}, {"1"}, "error: faltan valores para {{*}}: hay 1"},
        {{"x\n{{a}}"},
         {{"a", "casa"}},
         {},
         "error: con esos valores, la salida no casa con lo esperado en la línea 2: se esperaba "
         "una dirección {{a}}"},
        {{"{{a}}."},
         {{"a", "0x10x"}},
         {},
         "error: con esos valores, la salida no casa con lo esperado en la línea 1: los bytes "
         "difieren"},
        {{"{{a}} {{b}}"},
         {{"a", "0x10"}, {"b", "0x10"}},
         {},
         "error: con esos valores, la salida no casa con lo esperado en la línea 1: {{b}} y {{a}} "
         "deberían ser distintas y valen 0x10"},
        // {{...}} no escribe ninguna línea.
        {{"{{...}}\na {{p}}\n{{...}}\n"}, {{"p", "0x10"}}, {}, "a 0x10\n"},
    };
    for (const auto& c : casos) {
        std::vector<cuaderno::Pieza> piezas;
        for (std::size_t i = 0; i < c.esperados.size(); ++i) {
            for (cuaderno::Pieza& p : cuaderno::decodificar(
                     c.esperados[i], cuaderno::Formato::esperado, static_cast<int>(i)))
                piezas.push_back(std::move(p));
        }
        cuaderno::Valores valores;
        valores.porNombre.insert(c.porNombre.begin(), c.porNombre.end());
        valores.cualquiera = c.cualquiera;
        std::string obtenido;
        try {
            obtenido = cuaderno::rellenar(piezas, valores);
        } catch (const cuaderno::ErrorDeFormato& e) {
            obtenido = std::string("error: ") + e.what();
        }
        EXPECT_EQ(c.resultado, obtenido) << c.esperados[0];
    }
}

}  // namespace

// Las piezas en JSON (--escribir-piezas), para las preguntas de Moodle: cada
// byte que no es ASCII imprimible, y las comillas y la barra, como \u00HH;
// cada marcador con su nombre y su fichero; un {{...}}, sin fichero, y sin
// el salto de su línea, que la salida no lleva.
TEST(PiezasEnJson, BytesYMarcadores) {
    const std::vector<cuaderno::Pieza> piezas = cuaderno::decodificar(
        "Excepci\\xF3n \"a\\\\b\"\t{{p}}{{*}}\n{{...}}\nfin\n", cuaderno::Formato::esperado, 1);
    EXPECT_EQ(
        "[{\"texto\": \"Excepci\\u00f3n \\u0022a\\u005cb\\u0022\\u0009\"}, "
        "{\"marcador\": \"p\", \"fichero\": 1}, {\"marcador\": \"*\", \"fichero\": 1}, "
        "{\"texto\": \"\\u000a\"}, {\"lineas\": \"...\"}, {\"texto\": \"fin\\u000a\"}]\n",
        cuaderno::piezasEnJson(piezas));
    EXPECT_EQ("[]\n", cuaderno::piezasEnJson({}));
}
