// Apoyo de las pruebas unitarias: ejecuta un programa en otro proceso con una
// entrada estandar dada y recoge su salida estandar. Sirve para las rutinas
// que escriben con printf o puts, que la captura de std::cout no ve.
#ifndef CUADERNO_PROCESO_H
#define CUADERNO_PROCESO_H

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace cuaderno {

struct ResultadoProceso {
    std::string salida;
    int estado = -1;  // estado de salida, o -1 si murio por una senal
    int senal = 0;
};

// Ejecuta argumentos[0] con los argumentos dados; la entrada estandar recibe
// los bytes de entrada y, despues, el fin de la entrada.
inline ResultadoProceso ejecutarProceso(const std::vector<std::string>& argumentos,
                                        const std::string& entrada = "") {
    ResultadoProceso r;
    char ruta[] = "/tmp/cuaderno-entrada-XXXXXX";
    int fdEntrada = mkstemp(ruta);
    if (fdEntrada < 0) return r;
    unlink(ruta);
    for (std::size_t escrito = 0; escrito < entrada.size();) {
        ssize_t n = write(fdEntrada, entrada.data() + escrito, entrada.size() - escrito);
        if (n <= 0) return r;
        escrito += static_cast<std::size_t>(n);
    }
    lseek(fdEntrada, 0, SEEK_SET);
    int tubo[2];
    if (pipe(tubo) != 0) return r;
    std::fflush(nullptr);
    pid_t hijo = fork();
    if (hijo == 0) {
        dup2(fdEntrada, 0);
        dup2(tubo[1], 1);
        close(fdEntrada);
        close(tubo[0]);
        close(tubo[1]);
        std::vector<char*> args;
        for (const std::string& a : argumentos) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(fdEntrada);
    close(tubo[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(tubo[0], buffer, sizeof buffer)) > 0;) {
        r.salida.append(buffer, static_cast<std::size_t>(n));
    }
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (WIFEXITED(estado)) r.estado = WEXITSTATUS(estado);
    if (WIFSIGNALED(estado)) r.senal = WTERMSIG(estado);
    return r;
}

}  // namespace cuaderno

#endif
