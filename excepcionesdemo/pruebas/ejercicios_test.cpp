// a, b y caso3 con valores que las transcripciones no alcanzan.
#include "ejercicios.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "captura.h"

namespace {

// Checks a, b and caso3 by capturing what they write to cout and comparing the whole text, so a
// missing or extra line fails. The table of divisions feeds the normal path of b; the other tests
// cover the lines a adds around it and the exceptions that leave b, a and caso3.
struct Division {
    int x;
    int y;
    // Kept as text because the quotient of INT_MIN and -1, 2147483648, is above INT_MAX.
    const char* cociente;
};

// Cocientes enteros truncados hacia cero, y los extremos de int.
constexpr Division divisiones[] = {
    {10, 3, "3"},
    {999, 4, "249"},
    {7, -2, "-3"},
    {-7, 2, "-3"},
    {-7, -2, "3"},
    {0, 5, "0"},
    {3, 10, "0"},
    {INT_MAX, -1, "-2147483647"},
    {INT_MIN, 1, "-2147483648"},
    {INT_MIN, 2, "-1073741824"},
    // El único cociente que no cabe en un int: se escribe exacto.
    {INT_MIN, -1, "2147483648"},
};

TEST(BTest, EscribeElCocienteTruncadoHaciaCero) {
    for (const Division& d : divisiones) {
        cuaderno::CapturaCout captura;
        b(d.x, d.y);
        EXPECT_EQ(std::string("Entra a b()\nEl resultado es ") + d.cociente + "\nSale de b() \n",
                  captura.texto())
            << d.x << " / " << d.y;
    }
}

TEST(BTest, ConDivisorCeroLanzaCharModificableSinDividir) {
    for (int x : {5, 0, INT_MIN, INT_MAX}) {
        cuaderno::CapturaCout captura;
        // If b returned normally, the catch block and its check would be skipped; this flag turns
        // that into a failure.
        bool atrapada = false;
        try {
            b(x, 0);
        } catch (char* e) {
            atrapada = true;
            EXPECT_STREQ("Y es cero!", e);
        }
        EXPECT_TRUE(atrapada) << x;
        EXPECT_EQ("Entra a b()\n", captura.texto()) << x;
    }
}

TEST(ATest, EnvuelveLaDivisionDeB) {
    cuaderno::CapturaCout captura;
    a(7, -2);
    EXPECT_EQ("Entra a a()\nEntra a b()\nEl resultado es -3\nSale de b() \nSale de a() \n",
              captura.texto());
}

TEST(ATest, LaExcepcionDeBLaAtraviesaSinLineasDeSalida) {
    cuaderno::CapturaCout captura;
    // The type matters: a char* handler does not accept a thrown const char*, so throwing a plain
    // literal would fail here.
    EXPECT_THROW(a(5, 0), char*);
    EXPECT_EQ("Entra a a()\nEntra a b()\n", captura.texto());
}

TEST(Caso3Test, ElInt190SaleDeCaso3SinQueLoAtrapeSuManejador) {
    cuaderno::CapturaCout captura;
    // Starts at a value other than 190, so the check fails if nothing is thrown.
    int lanzado = 0;
    try {
        caso3();
    } catch (int v) {
        lanzado = v;
    }
    EXPECT_EQ(190, lanzado);
    EXPECT_EQ("Caso 3\nExcepci\xF3n de detectada.\n", captura.texto());
}

}  // namespace
