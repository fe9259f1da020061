// Relaciones entre las direcciones que escriben las rutinas de punteros: las
// distancias impresas deben ser las de las direcciones impresas. Se ejecutan
// en el ejecutor, como en el programa.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "proceso.h"

namespace {

std::string ejecutarRutina(const std::string& rutina) {
    cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso({CUADERNO_EJECUTOR, rutina});
    EXPECT_EQ(0, r.estado) << rutina;
    EXPECT_EQ("", r.error) << rutina;
    return r.salida;
}

// Lo que sigue a `rotulo` en la salida, hasta el final de su línea.
std::string valorTras(const std::string& salida, const std::string& rotulo) {
    std::size_t inicio = salida.find(rotulo);
    if (inicio == std::string::npos) {
        ADD_FAILURE() << "falta el rotulo \"" << rotulo << "\" en:\n" << salida;
        return "";
    }
    inicio += rotulo.size();
    return salida.substr(inicio, salida.find('\n', inicio) - inicio);
}

// Una dirección escrita con el formato de punteros del flujo, como entero.
std::uintptr_t direccion(const std::string& texto) {
    std::istringstream flujo(texto);
    void* p = nullptr;
    flujo >> p;
    EXPECT_TRUE(flujo && flujo.peek() == EOF) << "no es una direccion: " << texto;
    return reinterpret_cast<std::uintptr_t>(p);
}

TEST(PunterosTest, PunteroEnteroEscribeLaDistanciaEntreSusDirecciones) {
    std::string salida = ejecutarRutina("ej03punteroEntero");
    std::string dirPak = valorTras(salida, "Valor de &pak ");
    std::string dirK = valorTras(salida, "Valor de &k ");
    EXPECT_NE(dirPak, dirK);
    // pak puede quedar por encima o por debajo de k: la distancia lleva signo.
    auto distancia =
        static_cast<std::intptr_t>(direccion(dirPak)) - static_cast<std::intptr_t>(direccion(dirK));
    // clang-format off
    EXPECT_EQ("Valor de &pak " + dirPak + "\n" +
                  "Valor de &k " + dirK + "\n\n" +
                  "Valor de *pak 2\n\n" +
                  "Valor de pak " + dirK + "\n\n" +
                  "Valor de k 2\n\n" +
                  "Distancia entre k y pak " + std::to_string(distancia) + "\n\n",
              salida);
    // clang-format on
}

TEST(PunterosTest, MatrizDinamicaSeparaSusExtremos79992Bytes) {
    for (const char* rutina : {"ej03matrizDinamica", "ej03matrizDinamica2"}) {
        std::string salida = ejecutarRutina(rutina);
        std::size_t grupo = salida.find("Direcciones \n");
        ASSERT_NE(std::string::npos, grupo) << salida;
        std::string direcciones = salida.substr(grupo);
        std::uintptr_t primero = direccion(valorTras(direcciones, "elemento 0    "));
        std::uintptr_t ultimo = direccion(valorTras(direcciones, "elemento 9999 "));
        EXPECT_EQ(79992u, ultimo - primero) << rutina;
        EXPECT_EQ(primero, direccion(valorTras(direcciones, "matriz        "))) << rutina;
    }
}

}  // namespace
