// Jerarquia Persona, Empleado, Gerente: herencia publica y operaciones
// virtuales del capitulo 12.
#ifndef HERENCIADEMO_PERSONA_H
#define HERENCIADEMO_PERSONA_H

// Una persona con su numero. Es polimorfica: lleva informacion de tipo en
// tiempo de ejecucion, que usan typeid y dynamic_cast. No declara destructor:
// sus objetos no se destruyen a traves de un puntero a la base.
class Persona {
public:
    explicit Persona(int n);

    // Escribe "Persona N caminando".
    virtual void caminar() const;
    // El numero dado al constructor. Toda operacion que escribe el numero lo
    // pide por aqui, con despacho virtual, y no lee el campo directamente.
    virtual int getNumero() const;

private:
    int numero;
};

// Un empleado es una persona que ademas trabaja.
class Empleado : public Persona {
public:
    explicit Empleado(int n);

    // Escribe "Empleado N caminando".
    void caminar() const override;
    // Escribe "Empleado N trabajando".
    virtual void trabajar() const;
};

// Un gerente es un empleado que ademas manda.
class Gerente : public Empleado {
public:
    explicit Gerente(int n);

    // Escribe "Gerente N caminando".
    void caminar() const override;
    // Escribe "Gerente N trabajando", aunque se llame por un Empleado*.
    void trabajar() const override;
    // Escribe "Gerente N mandando".
    virtual void mandar() const;
};

#endif
