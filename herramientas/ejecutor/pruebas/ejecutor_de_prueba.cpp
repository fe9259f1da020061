// prueba-ejercicios: la tabla común de los ejecutores con dos rutinas que no
// son de ningún capítulo, para probar sola lo que comparten todos los
// ejecutores: el uso, el estado de cada rutina, la salida perdida y la tabla
// en JSON (con una entrada y unos ficheros que las rutinas no usan: solo se
// declaran).
#include <array>
#include <iostream>

#include "ejecutor.h"

namespace {

void escribir() {
    std::cout << "Una l\xEDnea\n";
}

// Un resultado distinto de 0 y de 1 y 2, que el ejecutor usa para lo suyo.
int devolverSiete() {
    std::cout << "Devuelve 7\n";
    return 7;
}

}  // namespace

int main(int argc, char** argv) {
    static constexpr std::array rutinas = {
        cuaderno::Rutina{"escribir", "Escribe una l\xEDnea", cuaderno::llamar<escribir>, "", "",
                         "uno dos"},
        cuaderno::Rutina{"siete", "Escribe una l\xEDnea y devuelve 7",
                         cuaderno::llamar<devolverSiete>, "numero", "uno", ""},
    };
    return cuaderno::ejecutarRutina("prueba", rutinas, argc, argv);
}
