// ej03cadenaConsola lee con la entrada de C, que no vacía la salida: el aviso
// debe llegar a un tubo antes de que el programa espere la línea.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Lee del descriptor hasta que lo leído contenga buscado, se cierre o pase el
// plazo. Devuelve si lo encontró.
bool leerHasta(int fd, std::string& leido, const std::string& buscado,
               std::chrono::milliseconds plazo) {
    auto limite = std::chrono::steady_clock::now() + plazo;
    while (leido.find(buscado) == std::string::npos) {
        auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
            limite - std::chrono::steady_clock::now());
        if (resta.count() <= 0)
            return false;
        pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(resta.count())) <= 0)
            continue;
        char buffer[4096];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        leido.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// Lee del descriptor hasta que se cierre o pase el plazo.
void leerHastaCierre(int fd, std::string& leido, std::chrono::milliseconds plazo) {
    auto limite = std::chrono::steady_clock::now() + plazo;
    for (;;) {
        auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
            limite - std::chrono::steady_clock::now());
        pollfd p = {fd, POLLIN, 0};
        if (resta.count() <= 0 || poll(&p, 1, static_cast<int>(resta.count())) < 0)
            return;
        char buffer[4096];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return;
        leido.append(buffer, static_cast<std::size_t>(n));
    }
}

// Ejecuta la orden con la entrada y la salida en tubos, y solo escribe la
// línea cuando el aviso ya ha llegado.
void comprobarAvisoAntesDeLeer(std::vector<std::string> orden) {
    std::vector<char*> argumentos;
    for (std::string& a : orden)
        argumentos.push_back(a.data());
    argumentos.push_back(nullptr);
    int entrada[2];
    int salida[2];
    ASSERT_EQ(0, pipe(entrada));
    ASSERT_EQ(0, pipe(salida));
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        dup2(entrada[0], 0);
        dup2(salida[1], 1);
        for (int fd : {entrada[0], entrada[1], salida[0], salida[1]})
            close(fd);
        execv(argumentos[0], argumentos.data());
        _exit(127);
    }
    close(entrada[0]);
    close(salida[1]);

    // Nadie ha escrito aún en su entrada: el aviso solo puede llegar si el
    // programa vacía la salida antes de leer.
    std::string leido;
    bool avisoAntes =
        leerHasta(salida[0], leido, "Introducir una cadena: \n", std::chrono::seconds(5));
    EXPECT_TRUE(avisoAntes) << orden[0] << ": antes de escribir la linea solo llego: " << leido;
    EXPECT_EQ("Introducir una cadena: \n", leido);

    const std::string linea = "hola tubo\n";
    EXPECT_EQ(static_cast<ssize_t>(linea.size()), write(entrada[1], linea.data(), linea.size()));
    close(entrada[1]);
    leerHastaCierre(salida[0], leido, std::chrono::seconds(5));
    close(salida[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << orden[0];
    EXPECT_EQ(0u, leido.find("Introducir una cadena: \nhola tubo\ndirt ")) << leido;
}

TEST(ConsolaTest, ElAvisoLlegaAlTuboAntesDeLeer) {
    // Si el hijo muere antes de tiempo, escribirle no debe matar la prueba.
    signal(SIGPIPE, SIG_IGN);
    comprobarAvisoAntesDeLeer({CUADERNO_PROGRAMA});
    comprobarAvisoAntesDeLeer({CUADERNO_EJECUTOR, "ej03cadenaConsola"});
}

}  // namespace
