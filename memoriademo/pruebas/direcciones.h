// Apoyo de las pruebas: leer de lo escrito las direcciones de cada rótulo.
#ifndef MEMORIADEMO_PRUEBAS_DIRECCIONES_H
#define MEMORIADEMO_PRUEBAS_DIRECCIONES_H

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace pruebas {

// Una dirección con el formato del flujo, para comparar con lo escrito.
inline std::string direccion(const void* p) {
    std::ostringstream s;
    s << p;
    return s.str();
}

// El resto de cada línea que empieza con `rotulo`, en orden.
inline std::vector<std::string> valores(const std::string& texto, const std::string& rotulo) {
    std::vector<std::string> encontrados;
    std::istringstream lineas(texto);
    for (std::string linea; std::getline(lineas, linea);) {
        if (linea.compare(0, rotulo.size(), rotulo) == 0) {
            encontrados.push_back(linea.substr(rotulo.size()));
        }
    }
    return encontrados;
}

// El número que escribe el flujo para una dirección (0x... en hexadecimal).
inline std::uintptr_t comoEntero(const std::string& direccion) {
    return static_cast<std::uintptr_t>(std::stoull(direccion, nullptr, 16));
}

}  // namespace pruebas

#endif
