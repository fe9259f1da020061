// Relaciones de los casos que las transcripciones no pueden expresar: las
// cuentas finales, la matriz dentro del objeto y el búfer tras la asignación.
#include "casos.h"

#include <gtest/gtest.h>

#include <string>

#include "captura.h"
#include "direcciones.h"

namespace {

using pruebas::comoEntero;
using pruebas::direccion;
using pruebas::valores;

template <void (*Casos)()>
std::string salidaDe() {
    cuaderno::CapturaCout captura;
    Casos();
    return captura.texto();
}

TEST(CasosTest, CadaVersionDejaSuCuentaDondeDebe) {
    struct Caso {
        const char* version;
        void (*casos)();
        int (*cuenta)();
        int cambio;  // e3nuevo de A nunca se contó, pero sí se destruyó
    };
    const Caso casos[] = {
        {"A", casosEmpleado, Empleado::instanciasContadas, -1},
        {"B", casosEmpleado1, Empleado1::instanciasContadas, 0},
        {"C", casosEmpleado2, Empleado2::instanciasContadas, 0},
    };
    for (const Caso& c : casos) {
        const int antes = c.cuenta();
        cuaderno::CapturaCout captura;
        c.casos();
        EXPECT_EQ(antes + c.cambio, c.cuenta()) << c.version;
    }
}

TEST(CasosTest, EnLaVersionALaMatrizNombreEstaEnCadaObjetoTrasLasHoras) {
    const std::string texto = salidaDe<casosEmpleado>();
    const auto objetos = valores(texto, "- ptr this         ");
    const auto nombres = valores(texto, "- ptr a nombre     ");
    ASSERT_EQ(8u, objetos.size());
    ASSERT_EQ(objetos.size(), nombres.size());
    for (std::size_t i = 0; i < objetos.size(); ++i) {
        const std::uintptr_t objeto = comoEntero(objetos[i]);
        const std::uintptr_t nombre = comoEntero(nombres[i]);
        EXPECT_GE(nombre, objeto + sizeof(std::int32_t)) << "bloque " << i;
        EXPECT_LE(nombre + tamanoNombre, objeto + sizeof(Empleado)) << "bloque " << i;
    }
}

TEST(CasosTest, EnLaVersionCE4AsignadoConservaUnBufferPropio) {
    const std::string texto = salidaDe<casosEmpleado2>();
    // Bloques: e1, *ptr dos veces, e3, e3nuevo, e4, *ptr, e4 tras la
    // asignación y e4 tras borrar *ptr.
    const auto buffers = valores(texto, "- apuntado por ptr nombre ");
    const auto nombres = valores(texto, "Datos: empleado           ");
    ASSERT_EQ(9u, buffers.size());
    EXPECT_NE(buffers[6], buffers[7]);
    EXPECT_EQ(buffers[7], buffers[8]);
    EXPECT_EQ("c2 Fausto Ortuzo", nombres[8]);
}

// Las funciones del caso 2 devuelven el mismo objeto que mostraron; el
// llamador es su dueño.
template <class T, T* (*Crear)()>
void compruebaCreacion(const std::string& rotulo) {
    cuaderno::CapturaCout captura;
    T* ptr = Crear();
    EXPECT_EQ(direccion(ptr), valores(captura.texto(), rotulo).at(0));
    delete ptr;
}

TEST(CasosTest, Fun1DevuelveElObjetoQueMostro) {
    compruebaCreacion<Empleado, fun1A>("- ptr this         ");
    compruebaCreacion<Empleado1, fun1B>("- ptr this                ");
    compruebaCreacion<Empleado2, fun1C>("- ptr this                ");
}

}  // namespace
