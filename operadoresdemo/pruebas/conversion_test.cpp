// La conversión de real a int que sustituye al cast indefinido.
#include "conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int menorInt = -2147483647 - 1;

TEST(TruncarAEnteroTest, DentroDelRangoTruncaHaciaCero) {
    struct Caso {
        double valor;
        int esperado;
    };
    const Caso casos[] = {
        {0.0, 0},
        {-0.0, 0},
        {1e-300, 0},
        {3.99, 3},
        {-3.99, -3},
        {72000.5, 72000},
        {2147483647.0, 2147483647},
        {2147483647.9, 2147483647},
        {std::nextafter(2147483648.0, 0.0), 2147483647},
        {-2147483648.0, menorInt},
        {-2147483648.9, menorInt},
        {std::nextafter(-2147483649.0, 0.0), menorInt},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.esperado, truncarAEntero(c.valor)) << c.valor;
    }
}

// Lo que no cabe en int, o no es un número, da el menor int en todo
// compilador y procesador.
TEST(TruncarAEnteroTest, FueraDelRangoDaElMenorInt) {
    const double infinito = std::numeric_limits<double>::infinity();
    const double casos[] = {
        1.5e300,
        -1.5e300,
        1e10,
        -1e10,
        2147483648.0,
        -2147483649.0,
        4294967296.0,
        infinito,
        -infinito,
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(),
    };
    for (double valor : casos) {
        EXPECT_EQ(menorInt, truncarAEntero(valor)) << valor;
    }
}

}  // namespace
