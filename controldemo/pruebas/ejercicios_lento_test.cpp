// ej0403 tal cual, en otro proceso: ocho segundos de espera y el bucle de
// 1000000000 vueltas. En la construcción con -O2 (preset gcc-o2) prueba
// además que el optimizador no quita el bucle.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "proceso.h"
#include "salida_ej0403.h"

namespace {

void comprobarEj0403(const std::string& ejecutor) {
    cuaderno::Orden orden;
    orden.argumentos = {ejecutor, "ej0403"};
    orden.limiteSegundos = 120;
    const auto antes = std::chrono::steady_clock::now();
    const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
    const std::chrono::duration<double> duracion = std::chrono::steady_clock::now() - antes;

    ASSERT_EQ(0, r.estado) << r.error;
    EXPECT_EQ("", r.error);
    const double bucle = comprobarSalidaEj0403(r.salida, "1000000000");

    // Un solo hilo no consume más procesador que tiempo real: ocho segundos
    // de procesador son al menos ocho de reloj de pared.
    EXPECT_GE(duracion.count(), 8.0 + bucle - 0.1);
    // Quitado, el bucle daría 0.00000; mil millones de vueltas con una
    // lectura y una escritura cada una llevan mucho más de 0.05 s.
    EXPECT_GT(bucle, 0.05);
    EXPECT_LT(bucle, 100.0);
}

TEST(TiempoTest, Ej0403EsperaYMideElBucle) {
    comprobarEj0403(CUADERNO_EJECUTOR);
}

}  // namespace
