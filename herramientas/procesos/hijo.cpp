#include "hijo.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "descriptor.h"

namespace cuaderno {

namespace {

// En el hijo: cada señal con su acción por omisión, y ninguna bloqueada.
// Las ignoradas seguirían ignoradas tras `exec`, y la máscara se hereda.
void senalesPorOmision() {
    struct sigaction omision = {};
    omision.sa_handler = SIG_DFL;
    sigemptyset(&omision.sa_mask);
    for (int senal = 1; senal < NSIG; ++senal)
        sigaction(senal, &omision, nullptr);  // SIGKILL y SIGSTOP fallan: ya lo están
    sigset_t ninguna;
    sigemptyset(&ninguna);
    sigprocmask(SIG_SETMASK, &ninguna, nullptr);
}

bool colocar(const Colocacion& c) {
    if (c.origen < 0)
        return close(c.destino) == 0 || errno == EBADF;
    if (c.origen == c.destino) {
        const int marcas = fcntl(c.destino, F_GETFD);
        return marcas >= 0 && fcntl(c.destino, F_SETFD, marcas & ~FD_CLOEXEC) == 0;
    }
    return dup2(c.origen, c.destino) == c.destino;
}

[[noreturn]] void ejecutarEnElHijo(const Arranque& a, const std::vector<char*>& argumentos,
                                   int tuboDelError) {
    senalesPorOmision();
    bool listo = !a.grupoPropio || setpgid(0, 0) == 0;
    listo = listo && (a.carpeta.empty() || chdir(a.carpeta.c_str()) == 0);
    for (const Colocacion& c : a.descriptores)
        listo = listo && colocar(c);
    if (a.usuario >= 0) {
        const auto id = static_cast<uid_t>(a.usuario);
        listo = listo && setgroups(0, nullptr) == 0 && setgid(id) == 0 && setuid(id) == 0;
    }
    listo = listo && (!a.prepararEnElHijo || a.prepararEnElHijo(tuboDelError));
    if (listo)
        execvp(argumentos[0], argumentos.data());
    const int error = errno != 0 ? errno : EIO;
    escribirTodo(tuboDelError,
                 std::string_view(reinterpret_cast<const char*>(&error), sizeof error));
    _exit(127);
}

}  // namespace

Hijo arrancarHijo(const Arranque& arranque) {
    Hijo h;
    if (arranque.argumentos.empty()) {
        h.error = EINVAL;
        return h;
    }
    std::vector<char*> argumentos;
    for (const std::string& a : arranque.argumentos)
        argumentos.push_back(const_cast<char*>(a.c_str()));
    argumentos.push_back(nullptr);
    Descriptor tuboDelError;
    Descriptor avisar;
    if (!abrirTubo(tuboDelError, avisar)) {
        h.error = errno;
        return h;
    }
    std::fflush(nullptr);  // lo pendiente en este proceso no sale dos veces
    // Todas bloqueadas mientras dura fork: un manejador de este proceso no
    // debe ejecutarse en el hijo antes de que este vuelva a lo de omisión.
    sigset_t todas;
    sigset_t antes;
    sigfillset(&todas);
    sigprocmask(SIG_SETMASK, &todas, &antes);
    const pid_t pid = fork();
    if (pid == 0)
        ejecutarEnElHijo(arranque, argumentos, avisar.fd());
    const int errorDeFork = errno;
    if (pid > 0 && arranque.grupoPropio)
        setpgid(pid, pid);  // también aquí: así el grupo existe al volver
    sigprocmask(SIG_SETMASK, &antes, nullptr);
    if (pid < 0) {
        h.error = errorDeFork;
        return h;
    }
    avisar.cerrar();
    int error = 0;
    ssize_t n = 0;
    do {
        n = read(tuboDelError.fd(), &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    if (n == static_cast<ssize_t>(sizeof error)) {
        int estado = 0;
        esperarHijo(pid, estado);
        h.error = error;
        return h;
    }
    h.pid = pid;
    return h;
}

pid_t esperarHijo(pid_t pid, int& estado, int opciones) {
    for (;;) {
        const pid_t visto = waitpid(pid, &estado, opciones);
        if (visto >= 0 || errno != EINTR)
            return visto;
    }
}

}  // namespace cuaderno
