// El final por el int sin manejador, con la salida estándar en un fichero
// normal (las transcripciones la recogen por una tubería): std::terminate no
// vacía lo pendiente de la salida, y aun así debe llegar al fichero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proceso.h"

namespace {

TEST(TerminacionTest, ProgramaYEjecutorVuelcanSusLineasEnUnFicheroYFallan) {
    const std::vector<std::vector<std::string>> ejecuciones = {
        {CUADERNO_PROGRAMA},
        {CUADERNO_EJECUTOR, "caso3"},
    };
    for (const auto& argumentos : ejecuciones) {
        cuaderno::Orden orden;
        orden.argumentos = argumentos;
        orden.entrada = "7\n";
        orden.salida = cuaderno::Salida::fichero;
        const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
        EXPECT_EQ("Caso 3\nExcepci\xF3n de detectada.\n", r.salida) << argumentos[0];
        EXPECT_EQ(1, r.estado) << argumentos[0];
        // La entrada es un fichero que comparte su posición con el programa:
        // si la pausa leyera, avanzaría.
        EXPECT_EQ(2, r.entradaSinLeer) << argumentos[0] << ": la pausa no debe leer";
    }
}

}  // namespace
