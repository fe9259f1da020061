// Los datos del tiempo, con sus propios operadores de flujo (capítulo 14).
#ifndef ARCHIVOSDEMO_CLIMA_H
#define ARCHIVOSDEMO_CLIMA_H

#include <istream>
#include <ostream>

// Una lectura del tiempo: cinco valores float, sin validar.
class Clima {
public:
    Clima(float temperatura, float velocidadViento, float humedad, float presion,
          float visibilidad);

    // Escribe el informe "Datos actuales" con el formato vigente del flujo;
    // empieza con un salto de línea. Recibe una copia: no cambia el original.
    friend std::ostream& operator<<(std::ostream& os, Clima c);

    // Pregunta cada valor en la salida estándar, sea cual sea el flujo del
    // que lee, y lo lee de ese flujo. Un campo cuya entrada no se puede leer
    // como número (o que no llega) conserva el valor que tenía, y el flujo
    // queda fallido para los campos siguientes, que también lo conservan.
    friend std::istream& operator>>(std::istream& is, Clima& c);

private:
    float temperatura;
    float velocidadViento;
    float humedad;
    float presion;
    float visibilidad;
};

// Muestra un Clima de valores fijos, lee otros de la entrada estándar, los
// muestra, y termina con dos números tras setprecision y setw. Devuelve 0.
int ejercicioClima();

#endif
