// Tres versiones de un empleado que cuenta sus instancias: la del capítulo 9.
// Cada constructor, el destructor y mostrarDatos escriben líneas con la
// cuenta y con direcciones, para ver qué objeto es cuál y dónde vive su
// nombre.
#ifndef MEMORIADEMO_EMPLEADOS_H
#define MEMORIADEMO_EMPLEADOS_H

#include <cstddef>
#include <cstdint>

// Copia origen en destino (de `tamano` bytes, terminador incluido) y siempre
// termina destino con '\0'. Un origen que no cabe se corta en `tamano` - 1
// caracteres: se ve el principio de lo que se escribió, y jamás se escribe
// fuera de destino. Con `tamano` 0 no escribe nada.
void copiarCadena(char* destino, std::size_t tamano, const char* origen);

// Capacidad de Empleado::nombre, terminador incluido.
inline constexpr std::size_t tamanoNombre = 30;

// Versión A: el nombre es una matriz dentro del objeto. Sin constructor de
// copia ni asignación propios: los implícitos copian campo a campo, matriz
// incluida, así que cada copia lleva su nombre. No escriben nada ni suman a la
// cuenta, pero cada copia resta al destruirse.
class Empleado {
public:
    // "No informado", 0 horas.
    Empleado();
    // Un nombre de 30 caracteres o más se guarda cortado en 29.
    Empleado(const char* nombre, int horas);
    ~Empleado();

    // Suma horas a las trabajadas y lo anuncia.
    void agregarHoras(int horas);
    // Cuatro líneas: nombre, this, la matriz nombre y el contador de la clase.
    void mostrarDatos() const;

    // Cuenta de instancias tal como la ve la clase (puede bajar de cero).
    static int instanciasContadas() { return instancias; }

private:
    std::int32_t horasTrabajadas;
    char nombre[tamanoNombre];
    static int instancias;
};

// Versión B: el nombre vive en un búfer propio en memoria dinámica. Sin
// constructor de copia ni asignación propios: los implícitos copiarían el
// puntero, la copia compartiría el búfer con su origen y los dos destructores
// lo liberarían. El programa nunca copia un Empleado1.
class Empleado1 {
public:
    // "No hay información" en un búfer de 19 bytes, 0 horas.
    Empleado1();
    // Búfer del tamaño justo del nombre, sin límite de longitud.
    Empleado1(const char* nombre, int horas);
    ~Empleado1();

    // Suma horas a las trabajadas y lo anuncia.
    void agregarHoras(int horas);
    // Cinco líneas: nombre, this, el miembro nombre, el búfer al que apunta y
    // el contador de la clase.
    void mostrarDatos() const;

    // Cuenta de instancias tal como la ve la clase.
    static int instanciasContadas() { return instancias; }

private:
    std::int32_t horasTrabajadas;
    std::int32_t tamano;
    char* nombre;
    static int instancias;
};

// Versión C: como B, más un constructor de copia y una asignación que dan a
// cada objeto un búfer propio; cada búfer se libera una sola vez.
class Empleado2 {
public:
    // "No hay información" en un búfer de 19 bytes, 0 horas.
    Empleado2();
    // Búfer del tamaño justo del nombre, sin límite de longitud.
    Empleado2(const char* nombre, int horas);
    // Búfer nuevo con una copia del nombre de otro; suma una instancia.
    Empleado2(const Empleado2& otro);
    // Cambia su búfer por uno nuevo con el nombre de otro; la cuenta no
    // cambia. Asignarse a sí mismo no hace ni escribe nada.
    Empleado2& operator=(const Empleado2& otro);
    ~Empleado2();

    // Suma horas a las trabajadas y lo anuncia.
    void agregarHoras(int horas);
    // Cinco líneas, como Empleado1.
    void mostrarDatos() const;

    // Cuenta de instancias tal como la ve la clase.
    static int instanciasContadas() { return instancias; }

private:
    std::int32_t horasTrabajadas;
    std::int32_t tamano;
    char* nombre;
    static int instancias;
};

#endif
