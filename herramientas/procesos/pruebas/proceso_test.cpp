// ejecutarProceso en los casos en que un programa podría colgar a quien lo
// ejecuta: entradas que no caben en una tubería, salidas cerradas sin terminar, y
// la salida a un fichero.
#include "proceso.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace {

cuaderno::Orden conGuion(const std::string& guion) {
    cuaderno::Orden orden;
    orden.argumentos = {"/bin/sh", "-c", guion};
    return orden;
}

// 200000 bytes no caben en una tubería (64 KiB): si se escribieran esperando a
// que el programa lea, un programa que no lee colgaría la prueba.
TEST(Proceso, EntradaGrandeAUnProgramaQueNoLee) {
    const std::string entrada(200000, 'x');
    {
        cuaderno::Orden orden = conGuion("echo listo");
        orden.entrada = entrada;
        orden.entregarEntradaCuando = [](const std::string& salida) { return !salida.empty(); };
        const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
        EXPECT_FALSE(r.agotado);
        EXPECT_EQ(0, r.estado);
        EXPECT_TRUE(r.entradaEntregada);
        EXPECT_EQ(200000, r.entradaSinLeer);
    }
    {
        // Tampoco termina: se le mata al llegar al límite.
        cuaderno::Orden orden = conGuion("echo listo && exec sleep 60");
        orden.entrada = entrada;
        orden.limiteSegundos = 1;
        orden.entregarEntradaCuando = [](const std::string& salida) { return !salida.empty(); };
        const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
        EXPECT_TRUE(r.agotado);
        EXPECT_EQ(SIGKILL, r.senal);
        EXPECT_EQ("listo\n", r.salida);
    }
}

// Con sus salidas cerradas ya no hay nada que leer, pero el programa sigue
// vivo: la espera también tiene límite.
TEST(Proceso, ProgramaQueCierraSusSalidasYNoTermina) {
    cuaderno::Orden orden = conGuion("echo antes && exec sleep 60 >&- 2>&-");
    orden.limiteSegundos = 1;
    const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
    EXPECT_TRUE(r.agotado);
    EXPECT_EQ(SIGKILL, r.senal);
    EXPECT_EQ(-1, r.estado);
    EXPECT_EQ("antes\n", r.salida);
}

// La salida a un fichero se recoge entera, aunque no quepa en una tubería, y la
// de error sigue aparte.
TEST(Proceso, SalidaAUnFichero) {
    cuaderno::Orden orden = conGuion("echo hola && echo adios >&2 && head -c 100000 /dev/zero");
    orden.salida = cuaderno::Salida::fichero;
    const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
    EXPECT_EQ(0, r.estado);
    EXPECT_EQ("hola\n" + std::string(100000, '\0'), r.salida);
    EXPECT_EQ("adios\n", r.error);
}

// Un programa que no llega a ejecutarse no tiene estado: se dice por qué.
// Uno que termina con 127 sí se ejecutó.
TEST(Proceso, NoArrancadoNoSeConfundeConElEstado127) {
    struct Caso {
        std::vector<std::string> argumentos;
        int error;
        int estado;
    };
    const Caso casos[] = {
        {{"/no-existe/programa"}, ENOENT, -1},
        {{"/dev/null"}, EACCES, -1},
        {{"/bin/sh", "-c", "exit 127"}, 0, 127},
    };
    for (const Caso& c : casos) {
        const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(c.argumentos);
        EXPECT_EQ(c.error, r.errorAlArrancar) << c.argumentos[0];
        EXPECT_EQ(c.error == 0, r.arrancado()) << c.argumentos[0];
        EXPECT_EQ(c.estado, r.estado) << c.argumentos[0];
    }
}

// Aunque quien lo ejecuta ignore SIGPIPE y bloquee SIGUSR1, el programa
// empieza como desde un shell: ninguna señal ignorada ni bloqueada.
TEST(Proceso, ElProgramaEmpiezaConLasSenalesPorOmision) {
    struct sigaction ignorar = {};
    struct sigaction antes = {};
    ignorar.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignorar, &antes);
    sigset_t usr1;
    sigset_t mascara;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigprocmask(SIG_BLOCK, &usr1, &mascara);
    // Las señales 32 y 33 las reserva la biblioteca de C para sus hilos y
    // `sigaction` no las cambia: su estado es el de quien lanzó las pruebas.
    const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(
        {"/bin/sh", "-c",
         "for s in Blk Ign; do v=$(sed -n \"s/^Sig$s:\t//p\" /proc/self/status); "
         "printf 'Sig%s:\t%016x\n' $s $((0x$v & ~0x180000000)); done"});
    sigprocmask(SIG_SETMASK, &mascara, nullptr);
    sigaction(SIGPIPE, &antes, nullptr);
    EXPECT_EQ("SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n", r.salida);
}

// Lo que pasa del límite de salida no se guarda, y el programa, que no
// terminaría, se detiene en seguida: por la salida estándar, por la de
// error o por un fichero.
TEST(Proceso, UnaSalidaSinFinSeCortaYSeDetiene) {
    struct Caso {
        const char* guion;
        cuaderno::Salida salida;
        const char* resultado;
    };
    const Caso casos[] = {
        {"exec yes", cuaderno::Salida::tubo, "cortada en 1000 bytes"},
        {"exec yes >&2", cuaderno::Salida::tubo, "cortada en 1000 bytes"},
        {"head -c 5000 /dev/zero", cuaderno::Salida::fichero, "cortada en 1000 bytes"},
        {"head -c 1000 /dev/zero", cuaderno::Salida::tubo, "entera en 1000 bytes"},
    };
    for (const Caso& c : casos) {
        cuaderno::Orden orden = conGuion(c.guion);
        orden.salida = c.salida;
        orden.limiteBytes = 1000;
        const auto inicio = std::chrono::steady_clock::now();
        const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5)) << c.guion;
        EXPECT_EQ(c.resultado, std::string(r.desbordado() ? "cortada" : "entera") + " en " +
                                   std::to_string(r.salida.size() + r.error.size()) + " bytes")
            << c.guion;
    }
}

