// tiposdemo-ejercicios: ejecuta una rutina del capítulo 2 por su nombre.
#include <array>

#include "ejecutor.h"
#include "ejercicios.h"

// Builds a constant table that ties each chapter routine's name to a description and a callable,
// then hands it to the shared runner together with the command line.
int main(int argc, char** argv) {
    // The array size is deduced from the entries. A hex escape swallows every hex digit after it,
    // so "\xE1" and "cter" stay separate literals: joined, the c would be read as part of the
    // escape.
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"ej02division",
                         "Divide constantes int, float y double; deja la notaci\xF3n fija",
                         cuaderno::llamar<ej02division>},
        cuaderno::Rutina{
            "ej02aritmetica",
            "Suma, resta, multiplica y divide dos double, y el resto de sus partes enteras",
            cuaderno::llamar<ej02aritmetica>},
        cuaderno::Rutina{"ej02precision", "Suma 1 a 100000000 en float y en double",
                         cuaderno::llamar<ej02precision>},
        cuaderno::Rutina{"ej02caracter",
                         "Lee un car\xE1"
                         "cter y lo muestra como car\xE1"
                         "cter y como n\xFAmero",
                         cuaderno::llamar<ej02caracter>, "caracter"},
        cuaderno::Rutina{"ej02limites", "Tama\xF1o, m\xE1ximo y m\xEDnimo de int",
                         cuaderno::llamar<ej02limites>},
        cuaderno::Rutina{"ej02conversiones",
                         "Doce conversiones entre tipos num\xE9ricos y dos cast",
                         cuaderno::llamar<ej02conversiones>},
    };
    // Nothing here checks argc or argv; they pass on unchanged, and the value returned becomes the
    // exit status.
    return cuaderno::ejecutarRutina("tiposdemo", rutinas, argc, argv);
}
