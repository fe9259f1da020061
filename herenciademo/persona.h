// Jerarquía Persona, Empleado, Gerente: herencia pública y operaciones
// virtuales del capítulo 12.
#ifndef HERENCIADEMO_PERSONA_H
#define HERENCIADEMO_PERSONA_H

// Una persona con su número. Es polimórfica: lleva información de tipo en
// tiempo de ejecución, que usan typeid y dynamic_cast. No declara destructor:
// sus objetos no se destruyen a través de un puntero a la base.
class Persona {
public:
    explicit Persona(int n);

    // Escribe "Persona N caminando".
    virtual void caminar() const;
    // El número dado al constructor. Toda operación que escribe el número lo
    // pide por aquí, con una llamada virtual, y no lee el campo directamente.
    virtual int getNumero() const;

private:
    int numero;
};

// Un empleado es una persona que además trabaja.
class Empleado : public Persona {
public:
    explicit Empleado(int n);

    // Escribe "Empleado N caminando".
    void caminar() const override;
    // Escribe "Empleado N trabajando".
    virtual void trabajar() const;
};

// Un gerente es un empleado que además manda.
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
