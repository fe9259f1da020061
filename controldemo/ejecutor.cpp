// controldemo-ejercicios: ejecuta una rutina del capítulo 4 por su nombre.
#include <array>

#include "ejecutor.h"
#include "ejercicios.h"

// Declares the chapter's routines as a constant table of names, descriptions and cuaderno::llamar
// instances, and leaves the command line and the exit status to cuaderno::ejecutarRutina.
int main(int argc, char** argv) {
    // The fourth value, "palabra", marks the three routines that read a word from cin; the others
    // read nothing. The text for ej0403 repeats figures fixed in its code, 8 waits and 1000000000
    // turns, so a change there must be copied here.
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"ej0401", "Compara dos cadenas como direcciones y con strcmp",
                         cuaderno::llamar<ej0401>},
        cuaderno::Rutina{"ej0402", "Invierte un texto con while", cuaderno::llamar<ej0402>},
        cuaderno::Rutina{"ej0403", "Espera 8 segundos y mide un bucle de 1000000000 vueltas",
                         cuaderno::llamar<ej0403>},
        cuaderno::Rutina{"ej0404", "Un do-while que se ejecuta una vez", cuaderno::llamar<ej0404>},
        cuaderno::Rutina{"ej0405", "Lee una palabra: if", cuaderno::llamar<ej0405>, "palabra"},
        cuaderno::Rutina{"ej0406", "Lee una palabra: if-else", cuaderno::llamar<ej0406>, "palabra"},
        cuaderno::Rutina{"ej0407", "Lee una palabra: if anidados", cuaderno::llamar<ej0407>,
                         "palabra"},
        cuaderno::Rutina{"ej0408", "Los operadores ||, && y ! con efectos secundarios",
                         cuaderno::llamar<ej0408>},
        cuaderno::Rutina{"ej0409", "switch con break, un bucle y un if-else encadenado",
                         cuaderno::llamar<ej0409>},
    };
    return cuaderno::ejecutarRutina("controldemo", rutinas, argc, argv);
}
