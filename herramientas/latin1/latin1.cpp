// latin1: ejecuta un programa del cuaderno en un terminal UTF-8.
//
//   latin1 PROGRAMA [ARGUMENTOS...]
//
// Los programas escriben Latin-1, que para las letras del castellano
// coincide con Windows-1252 (la "ó" es el byte 0xF3); un terminal UTF-8
// mostraría esos bytes como símbolos extraños. latin1 pasa a UTF-8 lo que el
// programa escribe y a Windows-1252 lo que se teclea (la `ñ` llega como el
// byte 0xF1) y los argumentos del programa, que también se teclearon. Si el
// terminal no es UTF-8, los bytes pasan tal cual.
//
// En un terminal, el programa se ejecuta en un pseudoterminal, como con
// `script` o `luit` (latin1_terminal.cpp): ve un terminal, así que escribe
// cada línea en cuanto la termina, y la disciplina de línea del
// pseudoterminal hace el eco, la edición, Ctrl+C, Ctrl+D y Ctrl+Z. Si la
// entrada o la salida de latin1 no es un terminal, latin1 es un filtro con
// tuberías (latin1_filtro.cpp). En el terminal, cuando el programa espera
// lo que se teclee, latin1 lo dice debajo del cursor (latin1_aviso.cpp),
// solo en su terminal: el programa no lo recibe ni lo escribe. Sale con el
// estado del programa (128 + la señal si una señal lo terminó); 127 si el
// programa no existe y 126 si no se puede ejecutar, como un shell.

#include <langinfo.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "codificacion.h"
#include "descriptor.h"
#include "latin1_comun.h"

namespace {

constexpr const char* kUso =
    "Uso: latin1 PROGRAMA [ARGUMENTOS...]\n"
    "Ejecuta PROGRAMA y pasa a UTF-8 lo que escribe en Windows-1252, y a\n"
    "Windows-1252 sus argumentos y lo que se teclea, si el terminal es UTF-8.\n"
    "En un terminal, el programa ve un terminal; si no, latin1 es un filtro.\n"
    "Sale con el estado del programa, 128 + la señal que lo terminó, 127 si\n"
    "el programa no existe y 126 si no se puede ejecutar.\n"
    "\n"
    "En un terminal, cuando el programa lleva medio segundo esperando lo que\n"
    "se teclee, sin escribir nada, latin1 lo dice con letra tenue debajo del\n"
    "cursor y lo borra con la primera tecla; el programa no lo recibe ni lo\n"
    "escribe. LATIN1_AVISO_MS cambia esa espera (en milisegundos, hasta 60000;\n"
    "0 quita el aviso). Con TERM=dumb no hay aviso.\n";

// Los argumentos del programa, en Windows-1252 si se convierte. El nombre
// del programa no: es una ruta del sistema, que está en UTF-8.
std::vector<std::string> argumentosDelPrograma(char** desde, bool convertir) {
    std::vector<std::string> r;
    for (char** a = desde; *a != nullptr; ++a) {
        if (!convertir || a == desde) {
            r.emplace_back(*a);
            continue;
        }
        cuaderno::HaciaWindows1252 hacia1252;
        r.push_back(hacia1252.convertir(*a) + hacia1252.terminar());
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int primero = 1;
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::setlocale(LC_ALL, "");
        if (cuaderno::escribirTodo(1, latin1::enElTerminal(kUso)))
            return 0;
        latin1::decir("latin1: no se pudo escribir la salida estándar\n");
        return 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "--") == 0)
        primero = 2;
    std::setlocale(LC_ALL, "");
    if (argc <= primero) {
        latin1::decir(kUso);
        return 2;
    }
    cuaderno::ocuparDescriptoresEstandarCerrados();
    // Si el programa termina sin leer lo tecleado, escribirle no debe
    // matarnos; si quien lee la salida de latin1 termina, latin1 lo ve en el
    // fallo de la escritura.
    signal(SIGPIPE, SIG_IGN);
    const bool convertir = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    const std::vector<std::string> argumentos = argumentosDelPrograma(argv + primero, convertir);
    termios original = {};
    if (isatty(0) != 0 && isatty(1) != 0 && tcgetattr(0, &original) == 0)
        return latin1::enTerminal(argumentos, convertir, original);
    return latin1::comoFiltro(argumentos, convertir);
}
