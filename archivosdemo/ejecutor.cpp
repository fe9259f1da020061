// archivosdemo-ejercicios: ejecuta una rutina del capítulo 14 por su nombre.
#include <array>

#include "archivos.h"
#include "clima.h"
#include "descriptores.h"
#include "ejecutor.h"

// Builds a constant table pairing each routine's name with a description and a callable, then
// hands it to the shared runner with the command line; the runner's result becomes the process
// exit status.
int main(int argc, char** argv) {
    // The array size is deduced from the entries. Some descriptions are split into adjacent
    // literals because a hex escape takes in every hex digit after it: in "\xE1" "cter" the c
    // would otherwise join the escape, while "\xEDnea" needs no split, as n is not a hex digit.
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"grabarArchivoTexto",
                         "Escribe las cuatro l\xEDneas del fichero de texto TestTexto",
                         cuaderno::llamar<grabarArchivoTexto>},
        cuaderno::Rutina{"leerArchivoTexto", "Muestra TestTexto l\xEDnea a l\xEDnea",
                         cuaderno::llamar<leerArchivoTexto>},
        cuaderno::Rutina{"grabarArchivoBinario",
                         "Escribe TestBin car\xE1"
                         "cter a car\xE1"
                         "cter con put",
                         cuaderno::llamar<grabarArchivoBinario>},
        cuaderno::Rutina{"leerArchivoBinario",
                         "Muestra TestBin le\xED"
                         "do car\xE1"
                         "cter a car\xE1"
                         "cter con get",
                         cuaderno::llamar<leerArchivoBinario>},
        cuaderno::Rutina{"grabarArchivoBinarioBloque",
                         "Escribe los 1000 bytes de TestBinBloque con un solo write",
                         cuaderno::llamar<grabarArchivoBinarioBloque>},
        cuaderno::Rutina{"leerArchivoBinarioBloque",
                         "Lee TestBinBloque con un solo read y muestra 100 caracteres",
                         cuaderno::llamar<leerArchivoBinarioBloque>},
        cuaderno::Rutina{
            "accesoDirecto",
            "Muestra el byte de TestBinBloque en la posici\xF3n pedida y lo cambia por 9",
            cuaderno::llamar<accesoDirecto>},
        cuaderno::Rutina{"ejercicioClima", "Muestra y lee un Clima con sus operadores de flujo",
                         cuaderno::llamar<ejercicioClima>},
    };
    // Must run before any routine opens a file, since a stream opened earlier could already have
    // taken descriptor 0 or 1.
    reservarDescriptoresEstandar();
    return cuaderno::ejecutarRutina("archivosdemo", rutinas, argc, argv);
}
