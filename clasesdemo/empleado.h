// Empleado pagado por horas: la clase del capitulo 7.
#ifndef CLASESDEMO_EMPLEADO_H
#define CLASESDEMO_EMPLEADO_H

#include <cstddef>
#include <cstdint>

// Capacidad de Empleado::nombre, terminador incluido.
inline constexpr std::size_t tamanoNombre = 40;

// Copia en destino (de tamano bytes) a lo sumo cuenta caracteres de origen, y
// siempre termina destino con '\0'. Un origen que no cabe se corta en
// tamano - 1 caracteres: jamas se escribe fuera de destino.
void copiarNombre(char* destino, std::size_t tamano, const char* origen, std::size_t cuenta);

// Un empleado con su nombre, sus horas, su valor hora y la liquidacion que
// resulta. Los constructores y el destructor escriben una linea cada uno: asi
// se ve cuando nace y cuando muere cada objeto. La clase no declara copia ni
// asignacion: las de oficio copian los campos sin escribir nada, pero cada
// copia escribe su linea al destruirse.
class Empleado {
public:
    // "No informado", sin horas ni valor.
    Empleado();
    // Un nombre de 40 caracteres o mas se guarda cortado en 39.
    Empleado(const char* nombre, int horas, double valor);
    ~Empleado();

    // Cambia el valor de la hora y recalcula la liquidacion.
    void actualizarValorHora(double valor);
    // Suma horas a las trabajadas (se acumulan) y recalcula la liquidacion.
    void agregarHoras(int horas);
    // Escribe la linea de estado con el formato por omision del flujo.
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
