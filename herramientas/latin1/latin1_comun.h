// Lo que comparten los dos modos de latin1: el filtro (latin1_filtro.cpp) y
// el pseudoterminal (latin1_terminal.cpp). Es POSIX.
#ifndef CUADERNO_LATIN1_COMUN_H
#define CUADERNO_LATIN1_COMUN_H

#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

namespace latin1 {

// Los dos modos: arrancan el programa (argumentos[0], con sus argumentos ya
// en Windows-1252 si se convierte) y devuelven el estado con que termina
// latin1. En el terminal, `original` son sus modos al empezar.
int comoFiltro(const std::vector<std::string>& argumentos, bool convertir);
int enTerminal(const std::vector<std::string>& argumentos, bool convertir, const termios& original);

// Un mensaje propio (escrito en UTF-8) en la codificación del terminal.
std::string enElTerminal(const std::string& utf8);

// Escribe el mensaje en la salida de error, en la codificación del terminal.
void decir(const std::string& utf8);

// El estado de un programa que no llegó a ejecutarse, con su mensaje: 127 si
// no existe, 126 si no se puede ejecutar.
int noArrancado(const char* programa, int error);

// El estado con que termina latin1: el del programa, o 128 más la señal.
int estadoDe(int estado);

// Lo que se escribe en un terminal, para saber si el último byte fue un
// salto de línea: si no, el indicador del shell quedaría pegado a él.
class Escritura {
public:
    explicit Escritura(bool convertir) : convertir_(convertir) {}

    // Falso, con `errno`, si el destino ya no acepta lo escrito.
    bool escribir(int fd, std::string_view datos);

    // Un salto de línea si lo último escrito en un terminal no lo era.
    void cerrarLinea() const;

private:
    bool convertir_;
    int terminal_ = -1;
    char ultimo_ = '\n';
};

}  // namespace latin1

#endif
