// Duración u hora del día: la clase del capítulo 8, con operadores
// sobrecargados y conversiones.
#ifndef OPERADORESDEMO_HORA_H
#define OPERADORESDEMO_HORA_H

#include <cstdint>

// Horas, minutos y segundos. Los constructores, los dos sumar y el + guardan
// los valores tal cual, sin normalizar: una Hora puede tener 77 minutos y 99
// segundos hasta que se muestra. La copia y la asignación son las implícitas.
// Solo mostrar escribe algo.
class Hora {
public:
    // 0:0:0.
    Hora();
    // Guarda los tres valores sin cambios. Como minutos y segundos valen 0
    // por omisión, un int se convierte por sí solo en una Hora de tantas horas.
    Hora(int horas, int minutos = 0, int segundos = 0);

    // Suma los tres valores a los campos, sin normalizar.
    void sumar(int horas, int minutos, int segundos);
    // Suma los campos de otra a los de esta, sin normalizar.
    void sumar(const Hora& otra);

    // Suma campo a campo, sin normalizar.
    Hora operator+(const Hora& otra) const;
    // Esta hora por factor, siempre normalizada.
    Hora operator*(int factor) const;
    // El mismo producto con el factor a la izquierda: no puede ser miembro,
    // porque el operando izquierdo no es una Hora.
    friend Hora operator*(int factor, const Hora& hora);

    // Total de segundos: horas * 3600 + minutos * 60 + segundos.
    operator int() const;
    // Horas con decimales: horas + (minutos * 60 + segundos) / 3600.0.
    operator double() const;

    // Normaliza el propio objeto (mostrar lo cambia) y escribe
    // "HH::MM:SS  = h:m:s" y una línea vacía, sin ceros a la izquierda.
    void mostrar();

private:
    // Lleva a los minutos lo que sobra de los segundos y a las horas lo que
    // sobra de los minutos; las horas nunca se reducen módulo 24.
    void normalizar();

    // El curso supone int de 32 bits.
    std::int32_t horas;
    std::int32_t minutos;
    std::int32_t segundos;
};

#endif
