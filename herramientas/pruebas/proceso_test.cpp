// ejecutarProceso en los casos en que un programa podría colgar a quien lo
// ejecuta: entradas que no caben en un tubo, salidas cerradas sin terminar, y
// la salida a un fichero.
#include "proceso.h"

#include <signal.h>

#include <gtest/gtest.h>

#include <string>

namespace {

cuaderno::Orden conGuion(const std::string& guion) {
    cuaderno::Orden orden;
    orden.argumentos = {"/bin/sh", "-c", guion};
    return orden;
}

// 200000 bytes no caben en un tubo (64 KiB): si se escribieran esperando a
// que el programa lea, un programa que no lee colgaría la prueba.
TEST(Proceso, EntradaGrandeAUnProgramaQueNoLee) {
    const std::string entrada(200000, 'x');
    {
        cuaderno::Orden orden = conGuion("echo listo");
        orden.entrada = entrada;
        orden.entregarEntradaCuando = [](const std::string& salida) { return !salida.empty(); };
        const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
        EXPECT_FALSE(r.agotado);
        EXPECT_EQ(0, r.estado);
        EXPECT_TRUE(r.entradaEntregada);
        EXPECT_EQ(200000, r.entradaSinLeer);
    }
    {
        // Tampoco termina: se le mata al llegar al límite.
        cuaderno::Orden orden = conGuion("echo listo && exec sleep 60");
        orden.entrada = entrada;
        orden.limiteSegundos = 1;
        orden.entregarEntradaCuando = [](const std::string& salida) { return !salida.empty(); };
        const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
        EXPECT_TRUE(r.agotado);
        EXPECT_EQ(SIGKILL, r.senal);
        EXPECT_EQ("listo\n", r.salida);
    }
}

// Con sus salidas cerradas ya no hay nada que leer, pero el programa sigue
// vivo: la espera también tiene límite.
TEST(Proceso, ProgramaQueCierraSusSalidasYNoTermina) {
    cuaderno::Orden orden = conGuion("echo antes && exec sleep 60 >&- 2>&-");
    orden.limiteSegundos = 1;
    const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
    EXPECT_TRUE(r.agotado);
    EXPECT_EQ(SIGKILL, r.senal);
    EXPECT_EQ(-1, r.estado);
    EXPECT_EQ("antes\n", r.salida);
}

// La salida a un fichero se recoge entera, aunque no quepa en un tubo, y la
// de error sigue aparte.
TEST(Proceso, SalidaAUnFichero) {
    cuaderno::Orden orden = conGuion("echo hola && echo adios >&2 && head -c 100000 /dev/zero");
    orden.salida = cuaderno::Salida::fichero;
    const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
    EXPECT_EQ(0, r.estado);
    EXPECT_EQ("hola\n" + std::string(100000, '\0'), r.salida);
    EXPECT_EQ("adios\n", r.error);
}

}  // namespace
