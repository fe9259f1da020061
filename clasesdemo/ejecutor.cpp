// clasesdemo-ejercicios: ejecuta una rutina del capítulo 7 por su nombre.
#include <array>

#include "ejecutor.h"
#include "ejercicios.h"

int main(int argc, char** argv) {
    // The length of the array is deduced from its entries, so adding a routine needs no count.
    // Each is named twice, as text and as template argument; the compiler checks only the latter.
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"ej07usoDeClases", "Crea, copia, reasigna y destruye objetos Empleado",
                         cuaderno::llamar<ej07usoDeClases>},
        cuaderno::Rutina{"ej07objetoSinLiberar", "Crea con new un Empleado que nunca se libera",
                         cuaderno::llamar<ej07objetoSinLiberar>},
    };
    return cuaderno::ejecutarRutina("clasesdemo", rutinas, argc, argv);
}
