// Comportamiento de las rutinas del capítulo 4 que el recorrido fijo del
// programa no alcanza: otros contenidos, otros selectores, otros valores y
// la lectura de palabras largas o ausentes.
#include "ejercicios.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <sstream>
#include <string>

#include "captura.h"
#include "salida_ej0403.h"

namespace {

TEST(EjerciciosTest, CompararCadenasNuncaLasDaPorIgualesComoDirecciones) {
    struct Caso {
        const char* texto1;
        const char* texto2;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Blas Anibal", "Blas Anibal", "Compara cadenas\n2. Son iguales"},
        {"Blas Anibal", "Blas Anibel", "Compara cadenas\n"},
        {"Blas", "Blas Anibal", "Compara cadenas\n"},
        {"", "", "Compara cadenas\n2. Son iguales"},
    };
    for (const Caso& c : casos) {
        char texto1[12] = {};
        char texto2[12] = {};
        std::snprintf(texto1, sizeof texto1, "%s", c.texto1);
        std::snprintf(texto2, sizeof texto2, "%s", c.texto2);
        cuaderno::CapturaCout captura;
        compararCadenas(texto1, texto2);
        EXPECT_EQ(c.esperado, captura.texto()) << c.texto1 << " / " << c.texto2;
    }
}

TEST(EjerciciosTest, SeleccionarFuncionesSigueLosCasosHastaElBreak) {
    struct Caso {
        int selector;
        const char* esperado;
    };
    const Caso casos[] = {
        {1, "fun1() fun2() fun4() ejercicios \n"},       {2, "fun2() fun4() ejercicios \n"},
        {3, "fun3() fundefault() fun4() ejercicios \n"}, {0, "fundefault() fun4() ejercicios \n"},
        {4, "fundefault() fun4() ejercicios \n"},        {-2, "fundefault() fun4() ejercicios \n"},
    };
    for (const Caso& c : casos) {
        cuaderno::CapturaCout captura;
        seleccionarFunciones(c.selector);
        EXPECT_EQ(c.esperado, captura.texto()) << "selector " << c.selector;
    }
}

TEST(EjerciciosTest, ClasificarEnSusLimites) {
    struct Caso {
        int valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {-5, "10todos"}, {10, "10todos"}, {11, "20todos"},
        {20, "20todos"}, {21, "21todos"}, {22, "21todos"},
    };
    for (const Caso& c : casos) {
        cuaderno::CapturaCout captura;
        clasificar(c.valor);
        EXPECT_EQ(c.esperado, captura.texto()) << "valor " << c.valor;
    }
}

TEST(EjerciciosTest, LeerPalabraGuardaComoMuchoDiecinueveCaracteres) {
    struct Caso {
        const char* entrada;
        const char* texto;  // lo que queda en texto
        const char* resto;  // lo que queda en la entrada
    };
    const Caso casos[] = {
        {"Hola mundo\n", "Hola", " mundo\n"},
        {" \t\n  Hola", "Hola", ""},
        {"ABCDEFGHIJKLMNOPQRS\n", "ABCDEFGHIJKLMNOPQRS", "\n"},
        {"ABCDEFGHIJKLMNOPQRST\n", "ABCDEFGHIJKLMNOPQRS", "T\n"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 dos", "ABCDEFGHIJKLMNOPQRS", "TUVWXYZ0123 dos"},
        {"", "", ""},
        {"  \n\t ", "", ""},
    };
    for (const Caso& c : casos) {
        // Lo que siga a texto en memoria debe quedar intacto.
        struct {
            char texto[capacidadTexto];
            char guarda[8];
        } memoria;
        std::memset(&memoria, 'Z', sizeof memoria);
        std::istringstream entrada(c.entrada);
        leerPalabra(entrada, memoria.texto);
        EXPECT_STREQ(c.texto, memoria.texto) << "entrada \"" << c.entrada << "\"";
        EXPECT_EQ(std::string(8, 'Z'), std::string(memoria.guarda, 8));
        entrada.clear();
        std::string resto(std::istreambuf_iterator<char>(entrada), {});
        EXPECT_EQ(c.resto, resto) << "entrada \"" << c.entrada << "\"";
    }
}

TEST(EjerciciosTest, LeerPalabraConLaEntradaEnErrorDejaTextoVacio) {
    std::istringstream entrada("Ana");
    entrada.setstate(std::ios::failbit);
    char texto[capacidadTexto] = "Blas";
    leerPalabra(entrada, texto);
    EXPECT_STREQ("", texto);
}

TEST(EjerciciosTest, ControlDelTiempoEsperaOchoVecesYMideElBucle) {
    const std::clock_t espera = CLOCKS_PER_SEC / 50;  // 20 ms
    const std::clock_t antes = std::clock();
    cuaderno::CapturaSalidaEstandar captura;
    controlDelTiempo(espera, 10000000);
    const std::string salida = captura.terminar();
    const double consumido = static_cast<double>(std::clock() - antes) / CLOCKS_PER_SEC;

    const double bucle = comprobarSalidaEj0403(salida, "10000000");

    // Ocho esperas de 20 ms de procesador, más el bucle.
    EXPECT_GE(consumido, 8 * 0.02);
    // El bucle se ejecuta de verdad y su tiempo es una parte del consumido.
    EXPECT_GT(bucle, 0.0);
    EXPECT_LE(bucle, consumido - 8 * 0.02 + 0.00001);
}

// El bucle medido cuenta hacia atrás, de iteraciones a 0: unas pocas vueltas
// no tardan nada. Si contara hacia arriba, no llegaría a 0 hasta dar la vuelta
// entera al int, unos 4000 millones de vueltas (un desbordamiento que solo los
// sanitizadores señalan).
TEST(EjerciciosTest, ControlDelTiempoDaUnaVueltaPorIteracion) {
    for (int iteraciones : {0, 1, 1000}) {
        cuaderno::CapturaSalidaEstandar captura;
        controlDelTiempo(0, iteraciones);
        const std::string salida = captura.terminar();

        const double bucle = comprobarSalidaEj0403(salida, std::to_string(iteraciones));
        ASSERT_GE(bucle, 0.0) << iteraciones << " vueltas";
        ASSERT_LT(bucle, 0.5) << iteraciones << " vueltas";
    }
}

}  // namespace
