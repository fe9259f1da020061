// excepcionesdemo-ejercicios: ejecuta una rutina del capítulo 13 por su nombre.
#include <array>

#include "ejecutor.h"
#include "ejercicios.h"
#include "terminacion.h"

// Offers the three exception routines by name through a fixed table and returns what
// ejecutarRutina gives as the exit status, after installing the terminate handler that caso3
// depends on.
int main(int argc, char** argv) {
    // The array size is deduced from the initializers, so a new routine needs only its own entry.
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"caso1", "Manejador alrededor del bucle: el primer error lo termina",
                         cuaderno::llamar<caso1>, "pares"},
        cuaderno::Rutina{"caso2", "Manejador dentro del bucle: termina al cuarto error",
                         cuaderno::llamar<caso2>, "pares"},
        cuaderno::Rutina{"caso3", "Lanza un int que ning\xFAn manejador acepta",
                         cuaderno::llamar<caso3>},
    };
    // caso3 termina igual que el programa.
    instalarFinPorExcepcionSinManejador("excepcionesdemo-ejercicios");
    // With caso3 this never returns: the int 190 ends in the installed handler, which exits with
    // status 1.
    return cuaderno::ejecutarRutina("excepcionesdemo", rutinas, argc, argv);
}