// Si el proceso existe y no es ya un zombi a la espera de su padre.
bool vivo(const std::string& pid) {
    std::ifstream estado("/proc/" + pid + "/stat");
    std::string linea;
    if (!std::getline(estado, linea))
        return false;
    const std::size_t tras = linea.rfind(')');
    return tras != std::string::npos && linea.compare(tras, 3, ") Z") != 0;
}

// Lo que el programa deja en segundo plano muere con él.
TEST(Proceso, NadaDeLoQueDejaAtrasSobrevive) {
    const cuaderno::ResultadoProceso r =
        cuaderno::ejecutarProceso({"/bin/sh", "-c", "sleep 30 >/dev/null 2>&1 & echo $!"});
    ASSERT_EQ(0, r.estado);
    const std::string pid = r.salida.substr(0, r.salida.find('\n'));
    ASSERT_FALSE(pid.empty());
    for (int i = 0; i < 200 && vivo(pid); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(vivo(pid)) << pid;
}

// De una entrada en fichero se mide lo que quedó sin leer.
TEST(Proceso, LoQueQuedaSinLeerDeLaEntrada) {
    const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(
        {"dd", "bs=1", "count=2", "status=none", "of=/dev/null"}, "abcdef");
    EXPECT_EQ(0, r.estado);
    EXPECT_EQ(4, r.entradaSinLeer);
}

// escribirTodo dice que falló, y por qué, cuando el destino ya no acepta.
TEST(Descriptores, EscribirTodoDiceElFallo) {
    struct sigaction ignorar = {};
    struct sigaction antes = {};
    ignorar.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignorar, &antes);
    cuaderno::Descriptor lectura;
    cuaderno::Descriptor escritura;
    ASSERT_TRUE(cuaderno::abrirTubo(lectura, escritura));
    lectura.cerrar();
    errno = 0;
    EXPECT_FALSE(cuaderno::escribirTodo(escritura.fd(), "hola"));
    EXPECT_EQ(EPIPE, errno);
    sigaction(SIGPIPE, &antes, nullptr);

    const cuaderno::Descriptor llena = cuaderno::adoptarDescriptor(open("/dev/full", O_WRONLY));
    ASSERT_TRUE(llena.abierto());
    errno = 0;
    EXPECT_FALSE(cuaderno::escribirTodo(llena.fd(), "hola"));
    EXPECT_EQ(ENOSPC, errno);
}

extern "C" void sinHacerNada(int) {}

// Una señal que interrumpe la escritura, con la tubería llena, no la corta:
// todo llega a quien lee, que empieza a leer tarde.
TEST(Descriptores, EscribirTodoSigueTrasUnaSenal) {
    cuaderno::Descriptor lectura;
    cuaderno::Descriptor escritura;
    ASSERT_TRUE(cuaderno::abrirTubo(lectura, escritura));
    struct sigaction accion = {};
    struct sigaction antes = {};
    accion.sa_handler = sinHacerNada;  // sin SA_RESTART: write vuelve con EINTR
    sigaction(SIGALRM, &accion, &antes);
    sigset_t alarma;
    sigset_t mascara;
    sigemptyset(&alarma);
    sigaddset(&alarma, SIGALRM);
    sigprocmask(SIG_BLOCK, &alarma, &mascara);  // el lector no la recibe
    std::string leido;
    std::thread lector([&leido, fd = lectura.fd()] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        char bufer[65536];
        for (ssize_t n; (n = read(fd, bufer, sizeof bufer)) > 0;)
            leido.append(bufer, static_cast<std::size_t>(n));
    });
    sigprocmask(SIG_SETMASK, &mascara, nullptr);
    const itimerval cada20ms = {{0, 20000}, {0, 20000}};
    const itimerval parado = {};
    setitimer(ITIMER_REAL, &cada20ms, nullptr);
    const std::string datos(1 << 20, 'x');
    const bool escrito = cuaderno::escribirTodo(escritura.fd(), datos);
    setitimer(ITIMER_REAL, &parado, nullptr);
    escritura.cerrar();
    lector.join();
    sigaction(SIGALRM, &antes, nullptr);
    EXPECT_TRUE(escrito);
    EXPECT_EQ(datos.size(), leido.size());
}

// El modo sin espera se comprueba: en un descriptor cerrado, falla.
TEST(Descriptores, PonerSinEspera) {
    cuaderno::Descriptor lectura;
    cuaderno::Descriptor escritura;
    ASSERT_TRUE(cuaderno::abrirTubo(lectura, escritura));
    ASSERT_TRUE(cuaderno::ponerSinEspera(lectura.fd()));
    char c = 0;
    EXPECT_EQ(-1, read(lectura.fd(), &c, 1));
    EXPECT_EQ(EAGAIN, errno);
    const int numero = lectura.fd();
    lectura.cerrar();
    EXPECT_FALSE(cuaderno::ponerSinEspera(numero));
    EXPECT_EQ(EBADF, errno);
}

}  // namespace
