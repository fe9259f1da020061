// memoriademo-ejercicios: ejecuta los casos de una versión del capítulo 9.
#include <array>

#include "casos.h"
#include "ejecutor.h"

// Pairs each employee version's case function with a name and a description in a fixed table, then
// hands the table and the command line to the shared runner.
int main(int argc, char** argv) {
    // The literal splits after \xED because a hex escape absorbs every hex digit that follows, and
    // the c of "citas" is one; \xF3n needs no split, since n is not.
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"casosEmpleado",
                         "Versi\xF3n A: nombre en una matriz, copias impl\xED"
                         "citas",
                         cuaderno::llamar<casosEmpleado>},
        cuaderno::Rutina{"casosEmpleado1",
                         "Versi\xF3n B: nombre en memoria din\xE1mica, sin copias",
                         cuaderno::llamar<casosEmpleado1>},
        cuaderno::Rutina{
            "casosEmpleado2",
            "Versi\xF3n C: nombre en memoria din\xE1mica, copia y asignaci\xF3n propias",
            cuaderno::llamar<casosEmpleado2>},
    };
    // The runner's return value becomes the process exit status.
    return cuaderno::ejecutarRutina("memoriademo", rutinas, argc, argv);
}
