// La clase Texto: un valor que posee una copia propia de su texto.
#ifndef HERENCIADEMO_TEXTO_H
#define HERENCIADEMO_TEXTO_H

#include <ostream>

// Guarda en memoria dinámica una copia de un texto terminado en '\0'. Cada
// objeto es el único dueño de su copia: copiar o asignar copia el texto
// (copia profunda), nunca el puntero.
class Texto {
public:
    // Un blanco, " ".
    Texto();
    // Copia s. No es explicit: un literal se convierte en Texto donde se
    // espera uno.
    Texto(const char* s);
    Texto(const Texto& otro);
    ~Texto();

    // Copia el texto del otro y escribe "Clase Texto: operator = " y el texto
    // nuevo. Asignarse a sí mismo no cambia ni escribe nada.
    Texto& operator=(const Texto& otro);
    // Reemplaza el texto por una copia del otro y escribe
    // "Clase Texto: modificarTexto". Aplicado a sí mismo, el texto queda
    // igual y la línea se escribe igualmente.
    void modificarTexto(const Texto& otro);
    // Informe de cinco líneas: texto, longitud, tamaño del objeto, su
    // dirección y la dirección de su copia del texto.
    void mostrar() const;
    // Iguales si los textos coinciden byte a byte, aunque las copias sean
    // distintas.
    bool operator==(const Texto& otro) const;

    // Objetos Texto vivos en este momento.
    static int getContador();

    // Escribe el texto solo, sin adornos ni salto de línea.
    friend std::ostream& operator<<(std::ostream& salida, const Texto& t);

private:
    // Copia primero el texto del otro y solo después libera el suyo: así sirve
    // también cuando el otro es este objeto.
    void reemplazar(const Texto& otro);

    // Longitud del texto más el terminador.
    int longitud;
    char* texto;

    static int contador;
};

#endif
