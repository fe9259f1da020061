// El final por el int sin manejador, con la salida estándar en un fichero
// normal (las transcripciones la recogen por un tubo).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Final {
    std::string salida;
    int estado = -1;            // -1 si murió por una señal
    off_t leidoDeEntrada = -1;  // bytes de la entrada que el proceso consumió
};

// Ejecuta el programa con la entrada "7\n" en un fichero y la salida en otro.
Final ejecutarConSalidaEnFichero(std::vector<std::string> argumentos) {
    Final f;
    char rutaEntrada[] = "/tmp/excepcionesdemo-entrada-XXXXXX";
    char rutaSalida[] = "/tmp/excepcionesdemo-salida-XXXXXX";
    int entrada = mkstemp(rutaEntrada);
    int salida = mkstemp(rutaSalida);
    if (entrada < 0 || salida < 0) {
        ADD_FAILURE() << "no se pudieron crear los ficheros temporales";
        return f;
    }
    unlink(rutaEntrada);
    if (write(entrada, "7\n", 2) != 2) {
        ADD_FAILURE() << "no se pudo escribir la entrada";
    }
    lseek(entrada, 0, SEEK_SET);
    std::fflush(nullptr);
    pid_t hijo = fork();
    if (hijo == 0) {
        dup2(entrada, 0);
        dup2(salida, 1);
        std::vector<char*> args;
        for (std::string& a : argumentos)
            args.push_back(a.data());
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (WIFEXITED(estado))
        f.estado = WEXITSTATUS(estado);
    // El hijo comparte la posición de lectura: si la pausa leyera, avanzaría.
    f.leidoDeEntrada = lseek(entrada, 0, SEEK_CUR);
    close(entrada);
    close(salida);
    std::ifstream leida(rutaSalida, std::ios::binary);
    f.salida.assign(std::istreambuf_iterator<char>(leida), std::istreambuf_iterator<char>());
    unlink(rutaSalida);
    return f;
}

TEST(TerminacionTest, ProgramaYEjecutorVuelcanSusLineasEnUnFicheroYFallan) {
    const std::vector<std::vector<std::string>> ejecuciones = {
        {CUADERNO_PROGRAMA},
        {CUADERNO_EJECUTOR, "caso3"},
    };
    for (const auto& argumentos : ejecuciones) {
        Final f = ejecutarConSalidaEnFichero(argumentos);
        EXPECT_EQ("Caso 3\nExcepci\xF3n de detectada.\n", f.salida) << argumentos[0];
        EXPECT_EQ(1, f.estado) << argumentos[0];
        EXPECT_EQ(0, f.leidoDeEntrada) << argumentos[0] << ": la pausa no debe leer";
    }
}

}  // namespace
