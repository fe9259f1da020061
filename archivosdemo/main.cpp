// archivosdemo: flujos de ficheros (capitulo 14). Solo ejecuta el acceso
// directo; TestBinBloque debe existir antes (lo escribe
// grabarArchivoBinarioBloque, desde el ejecutor).
#include <iostream>

#include "archivos.h"
#include "descriptores.h"

int main() {
    reservarDescriptoresEstandar();
    accesoDirecto();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int j = 0;
    std::cin >> j;

    // Una ejecucion cuya salida se perdio no es un exito. El fallo puede no
    // verse hasta vaciar el buffer.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "archivosdemo: no se pudo escribir la salida estandar\n";
        return 1;
    }
    return 0;
}
