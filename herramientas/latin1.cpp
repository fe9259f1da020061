// latin1: ejecuta un programa del cuaderno en una terminal UTF-8.
//
//   latin1 PROGRAMA [ARGUMENTOS...]
//
// Los programas escriben en Latin-1 (la "o" con tilde es el byte 0xF3); una
// terminal UTF-8 mostraría esos bytes como símbolos extraños. latin1 pasa la
// salida estándar y la de error del programa a UTF-8 byte a byte, en cuanto
// llegan (un aviso sin final de línea se ve antes de que el programa lea), y
// pasa a Latin-1 lo que se escribe en la terminal (la "ñ" llega como el
// byte 0xF1). La terminal sigue mostrando lo que se teclea, como
// siempre, y Ctrl+D sigue siendo el fin de la entrada. Sale con el estado del
// programa (128 + la señal si una señal lo terminó).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "proceso.h"

namespace {

using cuaderno::Descriptor;

// Latin-1 a UTF-8: cada byte alto son dos bytes.
std::string aUtf8(const char* datos, std::size_t n) {
    std::string r;
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(datos[i]);
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

// Cuántos bytes tiene la secuencia UTF-8 que empieza por c: 1 para ASCII y
// 0 para un byte que no puede empezar una.
std::size_t largoDeSecuencia(unsigned char c) {
    if (c < 0x80)
        return 1;
    if ((c >> 5) == 6)
        return 2;
    if ((c >> 4) == 14)
        return 3;
    if ((c >> 3) == 30)
        return 4;
    return 0;
}

// El carácter de una secuencia de dos o más bytes, o nada si alguno de los
// que siguen al primero no es de continuación.
std::optional<std::uint32_t> caracterDeSecuencia(std::string_view secuencia) {
    const auto primero = static_cast<unsigned char>(secuencia[0]);
    std::uint32_t punto = primero & (0x7Fu >> secuencia.size());
    for (const char byte : secuencia.substr(1)) {
        const auto s = static_cast<unsigned char>(byte);
        if ((s >> 6) != 2)
            return std::nullopt;
        punto = (punto << 6) | (s & 0x3Fu);
    }
    return punto;
}

// UTF-8 a Latin-1. Un carácter fuera de Latin-1 se da como '?'; un byte que
// no forma UTF-8 válido pasa tal cual (quizá la terminal ya es Latin-1). Una
// secuencia cortada entre dos lecturas queda en pendiente.
std::string aLatin1(std::string& pendiente, const char* datos, std::size_t n) {
    pendiente.append(datos, n);
    std::string r;
    std::size_t i = 0;
    while (i < pendiente.size()) {
        const std::size_t largo = largoDeSecuencia(static_cast<unsigned char>(pendiente[i]));
        if (largo > 1 && i + largo > pendiente.size())
            break;  // falta el resto de la secuencia
        const std::optional<std::uint32_t> caracter =
            largo > 1 ? caracterDeSecuencia(std::string_view(pendiente).substr(i, largo))
                      : std::nullopt;
        if (!caracter) {
            r += pendiente[i++];
            continue;
        }
        r += *caracter <= 0xFF ? static_cast<char>(*caracter) : '?';
        i += largo;
    }
    pendiente.erase(0, i);
    return r;
}

// Los tubos del programa: su entrada, su salida y su salida de error.
struct Tubos {
    Descriptor entrada;
    Descriptor haciaPrograma;
    Descriptor desdeSalida;
    Descriptor salida;
    Descriptor desdeError;
    Descriptor error;
};

bool abrirTubos(Tubos& t) {
    return cuaderno::abrirTubo(t.entrada, t.haciaPrograma) &&
           cuaderno::abrirTubo(t.desdeSalida, t.salida) &&
           cuaderno::abrirTubo(t.desdeError, t.error);
}

// Arranca el programa con los tubos en 0, 1 y 2. Su pid, o -1.
pid_t arrancar(char** argumentos, const Tubos& t) {
    const pid_t hijo = fork();
    if (hijo != 0)
        return hijo;
    // Los demás descriptores se cierran al ejecutar: son de adoptarDescriptor.
    if (dup2(t.entrada.fd(), 0) == 0 && dup2(t.salida.fd(), 1) == 1 && dup2(t.error.fd(), 2) == 2)
        execvp(argumentos[0], argumentos);
    const std::string mensaje = std::string("latin1: no se puede ejecutar ") + argumentos[0] + "\n";
    cuaderno::escribirTodo(2, mensaje);
    _exit(127);
}

// Pasa lo tecleado al programa y sus dos salidas a la terminal mientras el
// programa tenga alguna abierta.
class Puente {
public:
    explicit Puente(Tubos& t)
        : hacia_(std::move(t.haciaPrograma)),
          salida_(std::move(t.desdeSalida)),
          error_(std::move(t.desdeError)) {}

    void atender() {
        while (salida_.abierto() || error_.abierto()) {
            if (!vuelta())
                return;
        }
    }

private:
    bool vuelta() {
        // Lo ya convertido que el programa aún no ha tomado solo se le
        // escribe cuando su tubo tiene sitio, y no se lee más mientras quede
        // algo: un programa que escribe mucho sin leer no puede bloquear a
        // latin1 en una escritura mientras él mismo espera a que latin1 lea
        // su salida.
        const bool atenderTeclado = tecladoAbierto_ && porEnviar_.empty();
        const bool atenderPrograma = hacia_.abierto() && !porEnviar_.empty();
        pollfd fds[4] = {{atenderTeclado ? 0 : -1, POLLIN, 0},
                         {salida_.fd(), POLLIN, 0},
                         {error_.fd(), POLLIN, 0},
                         {atenderPrograma ? hacia_.fd() : -1, POLLOUT, 0}};
        if (poll(fds, 4, -1) < 0)
            return errno == EINTR;
        if (fds[0].revents != 0)
            leerTeclado();
        if (fds[3].revents != 0)
            escribirAlPrograma();
        if (!tecladoAbierto_ && porEnviar_.empty())
            hacia_.cerrar();  // el fin de la entrada
        if (fds[1].revents != 0)
            pasar(salida_, 1);
        if (fds[2].revents != 0)
            pasar(error_, 2);
        return true;
    }

    void leerTeclado() {
        const ssize_t n = read(0, buffer_, sizeof buffer_);
        if (n > 0) {
            porEnviar_ += aLatin1(pendiente_, buffer_, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            // Fin de la entrada o entrada cerrada.
            porEnviar_ += pendiente_;
            pendiente_.clear();
            tecladoAbierto_ = false;
        }
    }

    void escribirAlPrograma() {
        const ssize_t n = write(hacia_.fd(), porEnviar_.data(), porEnviar_.size());
        if (n > 0) {
            porEnviar_.erase(0, static_cast<std::size_t>(n));
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            // El programa ya no lee: lo demás se descarta.
            porEnviar_.clear();
            tecladoAbierto_ = false;
        }
    }

    void pasar(Descriptor& desde, int hacia) {
        const ssize_t n = read(desde.fd(), buffer_, sizeof buffer_);
        if (n > 0) {
            cuaderno::escribirTodo(hacia, aUtf8(buffer_, static_cast<std::size_t>(n)));
        } else if (n == 0 || errno != EINTR) {
            desde.cerrar();
        }
    }

    Descriptor hacia_;
    Descriptor salida_;
    Descriptor error_;
    bool tecladoAbierto_ = true;
    std::string pendiente_;
    std::string porEnviar_;
    char buffer_[4096] = {};
};

// El estado con que termina latin1: el del programa, o 128 más la señal.
int estadoDe(pid_t hijo) {
    int estado = 0;
    while (waitpid(hijo, &estado, 0) < 0) {
        if (errno != EINTR)
            return 1;
    }
    if (WIFSIGNALED(estado))
        return 128 + WTERMSIG(estado);
    return WEXITSTATUS(estado);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("Uso: latin1 PROGRAMA [ARGUMENTOS...]\n", stderr);
        return 2;
    }
    cuaderno::reservarDescriptoresEstandar();
    // Si el programa termina sin leer lo tecleado, escribirle no debe matarnos.
    signal(SIGPIPE, SIG_IGN);
    Tubos tubos;
    if (!abrirTubos(tubos)) {
        std::perror("latin1");
        return 1;
    }
    const pid_t hijo = arrancar(argv + 1, tubos);
    if (hijo < 0) {
        std::perror("latin1");
        return 1;
    }
    // Sin esperar: se escribe lo que quepa y el resto queda para otra vuelta.
    const int hacia = tubos.haciaPrograma.fd();
    fcntl(hacia, F_SETFL, fcntl(hacia, F_GETFL) | O_NONBLOCK);
    Puente puente(tubos);
    tubos = Tubos();  // los extremos del programa se cierran aquí
    puente.atender();
    return estadoDe(hijo);
}
