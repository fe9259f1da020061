// Lo que escribe ej0403, común a la prueba rápida y a la lenta.
#ifndef CONTROLDEMO_SALIDA_EJ0403_H
#define CONTROLDEMO_SALIDA_EJ0403_H

#include <gtest/gtest.h>

#include <regex>
#include <string>

// Comprueba que salida es la de ej0403 con un bucle de iteraciones vueltas y
// devuelve los segundos que informa su última línea, o -1 si no es así.
inline double comprobarSalidaEj0403(const std::string& salida, const std::string& iteraciones) {
    const std::string espera =
        "Func. ej0403(): while y el control del tiempo\n\n"
        "Espera de 8 segundos\n"
        "pasa el segundo 1\npasa el segundo 2\npasa el segundo 3\npasa el segundo 4\n"
        "pasa el segundo 5\npasa el segundo 6\npasa el segundo 7\npasa el segundo 8\n"
        "Tiempo transcurrido\n\n";
    EXPECT_EQ(espera, salida.substr(0, espera.size()));
    const std::string ultima = salida.size() > espera.size() ? salida.substr(espera.size()) : "";
    // "%2.5f": cinco decimales.
    const std::regex forma("Bucle de " + iteraciones +
                           " iteraciones en ([0-9]+\\.[0-9]{5}) segundos\n");
    std::smatch m;
    if (!std::regex_match(ultima, m, forma)) {
        ADD_FAILURE() << "ultima linea: " << ultima;
        return -1;
    }
    return std::stod(m[1].str());
}

#endif
