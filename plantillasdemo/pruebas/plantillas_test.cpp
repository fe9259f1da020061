// A qué función llega cada forma de llamar a fun, y promedio con otros valores.
#include "plantillas.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <type_traits>

#include "captura.h"

namespace {

const std::string plantilla = "1. Template\n\n";
const std::string conChar = "2. Especializada con char\n\n";
const std::string conInt = "3. Especializada con int\n\n";
const std::string ordinaria = "4. No template con int\n\n";

TEST(FunTest, CadaFormaDeLlamadaLlegaASuFuncion) {
    int varInt = 2;
    const int constInt = 2;
    double varDouble = 4.0;
    short corto = 2;
    char letra = 'a';
    struct Caso {
        const char* llamada;
        std::function<void()> llamar;
        const std::string& esperado;
    };
    const Caso casos[] = {
        {"fun<char>(varInt)", [&] { fun<char>(varInt); }, conChar},
        {"fun(varInt)", [&] { fun(varInt); }, ordinaria},
        {"fun<int>(varInt)", [&] { fun<int>(varInt); }, conInt},
        {"fun(varDouble)", [&] { fun(varDouble); }, plantilla},
        // Con <> solo compiten las plantillas: se deduce int.
        {"fun<>(varInt)", [&] { fun<>(varInt); }, conInt},
        // El const de primer nivel no cuenta: sigue ganando la ordinaria.
        {"fun(constInt)", [&] { fun(constInt); }, ordinaria},
        // La plantilla deducida coincide exactamente; la ordinaria pediría
        // una promoción o una conversión a int.
        {"fun(letra)", [&] { fun(letra); }, conChar},
        {"fun(corto)", [&] { fun(corto); }, plantilla},
        {"fun(2L)", [&] { fun(2L); }, plantilla},
        {"fun<double>(varInt)", [&] { fun<double>(varInt); }, plantilla},
    };
    for (const Caso& c : casos) {
        cuaderno::CapturaCout captura;
        c.llamar();
        EXPECT_EQ(c.esperado, captura.texto()) << c.llamada;
    }
}

// Dos valores de T y su promedio esperado.
template <typename T>
struct CasoPromedio {
    T primero;
    T segundo;
    T esperado;
};

// El tipo del resultado es T: el cálculo no sale de int.
static_assert(std::is_same_v<int, decltype(promedio(4, 9))>);
static_assert(std::is_same_v<double, decltype(promedio(4.0, 9.0))>);

TEST(PromedioTest, CadaLlamadaEscribeSuLineaUnaVez) {
    cuaderno::CapturaCout captura;
    promedio(4, 9);
    EXPECT_EQ("template promedio\n", captura.tomar());
    promedio(34.79, 4700.89);
    EXPECT_EQ("template promedio\n", captura.tomar());
}

TEST(PromedioTest, EnterosTruncanHaciaCero) {
    const CasoPromedio<int> casos[] = {
        {4, 9, 6},
        {9, 4, 6},
        {7, 7, 7},
        {0, 1, 0},
        {-4, -9, -6},  // -6.5 trunca a -6, no a -7
        {-9, -4, -6},
        {-1, 0, 0},
        {-3, 4, 0},
        {3, -4, 0},
        {-10, 3, -3},           // -3.5
        {10, -3, 3},            // 3.5
        {INT_MAX, INT_MIN, 0},  // signos opuestos: la suma cabe
    };
    cuaderno::CapturaCout captura;
    for (const CasoPromedio<int>& c : casos) {
        EXPECT_EQ(c.esperado, promedio(c.primero, c.segundo)) << c.primero << " y " << c.segundo;
    }
}

TEST(PromedioTest, DoubleDivideSinTruncar) {
    const CasoPromedio<double> casos[] = {
        {34.79, 4700.89, 2367.84}, {4.0, 9.0, 6.5}, {-4.0, -9.0, -6.5},
        {-3.0, 4.0, 0.5},          {0.0, 0.0, 0.0},
    };
    cuaderno::CapturaCout captura;
    for (const CasoPromedio<double>& c : casos) {
        EXPECT_DOUBLE_EQ(c.esperado, promedio(c.primero, c.segundo))
            << c.primero << " y " << c.segundo;
    }
}

TEST(PromedioTest, ArgumentoExplicitoDecideElCalculo) {
    cuaderno::CapturaCout captura;
    // Los int se convierten a double: 6.5, no 6.
    EXPECT_DOUBLE_EQ(6.5, promedio<double>(4, 9));
    // Y al revés, los double se convierten a int antes de sumar: 4 y 9.
    const double a = 4.7;
    const double b = 9.9;
    EXPECT_EQ(6, promedio<int>(a, b));
}

}  // namespace
