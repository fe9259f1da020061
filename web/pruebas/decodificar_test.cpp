// El __cxa_demangle pequeño de los programas del navegador
// (web/programa/decodificar.cpp), con otro nombre, frente al de libstdc++:
// cada nombre que sabe decodificar lo escribe igual, y cada uno que no, lo
// rechaza con estado -2, sin escribir un nombre distinto.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

extern "C" char* cuaderno_decodificar(const char* codificado, char* bufer, std::size_t* longitud,
                                      int* estado);

namespace {

using Texto = std::unique_ptr<char, void (*)(void*)>;

std::string conLaBiblioteca(const char* codificado) {
    int estado = 0;
    const Texto texto(abi::__cxa_demangle(codificado, nullptr, nullptr, &estado), std::free);
    return estado == 0 ? texto.get() : "(rechazado)";
}

std::string conElPequeno(const char* codificado, int& estado) {
    const Texto texto(cuaderno_decodificar(codificado, nullptr, nullptr, &estado), std::free);
    return estado == 0 ? texto.get() : "(rechazado)";
}

class DecodificarTest : public testing::TestWithParam<const char*> {};

TEST_P(DecodificarTest, EscribeLoMismoQueLibstdcxx) {
    int estado = -9;
    EXPECT_EQ(conLaBiblioteca(GetParam()), conElPequeno(GetParam(), estado));
    EXPECT_EQ(0, estado);
}

// Los nombres que escribe herenciademo, y otros de la misma forma.
INSTANTIATE_TEST_SUITE_P(Nombres, DecodificarTest,
                         testing::Values("7Persona", "8Empleado", "7Gerente", "5Amiga", "i", "d",
                                         "c", "y", "PK7Persona", "RK7Persona", "KPi", "PPc",
                                         "4CajaIiE", "3ParIidE", "4CajaIPK7PersonaE", "4CajaILi5EE",
                                         "4CajaILin3EE", "N3uno3dos4tresE", "N3uno4CajaIiEE",
                                         "St9exception", "NSt6chrono8durationE"));

class RechazaTest : public testing::TestWithParam<const char*> {};

TEST_P(RechazaTest, DiceQueNoSabe) {
    int estado = 0;
    EXPECT_EQ(nullptr, cuaderno_decodificar(GetParam(), nullptr, nullptr, &estado));
    EXPECT_EQ(-2, estado);
}

// Sustituciones, funciones, matrices, plantillas anidadas, nombres cortados
// o con restos: otra forma, que el pequeño no escribe.
INSTANTIATE_TEST_SUITE_P(Nombres, RechazaTest,
                         testing::Values("", "St6vectorIiSaIiEE", "FivE", "A3_i", "4CajaIS_E",
                                         "4CajaIS0_IiEE", "4CajaIiE7Persona", "9Persona", "0",
                                         "N7PersonaE7", "4CajaIE", "4CajaILb1EE", "Z4mainE5Local"));

TEST(DecodificarTest, UsaElBuferQueSeLeDaYLoAgranda) {
    std::size_t longitud = 4;
    auto* bufer = static_cast<char*>(std::malloc(longitud));
    int estado = -9;
    char* resultado = cuaderno_decodificar("7Persona", bufer, &longitud, &estado);
    ASSERT_NE(nullptr, resultado);
    EXPECT_EQ(0, estado);
    EXPECT_EQ(std::string("Persona"), resultado);
    EXPECT_EQ(8U, longitud);
    std::free(resultado);
}

TEST(DecodificarTest, SinNombreEsUnArgumentoQueNoVale) {
    int estado = 0;
    EXPECT_EQ(nullptr, cuaderno_decodificar(nullptr, nullptr, nullptr, &estado));
    EXPECT_EQ(-3, estado);
}

}  // namespace
