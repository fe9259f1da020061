#include "conversion.h"

#include <limits>

// El curso supone int de 32 bits.
static_assert(std::numeric_limits<int>::digits == 31);

int truncarAEntero(double valor) {
    // Ambos límites son exactos en double; NaN no pasa ninguna comparación.
    constexpr double debajo = static_cast<double>(std::numeric_limits<int>::min()) - 1.0;
    constexpr double encima = static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
    if (valor > debajo && valor < encima) {
        return static_cast<int>(valor);
    }
    return std::numeric_limits<int>::min();
}
