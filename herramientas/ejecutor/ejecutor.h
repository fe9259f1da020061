// La tabla común de los ejecutores NOMBRE-ejercicios: ejecutan una sola
// rutina del capítulo tal como la llama el programa, sin cabecera ni pausa
// final.
#ifndef CUADERNO_EJECUTOR_H
#define CUADERNO_EJECUTOR_H

#include <cstdio>
#include <iostream>
#include <span>
#include <string_view>
#include <type_traits>

namespace cuaderno {

// Una rutina que el ejecutor ofrece, con una línea que la describe y lo
// que lee y escribe: lo que necesita tenerse en cuenta para ejecutarla fuera
// del programa (make run, el fuzzing, la página).
struct Rutina {
    std::string_view nombre;
    std::string_view descripcion;
    int (*ejecutar)();
    // La clase de lo que lee de la entrada estándar (el fuzzing la prueba con
    // las semillas de herramientas/fuzz/semillas/CLASE/); vacía si no lee.
    std::string_view entrada = {};
    // Los ficheros de la carpeta de trabajo que lee y los que escribe,
    // separados por espacios.
    std::string_view lee = {};
    std::string_view escribe = {};
};

// Adapta una rutina sin resultado (estado 0) o con resultado int (su valor).
template <auto F>
int llamar() {
    if constexpr (std::is_void_v<decltype(F())>) {
        F();
        return 0;
    } else {
        return F();
    }
}

// Devuelve el estado de la rutina si su salida estándar se escribió entera;
// si no, avisa en una línea de la salida de error y devuelve 1: una ejecución
// cuya salida se perdió no es un éxito. stdio guarda lo escrito en su búfer,
// así que el fallo puede no verse hasta vaciarlo.
inline int comprobarSalida(std::string_view programa, int estado) {
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << programa << "-ejercicios: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return estado;
}

// Un texto Latin-1 como cadena de JSON, en UTF-8: cada byte de 0x80 en
// adelante es su letra en dos bytes.
inline void escribirCadenaJson(std::ostream& salida, std::string_view texto) {
    static constexpr char cifras[] = "0123456789abcdef";
    salida << '"';
    for (const char c : texto) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            salida << '\\' << c;
        } else if (byte < 0x20) {
            salida << "\\u00" << cifras[byte >> 4] << cifras[byte & 0xF];
        } else if (byte < 0x80) {
            salida << c;
        } else {
            salida << static_cast<char>(0xC0 | (byte >> 6))
                   << static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    salida << '"';
}

// Una lista de nombres separados por espacios como lista de JSON.
inline void escribirListaJson(std::ostream& salida, std::string_view nombres) {
    salida << '[';
    bool primero = true;
    while (!nombres.empty()) {
        const auto fin = nombres.find(' ');
        const std::string_view nombre = nombres.substr(0, fin);
        nombres = fin == std::string_view::npos ? std::string_view{} : nombres.substr(fin + 1);
        if (nombre.empty()) {
            continue;
        }
        salida << (primero ? "" : ", ");
        escribirCadenaJson(salida, nombre);
        primero = false;
    }
    salida << ']';
}

// La tabla de las rutinas en JSON, para las herramientas (el catálogo del
// cuaderno): una rutina por línea, con su nombre, su descripción, su entrada
// (null si no lee) y los ficheros que lee y escribe.
inline int escribirCatalogo(std::string_view programa, std::span<const Rutina> rutinas) {
    std::cout << "{\"programa\": ";
    escribirCadenaJson(std::cout, programa);
    std::cout << ", \"rutinas\": [";
    const char* separador = "\n";
    for (const Rutina& r : rutinas) {
        std::cout << separador << "  {\"nombre\": ";
        escribirCadenaJson(std::cout, r.nombre);
        std::cout << ", \"descripcion\": ";
        escribirCadenaJson(std::cout, r.descripcion);
        std::cout << ", \"entrada\": ";
        if (r.entrada.empty()) {
            std::cout << "null";
        } else {
            escribirCadenaJson(std::cout, r.entrada);
        }
        std::cout << ", \"lee\": ";
        escribirListaJson(std::cout, r.lee);
        std::cout << ", \"escribe\": ";
        escribirListaJson(std::cout, r.escribe);
        std::cout << "}";
        separador = ",\n";
    }
    std::cout << "\n]}\n";
    return comprobarSalida(programa, 0);
}

// Ejecuta la rutina nombrada en argv[1] y devuelve su estado, o 1 si no pudo
// escribir su salida. Sin nombre, con un nombre desconocido o con argumentos
// de más, escribe el uso y la lista de rutinas en la salida de error y
// devuelve 2. Con --catalogo, que no es nombre de rutina, escribe la tabla
// en JSON (escribirCatalogo).
inline int ejecutarRutina(std::string_view programa, std::span<const Rutina> rutinas, int argc,
                          char** argv) {
    if (argc == 2 && std::string_view{argv[1]} == "--catalogo") {
        return escribirCatalogo(programa, rutinas);
    }
    if (argc == 2) {
        for (const Rutina& r : rutinas) {
            if (r.nombre == argv[1]) {
                return comprobarSalida(programa, r.ejecutar());
            }
        }
        std::cerr << programa << "-ejercicios: rutina desconocida: " << argv[1] << "\n";
    }
    std::cerr << "Uso: " << programa << "-ejercicios RUTINA\n\nRutinas:\n";
    for (const Rutina& r : rutinas) {
        std::cerr << "  " << r.nombre << "\n      " << r.descripcion << "\n";
    }
    return 2;
}

}  // namespace cuaderno

#endif
