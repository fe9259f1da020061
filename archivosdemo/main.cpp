// archivosdemo: flujos de ficheros (capítulo 14). Solo ejecuta el acceso
// directo; TestBinBloque debe existir antes (lo escribe
// grabarArchivoBinarioBloque, desde el ejecutor).
#include <cstdio>
#include <iostream>

#include "archivos.h"
#include "descriptores.h"

int main() {
    reservarDescriptoresEstandar();
    accesoDirecto();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int j = 0;
    std::cin >> j;

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en su búfer, y el fallo puede no verse
    // hasta vaciarlo.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "archivosdemo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
