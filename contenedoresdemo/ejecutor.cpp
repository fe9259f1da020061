// contenedoresdemo-ejercicios: ejecuta una rutina del capítulo 15 por su nombre.
#include <array>

#include "ejecutor.h"
#include "ejercicios.h"

// Pairs the name and description of each routine with an instance of cuaderno::llamar, then hands
// this constant table and the untouched command line to cuaderno::ejecutarRutina, whose result
// becomes the exit status.
int main(int argc, char** argv) {
    // The element type and count are deduced, so every entry must be a cuaderno::Rutina and a new
    // one needs no size change. Only ej15iteradoresFlujo reads cin, and only its entry carries a
    // fourth value. The literal is split after \xF3 because a hex escape takes every hex digit
    // that follows: joined to "digos", it would read \xF3d, too large for a char.
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"ej15multiplicarVectores",
                         "Multiplica dos vectores con transform y multiplies<int>",
                         cuaderno::llamar<ej15multiplicarVectores>},
        cuaderno::Rutina{"ej15iteradoresFlujo",
                         "Lee n\xFAmeros con istream_iterator hasta una letra y los lista",
                         cuaderno::llamar<ej15iteradoresFlujo>, "enteros"},
        cuaderno::Rutina{
            "ej15vector",
            "Llena un vector con copy, back_inserter e inserter y lo recorre al rev\xE9s",
            cuaderno::llamar<ej15vector>},
        cuaderno::Rutina{"ej15listas", "Inserta, quita, ordena, mezcla y empalma listas",
                         cuaderno::llamar<ej15listas>},
        cuaderno::Rutina{"ej15eliminarPares", "Quita los pares de una lista con remove_if",
                         cuaderno::llamar<ej15eliminarPares>},
        cuaderno::Rutina{"ej15ordenar", "Ordena un vector con menorQue, mayorQue y greater<int>",
                         cuaderno::llamar<ej15ordenar>},
        cuaderno::Rutina{
            "ej15conjuntos",
            "Diferencia, diferencia sim\xE9trica, intersecci\xF3n y uni\xF3n de multiset",
            cuaderno::llamar<ej15conjuntos>},
        cuaderno::Rutina{"ej15mapa",
                         "Multimap de c\xF3"
                         "digos postales: lista y cuenta el 17480",
                         cuaderno::llamar<ej15mapa>},
    };
    return cuaderno::ejecutarRutina("contenedoresdemo", rutinas, argc, argv);
}
