// punterosdemo-ejercicios: ejecuta una rutina del capítulo 3 por su nombre.
#include <array>

#include "cadenas.h"
#include "ejecutor.h"
#include "punteros.h"

// Builds a constant table that ties each routine's name to a description and a callable, then
// hands it with the command line to the shared runner, whose result becomes the exit status. The
// routines take no arguments and read their text from standard input, so the command line serves
// to choose one, as in the console test, which passes ej03cadenaConsola.
int main(int argc, char** argv) {
    // The array size is deduced, so a new entry needs no count to update, but every element must
    // be a cuaderno::Rutina and a constant expression. Accented letters are single Latin-1 bytes.
    // A hex escape takes every hex digit after it, so "car\xE1" is closed before "cter": joined,
    // the c would be read as part of the escape. In "l\xEDnea" the n ends it.
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"ej03cadenaConsola",
                         "Lee una l\xEDnea con la entrada de C y escribe direcciones como enteros",
                         cuaderno::llamar<ej03cadenaConsola>, "linea"},
        cuaderno::Rutina{"ej03cortaCadena",
                         "Corta una cadena con un car\xE1"
                         "cter nulo",
                         cuaderno::llamar<ej03cortaCadena>},
        cuaderno::Rutina{"ej03leePalabras", "Lee apellidos, nombres y ciudad palabra a palabra",
                         cuaderno::llamar<ej03leePalabras>, "palabras"},
        cuaderno::Rutina{"ej03leeLineas", "Lee apellidos, nombres y ciudad l\xEDnea a l\xEDnea",
                         cuaderno::llamar<ej03leeLineas>, "lineas"},
        cuaderno::Rutina{"ej03cifraTexto", "Lee un n\xFAmero y despu\xE9s una l\xEDnea de texto",
                         cuaderno::llamar<ej03cifraTexto>, "cifraTexto"},
        cuaderno::Rutina{"ej03entero", "Escribe el entero 257", cuaderno::llamar<ej03entero>},
        cuaderno::Rutina{"ej03punteroEntero",
                         "Direcci\xF3n y valor de un int y de un puntero a \xE9l",
                         cuaderno::llamar<ej03punteroEntero>},
        cuaderno::Rutina{"ej03matrizDinamica",
                         "Matriz din\xE1mica de 10000 double que nunca se libera",
                         cuaderno::llamar<ej03matrizDinamica>},
        cuaderno::Rutina{"ej03matrizDinamica2",
                         "Matriz din\xE1mica escrita con un segundo puntero y liberada",
                         cuaderno::llamar<ej03matrizDinamica2>},
        cuaderno::Rutina{"ej03nombreMatriz", "El nombre de una matriz usado como puntero",
                         cuaderno::llamar<ej03nombreMatriz>},
        cuaderno::Rutina{"ej03punteroCadena", "Punteros a cadenas y sus direcciones",
                         cuaderno::llamar<ej03punteroCadena>},
        cuaderno::Rutina{"ej03punteroEstructura",
                         "Estructuras en la pila, con new y a trav\xE9s de un puntero",
                         cuaderno::llamar<ej03punteroEstructura>},
    };
    // The console test expects status 0 here after a successful run.
    return cuaderno::ejecutarRutina("punterosdemo", rutinas, argc, argv);
}
