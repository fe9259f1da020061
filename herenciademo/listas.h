// Una misma lista de capacidad fija escrita de tres maneras: con un alias de
// tipo, como plantilla de un tipo y como plantilla de un tipo y un valor.
#ifndef HERENCIADEMO_LISTAS_H
#define HERENCIADEMO_LISTAS_H

#include <iostream>

// Las tres listas guardan sus elementos en una matriz dentro del objeto, en
// el orden en que se agregan; cantidad dice cuántos están en uso. Los
// huecos libres conservan lo que tenían. Agregar y desplazar usan la
// asignación del tipo del elemento (la de Texto deja su línea).
//
// `vacia()`: true si no hay elementos.
// `llena()`: true si cantidad es la capacidad.
// `agregar(x)`: false y sin cambios si está llena; si no, pone x al final.
// `eliminar(x)`: quita el primer elemento igual a x, desplazando un lugar
//   hacia delante los que le siguen; true si quitó uno, false si la lista está
//   vacía o ninguno es igual a x (la lista queda como estaba).
// `mostrar()`: "Elemento i  valor x" por elemento en uso; nada si está vacía.

// Las tres clases comparten estas operaciones sobre su matriz.
namespace listas {

template <typename T>
bool agregar(T* elementos, int& cantidad, int capacidad, const T& x) {
    if (cantidad == capacidad) {
        return false;
    }
    elementos[cantidad] = x;
    ++cantidad;
    return true;
}

template <typename T>
bool eliminar(T* elementos, int& cantidad, const T& x) {
    for (int i = 0; i < cantidad; ++i) {
        if (elementos[i] == x) {
            // Quitar el último no desplaza nada: solo baja la cantidad.
            for (int j = i + 1; j < cantidad; ++j) {
                elementos[j - 1] = elementos[j];
            }
            --cantidad;
            return true;
        }
    }
    return false;
}

template <typename T>
void mostrar(const T* elementos, int cantidad) {
    for (int i = 0; i < cantidad; ++i) {
        std::cout << "Elemento " << i << "  valor " << elementos[i] << "\n";
    }
}

}  // namespace listas

// Con typedef el tipo del elemento se cambia en un solo lugar, pero cada
// tipo de elemento distinto exige otra copia de la clase.
typedef double ElementoT;  // NOLINT(modernize-use-using): el typedef es la lección

class ListaT {
public:
    static constexpr int capacidad = 3;

    bool vacia() const { return cantidad == 0; }
    bool llena() const { return cantidad == capacidad; }
    bool agregar(const ElementoT& x) { return listas::agregar(elementos, cantidad, capacidad, x); }
    bool eliminar(const ElementoT& x) { return listas::eliminar(elementos, cantidad, x); }
    void mostrar() const { listas::mostrar(elementos, cantidad); }

private:
    ElementoT elementos[capacidad];
    int cantidad = 0;
};

// La plantilla escribe la clase una sola vez para cualquier tipo T con
// asignación, == y <<. La capacidad queda fija en 7.
template <typename T>
class ListaG {
public:
    static constexpr int capacidad = 7;

    bool vacia() const { return cantidad == 0; }
    bool llena() const { return cantidad == capacidad; }
    bool agregar(const T& x) { return listas::agregar(elementos, cantidad, capacidad, x); }
    // x llega por valor: con Texto es una copia que muere al terminar.
    bool eliminar(T x) { return listas::eliminar(elementos, cantidad, x); }
    void mostrar() const { listas::mostrar(elementos, cantidad); }

private:
    // Con un tipo clase cada hueco nace con su constructor predeterminado
    // (siete Texto " "); con números y punteros queda sin iniciar.
    T elementos[capacidad];
    int cantidad = 0;
};

// El segundo argumento de la plantilla es un valor: la capacidad.
template <typename T, int N>
class ListaG2 {
    static_assert(N > 0, "la capacidad debe ser positiva");

public:
    static constexpr int capacidad = N;

    bool vacia() const { return cantidad == 0; }
    bool llena() const { return cantidad == capacidad; }
    bool agregar(const T& x) { return listas::agregar(elementos, cantidad, capacidad, x); }
    bool eliminar(T x) { return listas::eliminar(elementos, cantidad, x); }
    void mostrar() const { listas::mostrar(elementos, cantidad); }

private:
    T elementos[N];
    int cantidad = 0;
};

#endif
