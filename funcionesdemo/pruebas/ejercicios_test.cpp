// Las funciones del capítulo 5 con otros argumentos que los del programa.
#include "ejercicios.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "captura.h"

namespace {

TEST(Ej0501maxTest, DevuelveElMayorYEscribeSuTituloEnCadaLlamada) {
    struct Caso {
        int a, b, esperado;
    };
    const Caso casos[] = {
        {3, 7, 7}, {7, 3, 7}, {5, 5, 5}, {-2, -9, -2}, {INT_MIN, INT_MAX, INT_MAX},
    };
    for (const Caso& c : casos) {
        cuaderno::CapturaCout captura;
        EXPECT_EQ(c.esperado, ej0501max(c.a, c.b)) << c.a << " " << c.b;
        EXPECT_EQ("Func. ej0501max \n\n", captura.texto());
    }
}

TEST(Ej0502ordenaTest, DejaElPrimeroNoMayorQueElSegundo) {
    struct Caso {
        int a, b, primero, segundo;
    };
    const Caso casos[] = {
        {8, 6, 6, 8},  // desordenados: se intercambian
        {6, 8, 6, 8},  // ya ordenados: no cambian
        {5, 5, 5, 5},
        {-1, -3, -3, -1},
    };
    for (const Caso& c : casos) {
        cuaderno::CapturaCout captura;
        int a = c.a;
        int b = c.b;
        ej0502ordena(a, b);
        EXPECT_EQ(c.primero, a) << c.a << " " << c.b;
        EXPECT_EQ(c.segundo, b) << c.a << " " << c.b;
        EXPECT_EQ("Func. ej0502ordena \n\n", captura.texto());
    }
}

TEST(Ej0503matrizTest, DevuelveElMenorYDespuesPoneACeroElElemento3) {
    struct Caso {
        std::vector<int> mat;
        int cantidad;
        int menor;
        std::vector<int> despues;
    };
    const Caso casos[] = {
        {{2, 4, 6, 8, 1}, 5, 1, {2, 4, 6, 0, 1}},
        {{2, 4, 6, 0, 1}, 5, 0, {2, 4, 6, 0, 1}},  // la segunda llamada del programa
        {{5, 6, 7, 8}, 4, 5, {5, 6, 7, 0}},        // el 0 se escribe después de buscar
        {{1, 9, 9, 9, 9}, 5, 1, {1, 9, 9, 0, 9}},  // menor en la primera posición
        {{-3, 0, -7, 2, 4}, 5, -7, {-3, 0, -7, 0, 4}},
        {{9, 8, 7, 6, 1}, 4, 6, {9, 8, 7, 0, 1}},  // lo que pasa de la cantidad no cuenta
    };
    for (const Caso& c : casos) {
        cuaderno::CapturaCout captura;
        std::vector<int> mat = c.mat;
        EXPECT_EQ(c.menor, ej0503matriz(mat.data(), c.cantidad));
        EXPECT_EQ(c.despues, mat);
        EXPECT_EQ("Func. ej0503matriz \n\n", captura.texto());
    }
}

// Con menos de cuatro elementos el elemento 3 no existe: no se escribe nada
// fuera de la cantidad dada. Los vectores tienen el tamaño justo, para que
// AddressSanitizer vea cualquier acceso de más; el centinela, para las
// compilaciones sin él.
TEST(Ej0503matrizTest, CantidadCortaNoEscribeFueraDeLaMatriz) {
    struct Caso {
        std::vector<int> mat;
        int menor;
    };
    const Caso casos[] = {
        {{3, 1, 2}, 1},
        {{4, 9}, 4},
        {{7}, 7},
        {{}, 0},  // sin elementos no hay menor: devuelve 0 sin leer nada
    };
    for (const Caso& c : casos) {
        cuaderno::CapturaCout captura;
        std::vector<int> mat = c.mat;
        const int cantidad = static_cast<int>(mat.size());
        EXPECT_EQ(c.menor, ej0503matriz(mat.data(), cantidad)) << cantidad;
        EXPECT_EQ(c.mat, mat);
        EXPECT_EQ("Func. ej0503matriz \n\n", captura.texto());

        std::vector<int> conCentinela = c.mat;
        conCentinela.resize(5, -1);
        EXPECT_EQ(c.menor, ej0503matriz(conCentinela.data(), cantidad)) << cantidad;
        for (std::size_t i = c.mat.size(); i < conCentinela.size(); ++i) {
            EXPECT_EQ(-1, conCentinela[i]) << "escrito fuera, en " << i;
        }
    }
}

TEST(Ej0504cadenaTest, PosicionDeLaPrimeraAparicionOCero) {
    struct Caso {
        const char* cadena;
        char letra;
        int esperado;
    };
    const Caso casos[] = {
        {"Curso de programaci\xF3n C++", 'p', 10},
        {"Otra posibilidad para informar una cadena", 'p', 6},  // no la de para, en 18
        {"Otra posibilidad para informar una cadena", 'H', 0},
        {"Hola", 'H', 1},  // el primer carácter es el 1
        {"Hola", 'a', 4},  // el último
        {"Hola", 'h', 0},  // distingue mayúsculas
        {"hola", 'H', 0},
        {"", 'a', 0},
        {"abc", '\0', 0},  // el nulo final no forma parte de la cadena
        // Una letra Latin-1 es negativa con char con signo: sigue encontrándose.
        {"Curso de programaci\xF3n C++", '\xF3', 20},
    };
    for (const Caso& c : casos) {
        cuaderno::CapturaCout captura;
        EXPECT_EQ(c.esperado, ej0504cadena(c.cadena, c.letra)) << c.cadena << " " << c.letra;
        EXPECT_EQ("Func. ej0504cadena \n\n", captura.texto());
    }
}

TEST(Ej0504cadenaTest, CadaLlamadaEscribeSuTitulo) {
    cuaderno::CapturaCout captura;
    ej0504cadena("a", 'a');
    ej0504cadena("a", 'b');
    ej0504cadena("", 'b');
    EXPECT_EQ("Func. ej0504cadena \n\nFunc. ej0504cadena \n\nFunc. ej0504cadena \n\n",
              captura.texto());
}

TEST(DevuelveCadenaTest, DevuelveHolaCadenaSinMirarSusArgumentosNiEscribir) {
    cuaderno::CapturaCout captura;
    EXPECT_STREQ("Hola cadena", devuelveCadena("Otra posibilidad", 'H'));
    EXPECT_STREQ("Hola cadena", devuelveCadena("", '\0'));
    EXPECT_STREQ("Hola cadena", devuelveCadena(nullptr, 'x'));
    EXPECT_EQ("", captura.texto());
}

TEST(RefEnteroTest, PoneSieteYDevuelveLaMismaVariable) {
    cuaderno::CapturaCout captura;
    int x = 55;
    int& r = refEntero(x);
    EXPECT_EQ(&x, &r);
    EXPECT_EQ(7, x);
    refEntero(x) = 77;
    EXPECT_EQ(77, x);
    EXPECT_EQ("", captura.texto());
}

}  // namespace
