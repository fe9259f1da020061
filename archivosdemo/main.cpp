// archivosdemo: flujos de ficheros (capitulo 14). Solo ejecuta el acceso
// directo; TestBinBloque debe existir antes (lo escribe
// grabarArchivoBinarioBloque, desde el ejecutor).
#include <iostream>

#include "archivos.h"

int main() {
    accesoDirecto();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int j = 0;
    std::cin >> j;
    return 0;
}
