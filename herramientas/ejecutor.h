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

// Una rutina que el ejecutor ofrece, con una línea que la describe.
struct Rutina {
    std::string_view nombre;
    std::string_view descripcion;
    int (*ejecutar)();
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

// Ejecuta la rutina nombrada en argv[1] y devuelve su estado, o 1 si no pudo
// escribir su salida. Sin nombre, con un nombre desconocido o con argumentos
// de más, escribe el uso y la lista de rutinas en la salida de error y
// devuelve 2.
inline int ejecutarRutina(std::string_view programa, std::span<const Rutina> rutinas, int argc,
                          char** argv) {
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
