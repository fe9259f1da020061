#include "conversiones.h"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "float y double IEEE 754");

// El curso supone int de 32 bits.
static_assert(std::numeric_limits<int>::digits == 31);

int truncarAInt(double valor) {
    // Ambos límites son exactos en double; NaN no pasa ninguna comparación.
    constexpr double debajo = static_cast<double>(std::numeric_limits<int>::min()) - 1.0;
    constexpr double encima = static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
    if (valor > debajo && valor < encima) {
        return static_cast<int>(valor);
    }
    return std::numeric_limits<int>::min();
}

float redondearAFloat(double x) {
    constexpr double maximo = std::numeric_limits<float>::max();
    // 2^128 - 2^103: el punto medio entre el float máximo y 2^128, donde el
    // redondeo al par ya da infinito.
    constexpr double desborda = 0x1.ffffffp+127;
    if (std::isnan(x)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (std::fabs(x) >= desborda) {
        return static_cast<float>(std::copysign(std::numeric_limits<double>::infinity(), x));
    }
    if (std::fabs(x) > maximo) {
        return static_cast<float>(std::copysign(maximo, x));
    }
    return static_cast<float>(x);
}
