// El núcleo del comparador de transcripciones: cómo se leen los ficheros
// esperados, cómo casan con la salida de un programa (los marcadores de
// dirección incluidos), cómo se escriben unos bytes para leerlos y las
// diferencias línea a línea. Todo es puro: ni ficheros ni procesos, que son
// cosa de la herramienta (comparar_salida.cpp).
#ifndef CUADERNO_COMPARACION_H
#define CUADERNO_COMPARACION_H

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cuaderno {

// Un texto esperado mal escrito (un escape desconocido, un marcador sin
// cerrar o sin nombre): para el comparador, un error de la orden.
struct ErrorDeFormato : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Una pieza de lo esperado: bytes literales o un marcador de dirección.
struct Pieza {
    bool marcador;
    std::string texto;  // los bytes, o el nombre del marcador ("*": cualquiera)
    int ambito = 0;     // el fichero esperado del que viene
};

// El nombre del marcador de líneas: {{...}}, solo en su línea, casa con
// cualesquiera líneas enteras de la salida, ninguna o varias. Así un caso
// comprueba un tramo de lo que escribe el programa, y no lo demás.
inline constexpr std::string_view kLineasCualesquiera = "...";

// Si la pieza es un {{...}}.
bool esLineasCualesquiera(const Pieza& p);

// Cómo se lee un texto con escapes: los ficheros esperados llevan marcadores;
// los de --comprobar, no; la entrada de --entrada admite además \n y \t.
enum class Formato { esperado, fichero, entrada };

// Decodifica un texto con escapes (\xHH, \\, \{ y, en la entrada, \n y \t) y,
// en lo esperado, marcadores {{nombre}}, en piezas del `ambito` dado. Lanza
// ErrorDeFormato si está mal escrito.
std::vector<Pieza> decodificar(std::string_view fuente, Formato formato, int ambito = 0);

// Los bytes de unas piezas sin marcadores.
std::string unir(const std::vector<Pieza>& piezas);

// Con qué se rellenan los marcadores: el valor de cada nombre, y los de
// {{*}}, que se toman uno tras otro.
struct Valores {
    std::map<std::string, std::string> porNombre;
    std::vector<std::string> cualquiera;
};

// Los bytes que describen unas piezas, con cada marcador cambiado por su
// valor. Lanza ErrorDeFormato si a un marcador le falta el valor, o si el
// resultado no casaría con las piezas (un valor que no es una dirección, o
// dos nombres de un mismo fichero con el mismo valor): lo que da es siempre
// una salida que el comparador acepta.
std::string rellenar(const std::vector<Pieza>& piezas, const Valores& valores);

// Dónde deja de coincidir la salida, y por qué.
struct Diferencia {
    std::size_t pos;
    std::string motivo;
    // La línea esperada en la que fallaron los bytes, si es eso lo que falló.
    std::string esperada = {};
};

// Compara la salida con las piezas esperadas: nada si coincide. Un
// marcador casa con una dirección (0x..., 16 cifras hexadecimales en
// mayúsculas como las de MSVC, `(nil)`) o un entero con signo; un mismo nombre,
// el mismo valor en toda la salida; dos nombres de un mismo ámbito, valores
// distintos. Un {{...}} salta líneas enteras: lo que le sigue debe casar
// desde el comienzo de alguna línea; si no casa en ninguna, la diferencia es
// la que llega más lejos.
std::optional<Diferencia> comparar(const std::vector<Pieza>& esperado, std::string_view salida);

// El número (desde 1) de la línea de la salida en que está el byte pos.
std::size_t lineaDe(std::string_view salida, std::size_t pos);

// Unos bytes para el informe: ASCII imprimible tal cual, \ como \\, cada
// salto de línea como \n seguido del propio salto, y lo demás como \xHH.
std::string visible(std::string_view bytes);

// Unos bytes de un programa, legibles en UTF-8: de 0xA0 en adelante, las
// letras de Latin-1, y de 0x80 a 0x9F, los caracteres que Windows-1252
// define (€); los de control, salvo el tabulador, y los que Windows-1252 no
// define, como \xHH.
std::string legible(std::string_view bytes);

// La entrada, para el título de las diferencias: «con la entrada «...»», sus
// primeros 60 bytes con \n como escape, y … si sigue; o «sin entrada», o
// «con la entrada cerrada».
std::string entradaLegible(const std::optional<std::string>& entrada);

// El texto que escribió un programa de Windows, con cada CR LF (el \n de
// sus flujos de texto) vuelto \n; un CR suelto se queda. Con CR CR LF queda
// CR LF: el programa escribió "\r\n".
std::string finesDeLineaPosix(std::string_view texto);

// Las diferencias línea a línea entre lo esperado y la salida, en UTF-8: la
// cabecera de cada tramo, las líneas del cuaderno (-), las de ahora (+) y dos
// de contexto, como mucho 400. Si cada línea casa sola, lo que falla es un
// marcador entre líneas distintas: entonces, la línea de `d` y su motivo.
std::string diferenciasPorLineas(const std::vector<Pieza>& esperado, std::string_view salida,
                                 const Diferencia& d);

// Unas piezas en JSON, para quien compara fuera de aquí (las preguntas de
// Moodle): una lista de {"texto": "..."}, {"marcador": "nombre", "fichero": N}
// y {"lineas": "..."} (un {{...}}), en orden. Cada byte del texto es el
// carácter de su mismo número (0xF3, \u00f3), así que el JSON es ASCII y los
// bytes no dependen de ninguna codificación.
std::string piezasEnJson(const std::vector<Pieza>& piezas);

}  // namespace cuaderno

#endif
