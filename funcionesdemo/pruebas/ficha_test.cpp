// FichaEmpleado pasada y devuelta por valor y por referencia.
#include "ficha.h"

#include <gtest/gtest.h>

#include "captura.h"

namespace {

// El DNI es el long de 32 bits del curso, también donde long tiene 64.
static_assert(sizeof(FichaEmpleado{}.dni) == 4);

// La única prueba que llama a asignaNumero: cada prueba se ejecuta en su
// propio proceso, así que el contador empieza en 80.
TEST(AsignaNumeroTest, TrabajaSobreUnaCopiaYLosNumerosAvanzanDesde80) {
    cuaderno::CapturaCout captura;
    FichaEmpleado p1 = {0, 23400000};
    FichaEmpleado p2 = asignaNumero(p1);
    EXPECT_EQ(80, p2.numemp);
    EXPECT_EQ(23400000, p2.dni);
    EXPECT_EQ(0, p1.numemp);  // la del que llama no cambia
    EXPECT_EQ(23400000, p1.dni);

    // El número que trae la ficha no cuenta: manda el contador.
    FichaEmpleado otra = {500, 33300000};
    p2 = asignaNumero(otra);
    EXPECT_EQ(81, p2.numemp);
    EXPECT_EQ(33300000, p2.dni);
    EXPECT_EQ(500, otra.numemp);

    EXPECT_EQ(82, asignaNumero(p1).numemp);
    EXPECT_EQ("", captura.texto());
}

TEST(RefEmpleadoTest, PoneSieteYDevuelveLaMismaFicha) {
    cuaderno::CapturaCout captura;
    FichaEmpleado p1 = {0, 33300000};
    FichaEmpleado& r = refEmpleado(p1);
    EXPECT_EQ(&p1, &r);
    EXPECT_EQ(7, p1.numemp);
    EXPECT_EQ(33300000, p1.dni);  // solo cambia numemp
    EXPECT_EQ("", captura.texto());
}

TEST(RefEmpleadoTest, LaAsignacionAlResultadoSobrescribeTodaLaFicha) {
    FichaEmpleado p1 = {0, 33300000};
    const FichaEmpleado p3 = {4, 8888888};
    refEmpleado(p1) = p3;
    EXPECT_EQ(4, p1.numemp);
    EXPECT_EQ(8888888, p1.dni);
}

}  // namespace
