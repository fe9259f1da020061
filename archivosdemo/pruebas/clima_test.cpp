// Los operadores de flujo de Clima con otros valores y otros flujos.
#include "clima.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "captura.h"

namespace {

// El informe que se espera para cinco valores ya escritos como texto.
std::string informe(const std::string& t, const std::string& v, const std::string& h,
                    const std::string& p, const std::string& vis) {
    return "\nDatos actuales\nTEMPERATURA: " + t + " grados\nVELOCIDAD DEL VIENTO: " + v +
           " km/h\nHUMEDAD: " + h + " %\nPRESION: " + p + " mm HG\nVISIBILIDAD: " + vis + " km\n";
}

std::string escrito(const Clima& c) {
    std::ostringstream os;
    os << c;
    return os.str();
}

const std::string preguntas =
    "Introducir valores:\nTEMPERATURA (grados): \nVELOCIDAD DEL VIENTO (km/h): "
    "\nHUMEDAD (%): \nPRESION (mm HG): \nVISIBILIDAD (km/h): ";

TEST(ClimaTest, InformeConSeisCifrasSignificativas) {
    struct Caso {
        float valor;
        const char* texto;
    };
    const Caso casos[] = {
        {21.37f, "21.37"},           {1013.256f, "1013.26"},    {100000.0f, "100000"},
        {1234567.0f, "1.23457e+06"}, {20.5f, "20.5"},           {0.0f, "0"},
        {-3.25f, "-3.25"},           {0.0001234f, "0.0001234"}, {0.00001f, "1e-05"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(informe(c.texto, c.texto, c.texto, c.texto, c.texto),
                  escrito(Clima(c.valor, c.valor, c.valor, c.valor, c.valor)));
    }
}

TEST(ClimaTest, InformeEnElFlujoDadoYConSuFormato) {
    cuaderno::CapturaCout captura;
    std::ostringstream os;
    os << std::fixed << std::setprecision(2) << Clima(20.5f, 40, 65, 1024, 5);
    EXPECT_EQ(informe("20.50", "40.00", "65.00", "1024.00", "5.00"), os.str());
    EXPECT_EQ("", captura.texto());
}

TEST(ClimaTest, LasPreguntasVanACoutAunqueSeLeaDeOtroFlujo) {
    cuaderno::CapturaCout captura;
    Clima c(20.5f, 40, 65, 1024, 5);
    std::istringstream entrada("1.5 2 3 4 5\n");
    entrada >> c;
    EXPECT_EQ(preguntas, captura.texto());
    EXPECT_FALSE(entrada.fail());
    EXPECT_EQ(informe("1.5", "2", "3", "4", "5"), escrito(c));
}

// Un campo que no se puede leer conserva su valor, y el flujo fallido ya no
// lee los siguientes: también conservan el suyo.
TEST(ClimaTest, EntradaIlegibleConservaLosValores) {
    struct Caso {
        const char* entrada;
        std::string esperado;
    };
    const Caso casos[] = {
        {"", informe("20.5", "40", "65", "1024", "5")},
        {"abc 1 2 3 4", informe("20.5", "40", "65", "1024", "5")},
        {"21.37 x 70 80 90", informe("21.37", "40", "65", "1024", "5")},
        {"1,5 2 3 4 5", informe("1", "40", "65", "1024", "5")},
        {"1 2 3 4", informe("1", "2", "3", "4", "5")},
        // Fuera del rango de float: tampoco queda un valor extremo.
        {"1 1e50 3 4 5", informe("1", "40", "65", "1024", "5")},
    };
    for (const Caso& c : casos) {
        cuaderno::CapturaCout captura;
        Clima m(20.5f, 40, 65, 1024, 5);
        std::istringstream entrada(c.entrada);
        entrada >> m;
        EXPECT_TRUE(entrada.fail()) << c.entrada;
        EXPECT_EQ(preguntas, captura.texto()) << c.entrada;
        EXPECT_EQ(c.esperado, escrito(m)) << c.entrada;
    }
}

}  // namespace
