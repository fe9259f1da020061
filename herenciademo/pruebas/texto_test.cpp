// La clase Texto: copia profunda, contador de objetos vivos, igualdad por
// contenido y las trazas de la asignación.
#include "texto.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "captura.h"

namespace {

// Un literal se convierte en Texto sin escribir el constructor.
static_assert(std::is_convertible_v<const char*, Texto>);

std::string escrito(const Texto& t) {
    std::ostringstream s;
    s << t;
    return s.str();
}

std::string direccion(const void* p) {
    std::ostringstream s;
    s << p;
    return s.str();
}

// Las cinco líneas de mostrar, sin sus saltos; la última línea vacía aparte.
std::vector<std::string> informe(const Texto& t) {
    cuaderno::CapturaCout captura;
    t.mostrar();
    std::istringstream s(captura.texto());
    std::vector<std::string> lineas;
    for (std::string l; std::getline(s, l);) {
        lineas.push_back(l);
    }
    return lineas;
}

// La dirección de la copia del texto, tomada de la quinta línea de mostrar.
std::string direccionDelTexto(const Texto& t) {
    const std::string prefijo = "- ptr texto              ";
    const std::string linea = informe(t).at(4);
    EXPECT_EQ(prefijo, linea.substr(0, prefijo.size()));
    return linea.substr(prefijo.size());
}

TEST(TextoTest, MostrarEscribeElInformeDeCincoLineas) {
    const Texto t("Hola");
    const std::vector<std::string> lineas = informe(t);
    ASSERT_EQ(6u, lineas.size());
    EXPECT_EQ("Clase Texto Hola", lineas[0]);
    EXPECT_EQ("- long. texto  5", lineas[1]);
    EXPECT_EQ("- size del objeto  Texto " + std::to_string(sizeof(Texto)), lineas[2]);
    EXPECT_EQ("- ptr this                  " + direccion(&t), lineas[3]);
    // La dirección del búfer del texto, no su texto, y distinta de la del
    // objeto.
    const std::string texto = direccionDelTexto(t);
    EXPECT_EQ("0x", texto.substr(0, 2));
    EXPECT_NE(direccion(&t), texto);
    EXPECT_EQ("", lineas[5]);
}

TEST(TextoTest, LongitudCuentaElTerminador) {
    struct Caso {
        Texto texto;
        const char* escrito;
        const char* longitud;
    };
    const Caso casos[] = {
        {Texto(), " ", "- long. texto  2"},
        {Texto("Hola"), "Hola", "- long. texto  5"},
        {Texto(""), "", "- long. texto  1"},
        {Texto("ni\xF1"
               "o"),
         "ni\xF1"
         "o",
         "- long. texto  5"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.escrito, escrito(c.texto));
        EXPECT_EQ(c.longitud, informe(c.texto).at(1)) << c.escrito;
    }
}

TEST(TextoTest, IgualdadPorContenidoAunqueLasCopiasDifieran) {
    struct Caso {
        Texto a;
        Texto b;
        bool iguales;
    };
    const Caso casos[] = {
        {"Chau", "Chau", true},
        {"Chau", "Chau2", false},
        {"Chau2", "Chau", false},
        {"abc", "abd", false},
        {"", "", true},
        {"", " ", false},
        {Texto(), " ", true},
        {"ni\xF1"
         "o",
         "ni\xF1"
         "o",
         true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.iguales, c.a == c.b) << escrito(c.a) << " / " << escrito(c.b);
        EXPECT_EQ(c.iguales, c.b == c.a) << escrito(c.b) << " / " << escrito(c.a);
        EXPECT_NE(direccionDelTexto(c.a), direccionDelTexto(c.b));
    }
}

TEST(TextoTest, LaCopiaTieneSuPropioTexto) {
    Texto original("Hola");
    Texto copia(original);
    EXPECT_TRUE(copia == original);
    EXPECT_NE(direccionDelTexto(original), direccionDelTexto(copia));
    cuaderno::CapturaCout captura;
    original.modificarTexto("Chau");
    EXPECT_EQ("Hola", escrito(copia));
    EXPECT_EQ("Chau", escrito(original));
}

TEST(TextoTest, LaAsignacionCopiaElTextoYEscribeSuTraza) {
    cuaderno::CapturaCout captura;
    Texto a;
    Texto b("Chau2");
    Texto c("una frase larga");
    a = b;
    EXPECT_EQ("Clase Texto: operator = Chau2\n", captura.tomar());
    EXPECT_NE(direccionDelTexto(a), direccionDelTexto(b));
    b.modificarTexto("x");
    captura.tomar();
    EXPECT_EQ("Chau2", escrito(a));
    // Encadenada: primero b = c, después a = b.
    a = b = c;
    EXPECT_EQ(
        "Clase Texto: operator = una frase larga\n"
        "Clase Texto: operator = una frase larga\n",
        captura.tomar());
    // De un texto largo a uno corto, la longitud sigue al texto nuevo.
    a = Texto("ab");
    EXPECT_EQ("Clase Texto: operator = ab\n", captura.tomar());
    EXPECT_EQ("- long. texto  3", informe(a).at(1));
}

TEST(TextoTest, AsignarseASiMismoNoCambiaNiEscribe) {
    cuaderno::CapturaCout captura;
    Texto a("Hola");
    Texto& mismo = a;
    Texto& resultado = (a = mismo);
    EXPECT_EQ(&a, &resultado);
    EXPECT_EQ("", captura.tomar());
    EXPECT_EQ("Hola", escrito(a));
    EXPECT_EQ("- long. texto  5", informe(a).at(1));
}

TEST(TextoTest, ModificarTextoReemplazaYEscribeSuLinea) {
    cuaderno::CapturaCout captura;
    Texto a("Hola");
    a.modificarTexto(Texto("Chau3"));
    EXPECT_EQ("Clase Texto: modificarTexto\n", captura.tomar());
    EXPECT_EQ("Chau3", escrito(a));
    EXPECT_EQ("- long. texto  6", informe(a).at(1));
}

// Aplicado a sí mismo escribe su línea y el texto queda intacto (sin leer
// memoria liberada, que AddressSanitizer denunciaría).
TEST(TextoTest, ModificarTextoConSiMismoDejaElTexto) {
    cuaderno::CapturaCout captura;
    Texto a("Hola");
    a.modificarTexto(a);
    EXPECT_EQ("Clase Texto: modificarTexto\n", captura.tomar());
    EXPECT_EQ("Hola", escrito(a));
    EXPECT_EQ("- long. texto  5", informe(a).at(1));
}

TEST(TextoTest, ContadorIgualALosObjetosVivos) {
    cuaderno::CapturaCout captura;
    const int antes = Texto::getContador();
    {
        Texto a;
        EXPECT_EQ(antes + 1, Texto::getContador());
        Texto b("Hola");
        Texto c(b);
        EXPECT_EQ(antes + 3, Texto::getContador());
        a = c;
        a.modificarTexto(b);
        EXPECT_EQ(antes + 3, Texto::getContador());
        {
            Texto d = a;
            Texto e[4];
            EXPECT_EQ(antes + 8, Texto::getContador());
        }
        EXPECT_EQ(antes + 3, Texto::getContador());
        // El temporal del literal muere al acabar la sentencia.
        a = "Chau";
        EXPECT_EQ(antes + 3, Texto::getContador());
        Texto* f = new Texto[2];
        EXPECT_EQ(antes + 5, Texto::getContador());
        delete[] f;
        EXPECT_EQ(antes + 3, Texto::getContador());
    }
    EXPECT_EQ(antes, Texto::getContador());
}

}  // namespace
