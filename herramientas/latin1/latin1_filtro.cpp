// latin1 como filtro: el programa con tuberías en 0, 1 y 2.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "codificacion.h"
#include "descriptor.h"
#include "hijo.h"
#include "latin1_comun.h"

namespace latin1 {

namespace {

using cuaderno::Descriptor;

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

// Pasa lo leído al programa y sus dos salidas a las de latin1 mientras el
// programa tenga alguna abierta.
class Puente {
public:
    Puente(Tubos& t, bool convertir, Escritura& escritura)
        : hacia_(std::move(t.haciaPrograma)),
          salida_(std::move(t.desdeSalida)),
          error_(std::move(t.desdeError)),
          convertir_(convertir),
          escritura_(escritura) {}

    void atender() {
        while (salida_.abierto() || error_.abierto()) {
            if (!vuelta())
                return;
        }
    }

private:
    bool vuelta() {
        // Lo ya convertido que el programa aún no ha tomado solo se le
        // escribe cuando su tubería tiene sitio, y no se lee más mientras
        // quede algo: un programa que escribe mucho sin leer no puede
        // bloquear a latin1 en una escritura mientras él mismo espera a que
        // latin1 lea su salida. Tras el fin de la entrada, el 0 ya no se
        // mira: siempre estaría listo, y `poll` no esperaría nunca.
        const bool atenderEntrada = entradaAbierta_ && porEnviar_.empty();
        const bool atenderPrograma = hacia_.abierto() && !porEnviar_.empty();
        pollfd fds[4] = {{atenderEntrada ? 0 : -1, POLLIN, 0},
                         {salida_.fd(), POLLIN, 0},
                         {error_.fd(), POLLIN, 0},
                         {atenderPrograma ? hacia_.fd() : -1, POLLOUT, 0}};
        if (poll(fds, 4, -1) < 0)
            return errno == EINTR;
        if (fds[0].revents != 0)
            leerEntrada();
        if (fds[3].revents != 0)
            escribirAlPrograma();
        if (!entradaAbierta_ && porEnviar_.empty())
            hacia_.cerrar();  // el fin de la entrada
        if (fds[1].revents != 0)
            pasar(salida_, 1);
        if (fds[2].revents != 0)
            pasar(error_, 2);
        return true;
    }

    void leerEntrada() {
        const ssize_t n = read(0, buffer_, sizeof buffer_);
        if (n > 0) {
            const std::string_view leido(buffer_, static_cast<std::size_t>(n));
            porEnviar_ += convertir_ ? hacia1252_.convertir(leido) : std::string(leido);
        } else if (n == 0 || errno != EINTR) {
            // Fin de la entrada o entrada cerrada.
            porEnviar_ += hacia1252_.terminar();
            entradaAbierta_ = false;
        }
    }

    void escribirAlPrograma() {
        const ssize_t n = write(hacia_.fd(), porEnviar_.data(), porEnviar_.size());
        if (n > 0) {
            porEnviar_.erase(0, static_cast<std::size_t>(n));
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            // El programa ya no lee: lo demás se descarta.
            porEnviar_.clear();
            entradaAbierta_ = false;
        }
    }

    void pasar(Descriptor& desde, int hacia) {
        const ssize_t n = read(desde.fd(), buffer_, sizeof buffer_);
        if (n > 0) {
            if (escritura_.escribir(hacia, std::string_view(buffer_, static_cast<std::size_t>(n))))
                return;
            // Nadie recibe ya esa salida (su lector terminó, el disco está
            // lleno): el programa pierde su tubería, y su próxima escritura
            // le da SIGPIPE, como a `yes` en `yes | head -n1`. Sin lector no
            // hay nada que decir; con otro fallo, latin1 lo dice.
            if (errno != EPIPE && hacia == 1)
                decir("latin1: no se pudo escribir la salida estándar\n");
            desde.cerrar();
        } else if (n == 0 || errno != EINTR) {
            desde.cerrar();
        }
    }

    Descriptor hacia_;
    Descriptor salida_;
    Descriptor error_;
    bool convertir_;
    Escritura& escritura_;
    bool entradaAbierta_ = true;
    cuaderno::HaciaWindows1252 hacia1252_;
    std::string porEnviar_;
    char buffer_[4096] = {};
};

// El programa al que pasar SIGTERM; 0 antes de arrancarlo y tras esperarlo.
volatile sig_atomic_t gPrograma = 0;

// Quien termina a latin1 con SIGTERM quiere terminar el programa: se le
// pasa, con SIGCONT por si está parado, y latin1 sigue hasta que termine,
// con su estado. SIGINT, SIGQUIT y SIGHUP del terminal ya llegan también al
// programa, que está en el grupo de latin1: pasarlas las daría dos veces.
void pasarTerminacion(int senal) {
    const int guardado = errno;
    if (gPrograma > 0) {
        kill(gPrograma, senal);
        kill(gPrograma, SIGCONT);
    }
    errno = guardado;
}

}  // namespace

int comoFiltro(const std::vector<std::string>& argumentos, bool convertir) {
    Tubos tubos;
    // Sin esperar al escribir al programa: se escribe lo que quepa y el
    // resto queda para otra vuelta.
    if (!abrirTubos(tubos) || !cuaderno::ponerSinEspera(tubos.haciaPrograma.fd())) {
        decir(std::string("latin1: ") + std::strerror(errno) + "\n");
        return 1;
    }
    // SIGTERM queda bloqueada hasta saber a quién pasarla: una que llegue
    // entre medias espera y no se pierde.
    sigset_t terminacion;
    sigset_t antes;
    sigemptyset(&terminacion);
    sigaddset(&terminacion, SIGTERM);
    sigprocmask(SIG_BLOCK, &terminacion, &antes);
    struct sigaction accion = {};
    accion.sa_handler = pasarTerminacion;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &accion, nullptr);
    cuaderno::Arranque arranque;
    arranque.argumentos = argumentos;
    arranque.descriptores = {
        {tubos.entrada.fd(), 0}, {tubos.salida.fd(), 1}, {tubos.error.fd(), 2}};
    // En el grupo de latin1: Ctrl+C en el terminal llega también al programa.
    arranque.grupoPropio = false;
    const cuaderno::Hijo hijo = cuaderno::arrancarHijo(arranque);
    gPrograma = hijo.pid > 0 ? hijo.pid : 0;
    sigprocmask(SIG_SETMASK, &antes, nullptr);
    if (hijo.pid < 0)
        return noArrancado(argumentos[0].c_str(), hijo.error);
    Escritura escritura(convertir);
    Puente puente(tubos, convertir, escritura);
    tubos = Tubos();  // los extremos del programa se cierran aquí
    puente.atender();
    int estado = 0;
    const bool esperado = cuaderno::esperarHijo(hijo.pid, estado) == hijo.pid;
    // Un SIGTERM ya no tiene a quién ir. Entre la espera y esta línea iría a
    // un número recién liberado, que el sistema no reutiliza tan pronto.
    gPrograma = 0;
    escritura.cerrarLinea();
    return esperado ? estadoDe(estado) : 1;
}

}  // namespace latin1
