// herenciademo-ejercicios: ejecuta una rutina del capítulo 12 por su nombre.
#include <array>

#include "ejecutor.h"
#include "ejercicios.h"

int main(int argc, char** argv) {
    // The description is split after \xFA because a hex escape takes in every hex digit that
    // follows, so the "a" of "an" would join it.
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"casosHerencia",
                         "Una Persona, un Empleado y un Gerente act\xFA"
                         "an por un Persona*",
                         cuaderno::llamar<casosHerencia>},
    };
    return cuaderno::ejecutarRutina("herenciademo", rutinas, argc, argv);
}
