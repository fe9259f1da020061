// ej03cadenaConsola lee con la entrada de C, que no vacía la salida: el aviso
// debe llegar a un tubo antes de que el programa espere la línea.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proceso.h"

namespace {

const std::string aviso = "Introducir una cadena: \n";

// Ejecuta la orden con la salida en un tubo y la entrada en otro, que solo
// recibe la línea cuando el aviso ya ha llegado.
void comprobarAvisoAntesDeLeer(const std::vector<std::string>& argumentos) {
    cuaderno::Orden orden;
    orden.argumentos = argumentos;
    orden.entrada = "hola tubo\n";
    orden.limiteSegundos = 5;
    // Nadie ha escrito aún en su entrada: el aviso solo puede llegar si el
    // programa vacía la salida antes de leer.
    std::string antesDeLaLinea;
    orden.entregarEntradaCuando = [&antesDeLaLinea](const std::string& salida) {
        antesDeLaLinea = salida;
        return salida.find(aviso) != std::string::npos;
    };
    const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
    EXPECT_TRUE(r.entradaEntregada)
        << argumentos[0] << ": antes de darle la entrada, la salida era: " << antesDeLaLinea;
    EXPECT_EQ(aviso, antesDeLaLinea);
    EXPECT_EQ(0, r.estado) << argumentos[0];
    EXPECT_EQ(0u, r.salida.find(aviso + "hola tubo\ndirt ")) << r.salida;
}

TEST(ConsolaTest, ElAvisoLlegaAlTuboAntesDeLeer) {
    comprobarAvisoAntesDeLeer({CUADERNO_PROGRAMA});
    comprobarAvisoAntesDeLeer({CUADERNO_EJECUTOR, "ej03cadenaConsola"});
}

}  // namespace
