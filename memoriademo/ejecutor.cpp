// memoriademo-ejercicios: ejecuta los casos de una versión del capítulo 9.
#include <array>

#include "casos.h"
#include "ejecutor.h"

int main(int argc, char** argv) {
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"casosEmpleado", "Version A: nombre en una matriz, copias de oficio",
                         cuaderno::llamar<casosEmpleado>},
        cuaderno::Rutina{"casosEmpleado1", "Version B: nombre en memoria dinamica, sin copias",
                         cuaderno::llamar<casosEmpleado1>},
        cuaderno::Rutina{"casosEmpleado2",
                         "Version C: nombre en memoria dinamica, copia y asignacion propias",
                         cuaderno::llamar<casosEmpleado2>},
    };
    return cuaderno::ejecutarRutina("memoriademo", rutinas, argc, argv);
}
