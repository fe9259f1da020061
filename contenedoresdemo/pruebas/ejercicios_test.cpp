// Lo que ej15iteradoresFlujo deja en la entrada estándar: las transcripciones
// solo ven la salida.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "captura.h"
#include "ejercicios.h"

namespace {

std::string listados(int a, int b, int c) {
    const std::string v[] = {std::to_string(a), std::to_string(b), std::to_string(c)};
    return "Entrar  3 nros. separados por espacios en blanco \n"
           "finalizar con cualquier letra para provocar el fin de la entrada\n"
           "Listado usando iter_salida como cout\n" +
           v[0] + "\n" + v[1] + "\n" + v[2] +
           "\n"
           "Listado con iterador de entrada\n" +
           v[0] + " " + v[1] + " " + v[2] + " \n";
}

// La letra que termina la secuencia queda sin leer y cin, en estado de fallo;
// los números de más se leen hasta ella y no se guardan.
TEST(IteradoresFlujoTest, LaLetraQuedaSinLeerYLosNumerosDeMasSeDescartan) {
    struct Caso {
        const char* entrada;
        int a, b, c;
        const char* resto;
    };
    const Caso casos[] = {
        {"4 8 15 x 16\n", 4, 8, 15, "x 16\n"},    {"7 b\n", 7, 0, 0, "b\n"},
        {"q 1 2\n", 0, 0, 0, "q 1 2\n"},          {"12a 5\n", 12, 0, 0, "a 5\n"},
        {"1 2 3 4 5\n6 x 7\n", 1, 2, 3, "x 7\n"},
    };
    for (const Caso& c : casos) {
        cuaderno::EntradaCin entrada(c.entrada);
        cuaderno::CapturaCout captura;
        ej15iteradoresFlujo();
        EXPECT_EQ(listados(c.a, c.b, c.c), captura.texto()) << c.entrada;
        EXPECT_TRUE(std::cin.fail()) << c.entrada;
        EXPECT_FALSE(std::cin.eof()) << c.entrada;
        EXPECT_EQ(c.resto, entrada.resto()) << c.entrada;
    }
}

TEST(IteradoresFlujoTest, ElFinDeLaEntradaTerminaLaSecuencia) {
    cuaderno::EntradaCin entrada("1 2 3 4 5");
    cuaderno::CapturaCout captura;
    ej15iteradoresFlujo();
    EXPECT_EQ(listados(1, 2, 3), captura.texto());
    EXPECT_TRUE(std::cin.eof());
    EXPECT_EQ("", entrada.resto());
}

}  // namespace
