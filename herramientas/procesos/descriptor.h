// Descriptores de fichero para las herramientas y las pruebas: uno propio que
// se cierra solo, tuberías, escrituras completas y ficheros temporales ya
// borrados. Es POSIX.
#ifndef CUADERNO_DESCRIPTOR_H
#define CUADERNO_DESCRIPTOR_H

#include <string>
#include <string_view>
#include <utility>

namespace cuaderno {

// Un descriptor propio: se cierra al destruirse.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& otro) noexcept : fd_(std::exchange(otro.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& otro) noexcept {
        if (this != &otro) {
            cerrar();
            fd_ = std::exchange(otro.fd_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { cerrar(); }

    int fd() const { return fd_; }
    bool abierto() const { return fd_ >= 0; }
    void cerrar();

private:
    int fd_ = -1;
};

// Escribe todos los bytes, repitiendo la llamada que una señal interrumpe.
// Falso si el destino deja de aceptar (una tubería sin lector, un disco lleno),
// con el motivo en `errno`; lo que falte ya no se escribe. Quien escriba en
// una tubería cuyo lector puede terminar debe ignorar SIGPIPE, o la señal lo
// mataría antes de ver el fallo.
bool escribirTodo(int fd, std::string_view datos);

// Lo que hay en el fichero, desde el principio: todo, o como mucho `maximo`
// bytes (un programa desbocado puede haber escrito gigas).
std::string leerDesdeElPrincipio(int fd, std::size_t maximo = std::string::npos);

// Pone el descriptor en modo sin espera: una lectura o escritura que tendría
// que esperar falla con EAGAIN. Falso, con `errno`, si no se pudo.
bool ponerSinEspera(int fd);

// Toma el descriptor como propio, con un número por encima de 2, para no
// confundirlo nunca con una salida estándar, y con la marca de cerrarse al
// ejecutar otro programa. Sin abrir si `fd` no lo estaba o no se pudo mover.
Descriptor adoptarDescriptor(int fd);

// Una tubería con sus dos extremos propios (adoptados). Falso, con `errno`, si
// no se pudo abrir.
bool abrirTubo(Descriptor& lectura, Descriptor& escritura);

// La carpeta de los ficheros temporales: la de TMPDIR, o /tmp sin ella.
std::string carpetaTemporal();

// Un fichero nuevo en la carpeta temporal, ya borrado: nadie más lo abre y
// desaparece al cerrarse. Sin abrir, con `errno`, si no se pudo crear.
Descriptor crearFicheroBorrado(const std::string& prefijo);

// Para el `main` de una herramienta: abre /dev/null en cada descriptor de 0
// a 2 que esté cerrado. Si no, la primera tubería abierta ocuparía su número y
// lo que se escribiera en la salida estándar iría a parar a él.
void ocuparDescriptoresEstandarCerrados();

}  // namespace cuaderno

#endif
