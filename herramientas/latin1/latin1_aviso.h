// El aviso que latin1 muestra en un terminal cuando el programa espera lo
// que se teclee: una frase tenue debajo de la línea del cursor, que no mueve
// el cursor ni toca lo que el programa dejó en esa línea. Solo va al
// terminal: el programa no lo recibe ni lo escribe.
#ifndef CUADERNO_LATIN1_AVISO_H
#define CUADERNO_LATIN1_AVISO_H

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace latin1 {

// Lo que tarda en aparecer, desde lo último que escribió el programa o se
// tecleó: medio segundo, o los milisegundos de LATIN1_AVISO_MS (de 1 a
// 60000; 0 lo quita). Cero si no se muestra.
std::chrono::milliseconds esperaAntesDelAviso();

// La frase, en UTF-8, para el programa de esa ruta (se nombra por su
// último componente).
std::string fraseDeEspera(std::string_view ruta);

// La frase partida por los espacios en líneas de como mucho `ancho`
// caracteres; una palabra más larga se corta.
std::vector<std::string> partirEnLineas(std::string_view utf8, std::size_t ancho);

// Los bytes que muestran las líneas (ya en la codificación del terminal)
// debajo de la del cursor, y los que las borran. Para hacerles sitio se baja
// una línea por cada una, y en la última fila del terminal eso sube la
// pantalla; después se vuelve a la línea del cursor, se guarda su posición,
// y se recupera al acabar.
std::string dibujarDebajo(const std::vector<std::string>& lineas);
std::string borrarDebajo(std::size_t lineas);

}  // namespace latin1

#endif
