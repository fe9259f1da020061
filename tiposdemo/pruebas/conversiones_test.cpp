// Las conversiones definidas fuera de rango, que el recorrido fijo solo
// muestra con unos pocos valores.
#include "conversiones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks truncarAInt and redondearAFloat on both sides of their range limits, including infinities
// and NaN. Each test walks a table of inputs and expected results, so a new edge case is one more
// row.
constexpr int minimoInt = std::numeric_limits<int>::min();
constexpr double infinito = std::numeric_limits<double>::infinity();

TEST(ConversionesTest, TruncarAIntTruncaEnRangoYDaElMinimoFuera) {
    struct Caso {
        double real;
        int entero;
    };
    // The limits lie one past the int range, not at it: -2147483648.99 is above -2147483649 and
    // still truncates to the minimum, while 2147483648.0 equals the upper limit, fails the strict
    // comparison and gives the minimum instead.
    const Caso casos[] = {
        {10.72, 10},
        {-10.72, -10},
        {3.14, 3},
        {0.99, 0},
        {-0.99, 0},
        {2147483647.0, 2147483647},
        {2147483647.99, 2147483647},
        {-2147483648.99, -2147483647 - 1},
        {2147483648.0, minimoInt},
        {3.14e50, minimoInt},
        {-3.14e50, minimoInt},
        {1.5e300, minimoInt},
        {infinito, minimoInt},
        {-infinito, minimoInt},
        {std::numeric_limits<double>::quiet_NaN(), minimoInt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.real);
        EXPECT_EQ(c.entero, truncarAInt(c.real));
    }
}

TEST(ConversionesTest, RedondearAFloatDaElInfinitoSoloMasAllaDelMaximo) {
    constexpr float maximo = std::numeric_limits<float>::max();
    constexpr float infinitoFloat = std::numeric_limits<float>::infinity();
    struct Caso {
        double real;
        float esperado;
    };
    // 2147483647 needs 31 bits and float holds 24, so its nearest float is 2147483648; 1e-50 is
    // far below the smallest subnormal float and rounds to 0.
    const Caso casos[] = {
        {3.14, 3.14f},
        {10.72, 10.72f},
        {2147483647.0, 2147483648.0f},
        {1e-50, 0.0f},
        {maximo, maximo},
        // Por debajo del punto medio entre el máximo y 2^128 aún redondea al
        // máximo; desde el punto medio, al infinito.
        {0x1.fffffefffffffp+127, maximo},
        {-0x1.fffffefffffffp+127, -maximo},
        {0x1.ffffffp+127, infinitoFloat},
        {3.14e50, infinitoFloat},
        {-3.14e50, -infinitoFloat},
        {std::numeric_limits<double>::max(), infinitoFloat},
        {infinito, infinitoFloat},
        {-infinito, -infinitoFloat},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.real);
        EXPECT_EQ(c.esperado, redondearAFloat(c.real));
    }
    // NaN is unequal even to itself, so EXPECT_EQ could not check it as a table row.
    EXPECT_TRUE(std::isnan(redondearAFloat(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
