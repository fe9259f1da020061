// Lo que las transcripciones fijas no alcanzan: la notación que una rutina
// deja a las siguientes dentro de un mismo proceso y lo que ej02caracter deja
// sin leer.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "captura.h"
#include "conversiones.h"
#include "ejercicios.h"

namespace {

// La notación fija que deja una prueba no debe pasar a la siguiente.
class NotacionTest : public ::testing::Test {
protected:
    // Runs before the test body, so what it saves is the notation that TearDown gives back to
    // later tests, even when an expectation fails.
    void SetUp() override {
        flags_ = std::cout.flags();
        precision_ = std::cout.precision();
    }
    void TearDown() override { restaurar(); }
    // Protected so that a TEST_F body can also call it midway; it can be repeated because the
    // saved values stay unchanged.
    void restaurar() {
        std::cout.flags(flags_);
        std::cout.precision(precision_);
    }

private:
    std::ios::fmtflags flags_{};
    std::streamsize precision_ = 0;
};

struct Lectora {
    const char* nombre;
    void (*rutina)();
    const char* general;
    const char* fija;
};

// The same value gives both texts: 41.2 / 5.35 shows six significant digits, 7.70093, in general
// notation and six decimals, 7.700935, in fixed. In ej02precision, general notation prints num5 as
// 1e+08, hiding the added 1 that fixed notation shows.
const Lectora lectoras[] = {
    {"ej02aritmetica", ej02aritmetica,
     "Sumar 41.2 + 5.35 = 46.55\n"
     "Restar 41.2 - 5.35 = 35.85\n"
     "Multiplicar 41.2 * 5.35 = 220.42\n"
     "Dividir 41.2 / 5.35 = 7.70093\n"
     "Resto de 41 / 5 = 1\n",
     "Sumar 41.2 + 5.35 = 46.550000\n"
     "Restar 41.2 - 5.35 = 35.850000\n"
     "Multiplicar 41.2 * 5.35 = 220.420000\n"
     "Dividir 41.2 / 5.35 = 7.700935\n"
     "Resto de 41 / 5 = 1.000000\n"},
    {"ej02precision", ej02precision,
     "num1 1e+08\nnum2 1e+08\nnum3 0\n\nnum4 1e+08\nnum5 1e+08\nnum6 1\n",
     "num1 100000000.000000\nnum2 100000000.000000\nnum3 0.000000\n\n"
     "num4 100000000.000000\nnum5 100000001.000000\nnum6 1.000000\n"},
};

struct Fijadora {
    const char* nombre;
    void (*rutina)();
};

const Fijadora fijadoras[] = {{"ej02division", ej02division},
                              {"ej02conversiones", ej02conversiones}};

TEST_F(NotacionTest, AritmeticaYPrecisionSiguenLaNotacionQueDejaLaRutinaAnterior) {
    for (const Fijadora& f : fijadoras) {
        for (const Lectora& l : lectoras) {
            SCOPED_TRACE(std::string(f.nombre) + " y luego " + l.nombre);
            // Without this, the fixed notation left by the previous pair would still be set and
            // the general text would not match.
            restaurar();
            cuaderno::CapturaCout captura;
            l.rutina();
            EXPECT_EQ(l.general, captura.tomar());
            f.rutina();
            // Drops the text of f.rutina, so the next comparison holds only what l.rutina writes.
            captura.tomar();
            // La notación fija no es de un solo uso: sigue en la segunda.
            for (int vez = 0; vez < 2; ++vez) {
                l.rutina();
                EXPECT_EQ(l.fija, captura.tomar());
            }
        }
    }
}

TEST(CaracterTest, TomaElPrimerCaracterNoBlancoYDejaElRestoDeLaLinea) {
    cuaderno::EntradaCin entrada(" \n\t xyz\n7\n");
    cuaderno::CapturaCout captura;
    ej02caracter();
    EXPECT_EQ(
        "Introducir dato \n"
        "Dato introducido es: x\n"
        "Valor como entero es:120\n"
        "Dato introducido + 1 es: y\n"
        "Nuevo valor como entero es: 121\n",
        captura.tomar());
    // The char extraction skipped the blanks and the newline and took only x, so yz is still
    // waiting; getline also consumes the end of that line, and the next extraction finds the 7.
    std::string resto;
    std::getline(std::cin, resto);
    EXPECT_EQ("yz", resto);
    int siguiente = 0;
    std::cin >> siguiente;
    EXPECT_EQ(7, siguiente);
}

}  // namespace
