// archivosdemo-ejercicios: ejecuta una rutina del capítulo 14 por su nombre.
#include <array>

#include "archivos.h"
#include "clima.h"
#include "descriptores.h"
#include "ejecutor.h"

// Cada rutina, con su entrada y sus ficheros: la clase de lo que lee de la
// entrada estándar, los que lee y los que escribe (cuaderno::Rutina).
int main(int argc, char** argv) {
    // Adjacent literals are split after an escape wherever the next letter is a hex digit: \x
    // takes every hex digit that follows, so "\xE1cter" would swallow the c, while "\xEDnea" can
    // stay whole because n is not one. The array's length is deduced from the entries, so a new
    // routine needs just its own row. accesoDirecto names TestBinBloque as both read and written
    // because it changes a byte in place.
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"grabarArchivoTexto",
                         "Escribe las cuatro l\xEDneas del fichero de texto TestTexto",
                         cuaderno::llamar<grabarArchivoTexto>, "", "", "TestTexto"},
        cuaderno::Rutina{"leerArchivoTexto", "Muestra TestTexto l\xEDnea a l\xEDnea",
                         cuaderno::llamar<leerArchivoTexto>, "", "TestTexto"},
        cuaderno::Rutina{"grabarArchivoBinario",
                         "Escribe TestBin car\xE1"
                         "cter a car\xE1"
                         "cter con put",
                         cuaderno::llamar<grabarArchivoBinario>, "", "", "TestBin"},
        cuaderno::Rutina{"leerArchivoBinario",
                         "Muestra TestBin le\xED"
                         "do car\xE1"
                         "cter a car\xE1"
                         "cter con get",
                         cuaderno::llamar<leerArchivoBinario>, "", "TestBin"},
        cuaderno::Rutina{"grabarArchivoBinarioBloque",
                         "Escribe los 1000 bytes de TestBinBloque con un solo write",
                         cuaderno::llamar<grabarArchivoBinarioBloque>, "", "", "TestBinBloque"},
        cuaderno::Rutina{"leerArchivoBinarioBloque",
                         "Lee TestBinBloque con un solo read y muestra 100 caracteres",
                         cuaderno::llamar<leerArchivoBinarioBloque>, "", "TestBinBloque"},
        cuaderno::Rutina{
            "accesoDirecto",
            "Muestra el byte de TestBinBloque en la posici\xF3n pedida y lo cambia por 9",
            cuaderno::llamar<accesoDirecto>, "posicion", "TestBinBloque", "TestBinBloque"},
        cuaderno::Rutina{"ejercicioClima", "Muestra y lee un Clima con sus operadores de flujo",
                         cuaderno::llamar<ejercicioClima>, "clima"},
    };
    // Must run before a routine opens its file. On POSIX, if descriptor 1 arrived closed,
    // grabarArchivoTexto would get 1 for TestTexto and its console messages would land in that
    // file.
    reservarDescriptoresEstandar();
    // The result becomes the exit status: the tests expect a routine's 0 or 4 to come through, and
    // 2 when no routine is named.
    return cuaderno::ejecutarRutina("archivosdemo", rutinas, argc, argv);
}
