// latin1: ejecuta un programa del cuaderno en una terminal UTF-8.
//
//   latin1 PROGRAMA [ARGUMENTOS...]
//
// Los programas escriben en Latin-1 (la "o" con tilde es el byte 0xF3); una
// terminal UTF-8 mostraria esos bytes como simbolos extranos. latin1 pasa la
// salida estandar y la de error del programa a UTF-8 byte a byte, en cuanto
// llegan (un aviso sin final de linea se ve antes de que el programa lea), y
// pasa a Latin-1 lo que se escribe en la terminal ("n" con virgulilla llega
// como el byte 0xF1). La terminal sigue mostrando lo que se teclea, como
// siempre, y Ctrl+D sigue siendo el fin de la entrada. Sale con el estado del
// programa (128 + la senal si una senal lo termino).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Escribe todo, o nada mas si el destino ya no acepta.
bool escribirTodo(int fd, const std::string& datos) {
    for (std::size_t hecho = 0; hecho < datos.size();) {
        ssize_t n = write(fd, datos.data() + hecho, datos.size() - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        hecho += static_cast<std::size_t>(n);
    }
    return true;
}

// Latin-1 a UTF-8: cada byte alto son dos bytes.
std::string aUtf8(const char* datos, std::size_t n) {
    std::string r;
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(datos[i]);
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

// UTF-8 a Latin-1. Un caracter fuera de Latin-1 se da como '?'; un byte que
// no forma UTF-8 valido pasa tal cual (quiza la terminal ya es Latin-1). Una
// secuencia cortada entre dos lecturas queda en pendiente.
std::string aLatin1(std::string& pendiente, const char* datos, std::size_t n) {
    pendiente.append(datos, n);
    std::string r;
    std::size_t i = 0;
    while (i < pendiente.size()) {
        unsigned char c = static_cast<unsigned char>(pendiente[i]);
        std::size_t largo = c < 0x80         ? 1
                            : (c >> 5) == 6  ? 2
                            : (c >> 4) == 14 ? 3
                            : (c >> 3) == 30 ? 4
                                             : 0;
        if (largo <= 1) {
            r += pendiente[i++];
            continue;
        }
        if (i + largo > pendiente.size())
            break;  // falta el resto de la secuencia
        unsigned long punto = c & (0x7F >> largo);
        bool valida = true;
        for (std::size_t k = 1; k < largo; ++k) {
            unsigned char s = static_cast<unsigned char>(pendiente[i + k]);
            valida = valida && (s >> 6) == 2;
            punto = (punto << 6) | (s & 0x3F);
        }
        if (!valida) {
            r += pendiente[i++];
            continue;
        }
        r += punto <= 0xFF ? static_cast<char>(punto) : '?';
        i += largo;
    }
    pendiente.erase(0, i);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("Uso: latin1 PROGRAMA [ARGUMENTOS...]\n", stderr);
        return 2;
    }
    // Sin entrada estandar (o sin salidas), los tubos ocuparian 0, 1 o 2.
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) < 0)
            open("/dev/null", O_RDWR);
    }
    int entrada[2];
    int salida[2];
    int error[2];
    if (pipe(entrada) != 0 || pipe(salida) != 0 || pipe(error) != 0) {
        std::perror("latin1");
        return 1;
    }
    pid_t hijo = fork();
    if (hijo < 0) {
        std::perror("latin1");
        return 1;
    }
    if (hijo == 0) {
        dup2(entrada[0], 0);
        dup2(salida[1], 1);
        dup2(error[1], 2);
        for (int fd : {entrada[0], entrada[1], salida[0], salida[1], error[0], error[1]})
            close(fd);
        execvp(argv[1], argv + 1);
        std::string mensaje = std::string("latin1: no se puede ejecutar ") + argv[1] + "\n";
        escribirTodo(2, mensaje);
        _exit(127);
    }
    close(entrada[0]);
    close(salida[1]);
    close(error[1]);
    // Si el programa termina sin leer lo tecleado, escribirle no debe matarnos.
    signal(SIGPIPE, SIG_IGN);

    int haciaHijo = entrada[1];
    // Sin esperar: se escribe lo que quepa y el resto queda para otra vuelta.
    fcntl(haciaHijo, F_SETFL, fcntl(haciaHijo, F_GETFL) | O_NONBLOCK);
    bool tecladoAbierto = true;
    bool salidaAbierta = true;
    bool errorAbierto = true;
    std::string pendiente;
    // Lo ya convertido que el programa aun no ha tomado. Solo se le escribe
    // cuando su tubo tiene sitio, y no se lee mas mientras quede algo: un
    // programa que escribe mucho sin leer no puede bloquear a latin1 en una
    // escritura mientras el mismo espera a que latin1 lea su salida.
    std::string porEnviar;
    char buffer[4096];
    while (salidaAbierta || errorAbierto) {
        bool leerTeclado = tecladoAbierto && porEnviar.empty();
        bool escribirHijo = haciaHijo >= 0 && !porEnviar.empty();
        pollfd fds[4] = {{leerTeclado ? 0 : -1, POLLIN, 0},
                         {salidaAbierta ? salida[0] : -1, POLLIN, 0},
                         {errorAbierto ? error[0] : -1, POLLIN, 0},
                         {escribirHijo ? haciaHijo : -1, POLLOUT, 0}};
        if (poll(fds, 4, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents != 0) {
            ssize_t n = read(0, buffer, sizeof buffer);
            if (n > 0) {
                porEnviar += aLatin1(pendiente, buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // Fin de la entrada o entrada cerrada.
                porEnviar += pendiente;
                pendiente.clear();
                tecladoAbierto = false;
            }
        }
        if (fds[3].revents != 0) {
            ssize_t n = write(haciaHijo, porEnviar.data(), porEnviar.size());
            if (n > 0) {
                porEnviar.erase(0, static_cast<std::size_t>(n));
            } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
                // El programa ya no lee: lo demas se descarta.
                porEnviar.clear();
                tecladoAbierto = false;
            }
        }
        if (!tecladoAbierto && porEnviar.empty() && haciaHijo >= 0) {
            close(haciaHijo);
            haciaHijo = -1;
        }
        for (int k = 1; k <= 2; ++k) {
            if (fds[k].revents == 0)
                continue;
            bool& abierto = k == 1 ? salidaAbierta : errorAbierto;
            ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                escribirTodo(k, aUtf8(buffer, static_cast<std::size_t>(n)));
            } else if (n == 0 || errno != EINTR) {
                abierto = false;
            }
        }
    }
    if (haciaHijo >= 0)
        close(haciaHijo);
    int estado = 0;
    while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(estado))
        return 128 + WTERMSIG(estado);
    return WEXITSTATUS(estado);
}
