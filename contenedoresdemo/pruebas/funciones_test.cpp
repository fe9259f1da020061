// Las funciones que las rutinas pasan a los algoritmos, con valores que los
// datos fijos de las rutinas no tocan.
#include "funciones.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "captura.h"

namespace {

TEST(EsParTest, RestoCeroEnPositivosNegativosYCero) {
    struct Caso {
        int n;
        bool par;
    };
    const Caso casos[] = {
        {0, true},  {1, false},  {2, true},       {30, true},       {-1, false},
        {-2, true}, {-3, false}, {INT_MIN, true}, {INT_MAX, false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.par, esPar(c.n)) << "n = " << c.n;
    }
}

// sort exige un orden estricto: los iguales nunca son menores ni mayores.
TEST(ComparacionesTest, MenorQueYMayorQueSonEstrictos) {
    struct Caso {
        int a;
        int b;
        bool menor;
        bool mayor;
    };
    const Caso casos[] = {
        {2, 11, true, false},
        {11, 2, false, true},
        {5, 5, false, false},
        {-3, -3, false, false},
        {0, 0, false, false},
        {-1, 0, true, false},
        {INT_MIN, INT_MAX, true, false},
        {INT_MAX, INT_MIN, false, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.menor, menorQue(c.a, c.b)) << c.a << " < " << c.b;
        EXPECT_EQ(c.mayor, mayorQue(c.a, c.b)) << c.a << " > " << c.b;
    }
}

TEST(ImprimirTest, ValorSeguidoDeGuionSinSalto) {
    cuaderno::CapturaCout captura;
    imprimir(400);
    imprimir(0);
    imprimir(-7);
    EXPECT_EQ("400-0--7-", captura.texto());
}

}  // namespace
