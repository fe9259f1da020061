// El nombre legible de un tipo, en la forma del curso ("class Persona").
// Cada compilador escribe a su manera el nombre de un type_info: lo que
// depende de la plataforma está solo en nombretipo.cpp.
#ifndef HERENCIADEMO_NOMBRETIPO_H
#define HERENCIADEMO_NOMBRETIPO_H

#include <string>
#include <type_traits>
#include <typeinfo>

// Solo las clases llevan la palabra class delante. Un type_info no dice si
// su tipo es una clase: lo sabe quien tiene el tipo en la mano.
enum class GeneroDeTipo { clase, otro };

// El nombre legible de tipo: "class " y el nombre para una clase, el nombre
// tal cual para los demás tipos ("int", "Persona*"). Si el compilador da
// un nombre codificado que no se puede decodificar, se usa ese.
std::string nombreLegible(const std::type_info& tipo, GeneroDeTipo genero);

// El nombre legible del tipo de objeto. Si T es polimórfico, typeid mira el
// objeto y da su tipo dinámico: una clase derivada de T, también una clase.
template <typename T>
std::string nombreLegible(const T& objeto) {
    return nombreLegible(typeid(objeto),
                         std::is_class_v<T> ? GeneroDeTipo::clase : GeneroDeTipo::otro);
}

#endif
