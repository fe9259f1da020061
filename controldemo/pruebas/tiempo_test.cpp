// ej0403 tal cual, en otro proceso: ocho segundos de espera y el bucle de
// 1000000000 vueltas, compilado como siempre y con -O2.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

#include "proceso.h"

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
    const std::string lineas =
        "Func. ej0403(): while y el control del tiempo\n\n"
        "Espera de 8 segundos\n"
        "pasa el segundo 1\npasa el segundo 2\npasa el segundo 3\npasa el segundo 4\n"
        "pasa el segundo 5\npasa el segundo 6\npasa el segundo 7\npasa el segundo 8\n"
        "Tiempo transcurrido\n\n";
    ASSERT_EQ(lineas, r.salida.substr(0, lineas.size()));
    std::smatch m;
    const std::string ultima = r.salida.substr(lineas.size());
    ASSERT_TRUE(std::regex_match(
        ultima, m,
        std::regex("Bucle de 1000000000 iteraciones en ([0-9]+\\.[0-9]{5}) segundos\n")))
        << ultima;

    // Un solo hilo no consume mas procesador que tiempo real: ocho segundos
    // de procesador son al menos ocho de reloj de pared.
    const double bucle = std::stod(m[1].str());
    EXPECT_GE(duracion.count(), 8.0 + bucle - 0.1);
    // Quitado, el bucle daria 0.00000; mil millones de vueltas con una
    // lectura y una escritura cada una llevan mucho mas de 0.05 s.
    EXPECT_GT(bucle, 0.05);
    EXPECT_LT(bucle, 100.0);
}

TEST(TiempoTest, Ej0403EsperaYMideElBucle) {
    comprobarEj0403(CUADERNO_EJECUTOR);
}

TEST(TiempoTest, Ej0403ConO2NoPierdeElBucle) {
    comprobarEj0403(CONTROLDEMO_EJECUTOR_O2);
}

}  // namespace
