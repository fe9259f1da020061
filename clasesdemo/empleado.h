// Empleado pagado por horas: la clase del capítulo 7.
#ifndef CLASESDEMO_EMPLEADO_H
#define CLASESDEMO_EMPLEADO_H

#include <cstddef>
#include <cstdint>

// Capacidad de Empleado::nombre, con el nulo final.
inline constexpr std::size_t tamanoNombre = 40;

// Copia en destino (de capacidad bytes) a lo sumo cuenta caracteres de origen, y
// siempre termina destino con '\0'. Un origen que no cabe se corta en
// capacidad - 1 caracteres: jamás se escribe fuera de destino.
void copiarNombre(char* destino, std::size_t capacidad, const char* origen, std::size_t cuenta);

// Un empleado con su nombre, sus horas, su valor hora y la liquidación que
// resulta. Los constructores y el destructor escriben una línea cada uno: así
// se ve cuándo nace y cuándo muere cada objeto. La clase no declara copia ni
// asignación: el constructor de copia y la asignación implícitos copian los
// campos sin escribir nada, pero cada copia escribe su línea al destruirse.
class Empleado {
public:
    // "No informado", sin horas ni valor.
    Empleado();
    // Un nombre de 40 caracteres o más se guarda cortado en 39.
    Empleado(const char* nombre, int horas, double valor);
    ~Empleado();

    // Cambia el valor de la hora y recalcula la liquidación.
    void actualizarValorHora(double valor);
    // Suma horas a las trabajadas (se acumulan) y recalcula la liquidación.
    void agregarHoras(int horas);
    // Escribe la línea de estado con el formato por omisión del flujo.
    void mostrarEstado() const;
    // El de mayor valor hora: *this solo si el otro vale menos; si empatan,
    // el otro.
    const Empleado& mayor(const Empleado& otro) const;

private:
    void calcularLiquidacion();

    char nombre[tamanoNombre];
    // El curso supone int de 32 bits.
    std::int32_t horasTrabajadas;
    double valorHora;
    double liquidacionPendiente;
};

#endif
