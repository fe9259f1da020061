// Una plantilla de clase con una clase amiga.
#ifndef HERENCIADEMO_CAJA_H
#define HERENCIADEMO_CAJA_H

// Guarda un valor privado que solo la amiga puede poner. Sin constructor: el
// valor queda sin iniciar hasta que Amiga::poner lo escribe.
template <typename T>
class Caja {
    // Cada Caja<T> declara amiga a la misma clase Amiga.
    friend class Amiga;

public:
    T getValor() const { return valor; }

private:
    T valor;
};

// Escribe en el campo privado de una Caja<int>, por ser su amiga.
class Amiga {
public:
    // Pone v en la caja y devuelve la misma caja.
    Caja<int>& poner(Caja<int>& caja, int v) const {
        caja.valor = v;
        return caja;
    }
};

#endif
