// ej01raiz y raizCuadrada con entradas que las transcripciones no alcanzan.
#include "ejercicios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "captura.h"

namespace {

const std::string pregunta = "CALCULO DE RAIZ CUADRADA \nINTRODUCIR NUMERO:  ";

struct Caso {
    const char* entrada;
    const char* resultado;
};

constexpr Caso casos[] = {
    {"9\n", "3"},
    {"3\n", "1.73205"},
    {"123456789\n", "11111.1"},
    {"0.0001\n", "0.01"},
    // Seis cifras significativas: fuera de su alcance, con exponente.
    {"1e20\n", "1e+10"},
    {"1e-10\n", "1e-05"},
    // Se saltan los blancos y la lectura para donde acaba el número.
    {"  \n\t 9\n", "3"},
    {"9abc\n", "3"},
    // La coma no separa decimales: se lee 2.
    {"2,25\n", "1.41421"},
    // Negativos: NaN («no es un número»), sin signo.
    {"-1\n", "nan"},
    {"-1e-300\n", "nan"},
    {"-1e400\n", "nan"},
    // La raíz de -0 es -0, como manda la aritmética de coma flotante.
    {"-0\n", "-0"},
    // Un número que no cabe en un double se lee como el mayor double.
    {"1e400\n", "1.34078e+154"},
    // Sin número: la raíz de 0.
    {"", "0"},
    {"   ", "0"},
    {".\n", "0"},
    {"-\n", "0"},
    {"x9\n", "0"},
};

TEST(Ej01RaizTest, EscribeLaRaizDelNumeroLeido) {
    for (const Caso& c : casos) {
        cuaderno::EntradaCin entrada(c.entrada);
        cuaderno::CapturaCout captura;
        int estado = ej01raiz();
        EXPECT_EQ(0, estado) << c.entrada;
        EXPECT_EQ(pregunta + "RESULTADO ES " + c.resultado + "\n", captura.texto()) << c.entrada;
    }
}

// La pausa lee un real completo (no solo su parte entera) y nada más.
TEST(Ej01RaizTest, LaPausaLeeUnSoloReal) {
    for (const char* pausa : {"3.5", "7", "-2.5e3", ".5"}) {
        cuaderno::EntradaCin entrada(std::string("16\n") + pausa + " resto\n");
        cuaderno::CapturaCout captura;
        EXPECT_EQ(0, ej01raiz()) << pausa;
        EXPECT_EQ(pregunta + "RESULTADO ES 4\n", captura.texto()) << pausa;
        std::string resto;
        EXPECT_TRUE(std::cin >> resto) << pausa;
        EXPECT_EQ("resto", resto) << pausa;
    }
}

// Una letra o el fin de la entrada en la pausa terminan igual, con 0.
TEST(Ej01RaizTest, LaPausaSinNumeroTerminaIgual) {
    for (const char* texto : {"16\nx\n", "16\n", "16"}) {
        cuaderno::EntradaCin entrada(texto);
        cuaderno::CapturaCout captura;
        EXPECT_EQ(0, ej01raiz()) << texto;
        EXPECT_EQ(pregunta + "RESULTADO ES 4\n", captura.texto()) << texto;
    }
}

TEST(RaizCuadradaTest, NegativosDanNanSinSigno) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {-1.0, -4.0, -1e-300, -std::numeric_limits<double>::max(), -inf}) {
        double r = raizCuadrada(x);
        EXPECT_TRUE(std::isnan(r)) << x;
        EXPECT_FALSE(std::signbit(r)) << x;
    }
}

TEST(RaizCuadradaTest, CuadradosExactos) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Par {
        double x;
        double raiz;
    };
    for (const Par& p : {Par{0.0, 0.0}, Par{1.0, 1.0}, Par{4.0, 2.0}, Par{2.25, 1.5},
                         Par{1e10, 1e5}, Par{0.25, 0.5}, Par{inf, inf}}) {
        EXPECT_EQ(p.raiz, raizCuadrada(p.x)) << p.x;
    }
    double menosCero = raizCuadrada(-0.0);
    EXPECT_EQ(0.0, menosCero);
    EXPECT_TRUE(std::signbit(menosCero));
}

}  // namespace
