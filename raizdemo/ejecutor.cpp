// raizdemo-ejercicios: ejecuta una rutina del capítulo 1 por su nombre.
#include <array>

#include "ejecutor.h"
#include "ejercicios.h"

int main(int argc, char** argv) {
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"ej01raiz",
                         "Lee un real y escribe su ra\xEDz cuadrada, con la pausa final",
                         cuaderno::llamar<ej01raiz>, "real"},
    };
    return cuaderno::ejecutarRutina("raizdemo", rutinas, argc, argv);
}
