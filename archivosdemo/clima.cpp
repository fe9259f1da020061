#include "clima.h"

#include <iomanip>
#include <iostream>

Clima::Clima(float temperatura, float velocidadViento, float humedad, float presion,
             float visibilidad)
    : temperatura(temperatura),
      velocidadViento(velocidadViento),
      humedad(humedad),
      presion(presion),
      visibilidad(visibilidad) {}

std::ostream& operator<<(std::ostream& os, Clima c) {
    os << std::endl << "Datos actuales" << std::endl;
    os << "TEMPERATURA: " << c.temperatura << " grados\n";
    os << "VELOCIDAD DEL VIENTO: " << c.velocidadViento << " km/h\n";
    os << "HUMEDAD: " << c.humedad << " %\n";
    os << "PRESION: " << c.presion << " mm HG\n";
    os << "VISIBILIDAD: " << c.visibilidad << " km\n";
    return os;
}

namespace {

// Pregunta siempre en std::cout, aunque se lea de otro flujo; flush la deja
// a la vista antes de esperar la respuesta. Se lee en un auxiliar: la
// extracción que falla deja 0, y el campo debe conservar su valor.
void pedir(std::istream& is, const char* pregunta, float& campo) {
    std::cout << pregunta << std::flush;
    float valor = 0;
    if (is >> valor) {
        campo = valor;
    }
}

}  // namespace

std::istream& operator>>(std::istream& is, Clima& c) {
    std::cout << "Introducir valores:";
    pedir(is, "\nTEMPERATURA (grados): ", c.temperatura);
    pedir(is, "\nVELOCIDAD DEL VIENTO (km/h): ", c.velocidadViento);
    pedir(is, "\nHUMEDAD (%): ", c.humedad);
    pedir(is, "\nPRESION (mm HG): ", c.presion);
    pedir(is, "\nVISIBILIDAD (km/h): ", c.visibilidad);
    return is;
}

int ejercicioClima() {
    Clima m(20.5f, 40.0f, 65.0f, 1024.0f, 5.0f);
    std::cout << m << "\n";
    std::cin >> m;
    std::cout << m;

    // La precisión cuenta cifras significativas y se mantiene; el ancho solo
    // vale para lo siguiente que se escribe, y no recorta lo que es más largo.
    std::cout << std::setprecision(6) << 5000.56788 << std::endl;
    std::cout << std::setw(6) << "Y ahora ..." << 400.5678 << std::endl;
    return 0;
}
