// Las rutinas de ficheros con lo que las transcripciones no alcanzan: líneas
// de cualquier largo, carpetas y ficheros de solo lectura en lugar del fichero,
// posiciones raras y el cambio que pasa de una ejecución a la siguiente.
#include "archivos.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "captura.h"
#include "proceso.h"

namespace fs = std::filesystem;

namespace {

// Los 1000 bytes de TestBinBloque recién escrito: 'A' + i % 26.
std::string bloqueEscrito() {
    std::string b;
    for (int i = 0; i < 1000; ++i)
        b += static_cast<char>('A' + i % 26);
    return b;
}

const std::string pregunta = "accesoDirecto\nElegir pos. de lectura directa: ";

// Cada prueba trabaja en una carpeta temporal propia, nunca en el árbol de
// fuentes: las rutinas usan la carpeta de trabajo.
class ArchivosTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string plantilla = (fs::temp_directory_path() / "archivosdemo-XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(plantilla.data()));
        carpeta_ = plantilla;
        anterior_ = fs::current_path();
        fs::current_path(carpeta_);
    }
    void TearDown() override {
        fs::current_path(anterior_);
        std::error_code ignorado;
        fs::remove_all(carpeta_, ignorado);
    }

    static void escribir(const std::string& nombre, const std::string& bytes) {
        std::ofstream f(nombre, std::ios::binary);
        f << bytes;
    }
    static std::string leer(const std::string& nombre) {
        std::ifstream f(nombre, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    // Ejecuta la rutina con la entrada dada; devuelve lo que escribió.
    static std::string ejecutar(int (*rutina)(), int& estado, const std::string& entrada = "") {
        cuaderno::EntradaCin cin(entrada);
        cuaderno::CapturaCout captura;
        estado = rutina();
        return captura.texto();
    }

    fs::path carpeta_;
    fs::path anterior_;
};

// Cada línea sale entera en su renglón, quepa o no en los 49 caracteres de
// str; tras la última con salto de línea queda la línea vacía de siempre.
TEST_F(ArchivosTest, LeerArchivoTextoMuestraEnteraCadaLinea) {
    for (std::size_t largo :
         {0u, 1u, 48u, 49u, 50u, 51u, 97u, 98u, 99u, 100u, 147u, 148u, 149u, 500u, 100000u}) {
        const std::string linea(largo, 'x');
        for (bool conFinDeLinea : {true, false}) {
            escribir("TestTexto", "otra\n" + linea + (conFinDeLinea ? "\n" : ""));
            int estado = -1;
            std::string esperado = "leerArchivoTexto\notra\n" + linea + "\n";
            if (conFinDeLinea)
                esperado += "\n";
            EXPECT_EQ(esperado, ejecutar(leerArchivoTexto, estado))
                << largo << (conFinDeLinea ? " con" : " sin") << " fin de linea";
            EXPECT_EQ(0, estado);
        }
    }
}

TEST_F(ArchivosTest, DosLineasLargasSeguidasNoSeMezclan) {
    const std::string a(70, 'a');
    const std::string b(120, 'b');
    escribir("TestTexto", a + "\n" + b + "\n");
    int estado = -1;
    EXPECT_EQ("leerArchivoTexto\n" + a + "\n" + b + "\n\n", ejecutar(leerArchivoTexto, estado));
}

// Una carpeta con el nombre del fichero: quien escribe no puede abrirla y lo
// dice; quien solo lee la abre, no saca nada y termina, como ante un fichero
// vacío.
TEST_F(ArchivosTest, CarpetaEnLugarDelFichero) {
    struct Caso {
        int (*rutina)();
        const char* fichero;
        std::string salida;
        int estado;
    };
    const Caso casos[] = {
        {grabarArchivoTexto, "TestTexto",
         "grabarArchivoTexto\nNo se pudo abrir el archivo TestTexto\n", 4},
        {grabarArchivoBinario, "TestBin",
         "grabarArchivoBinario\nNo se pudo abrir el archivo TestBin\n", 4},
        {grabarArchivoBinarioBloque, "TestBinBloque",
         "grabarArchivoBinarioBloque\nNo se pudo abrir el archivo TestBinBloque\n", 4},
        {accesoDirecto, "TestBinBloque",
         "accesoDirecto\nNo se pudo abrir el archivo TestBinBloque\n", 4},
        {leerArchivoTexto, "TestTexto", "leerArchivoTexto\n\n", 0},
        {leerArchivoBinario, "TestBin", "leerArchivoBinario\nUso de get\n\n", 0},
        {leerArchivoBinarioBloque, "TestBinBloque", "leerArchivoBinarioBloque\nUso de read\n\n", 0},
    };
    for (const Caso& c : casos) {
        fs::create_directory(c.fichero);
        int estado = -1;
        EXPECT_EQ(c.salida, ejecutar(c.rutina, estado, "30\n")) << c.salida;
        EXPECT_EQ(c.estado, estado) << c.salida;
        EXPECT_TRUE(fs::is_directory(c.fichero));
        fs::remove(c.fichero);
    }
}

// Sin TestBinBloque, accesoDirecto no lo crea ni consume la entrada: la
// posición queda para la pausa del programa.
TEST_F(ArchivosTest, AccesoDirectoSinFicheroNoLoCreaNiLeeLaPosicion) {
    cuaderno::EntradaCin cin("30\n");
    cuaderno::CapturaCout captura;
    EXPECT_EQ(4, accesoDirecto());
    EXPECT_EQ("accesoDirecto\nNo se pudo abrir el archivo TestBinBloque\n", captura.texto());
    EXPECT_FALSE(fs::exists("TestBinBloque"));
    int siguiente = 0;
    std::cin >> siguiente;
    EXPECT_EQ(30, siguiente);
}

// También en un fichero mayor que el escrito: llega a cualquier byte y el
// largo no cambia.
TEST_F(ArchivosTest, AccesoDirectoCambiaSoloElByteElegido) {
    const std::pair<std::string, std::vector<int>> casos[] = {
        {bloqueEscrito(), {0, 1, 25, 26, 30, 500, 998, 999}},
        {bloqueEscrito() + bloqueEscrito() + "xyz", {1000, 1999, 2002}},
    };
    for (const auto& [antes, posiciones] : casos) {
        for (int pos : posiciones) {
            escribir("TestBinBloque", antes);
            int estado = -1;
            // El bloque grande es dos bloques seguidos y `xyz`.
            const char letra = pos < 2000 ? static_cast<char>('A' + pos % 1000 % 26) : 'z';
            EXPECT_EQ(pregunta + "Encuentra este valor: " + letra + "\nNuevo valor 9\n",
                      ejecutar(accesoDirecto, estado, std::to_string(pos) + "\n"))
                << pos;
            EXPECT_EQ(0, estado);
            std::string despues = antes;
            despues[static_cast<std::size_t>(pos)] = '9';
            EXPECT_EQ(despues, leer("TestBinBloque")) << pos;
        }
    }
}

// Sin una posición que leer, o con una negativa o desde el fin del fichero en
// adelante, no se escribe nada tras la pregunta y el fichero no cambia.
TEST_F(ArchivosTest, AccesoDirectoSinPosicionValidaNoCambiaNada) {
    const char* entradas[] = {
        "",       "\n",     "x\n",          "+\n",           "-1\n",          "-2147483648\n",
        "1000\n", "1001\n", "2147483647\n", "99999999999\n", "-99999999999\n"};
    for (const char* entrada : entradas) {
        escribir("TestBinBloque", bloqueEscrito());
        int estado = -1;
        EXPECT_EQ(pregunta, ejecutar(accesoDirecto, estado, entrada)) << entrada;
        EXPECT_EQ(0, estado) << entrada;
        EXPECT_EQ(bloqueEscrito(), leer("TestBinBloque")) << entrada;
    }
}

// Lo que se lee de un bloque corto: sus bytes, nada de lo que no se leyó.
TEST_F(ArchivosTest, LeerArchivoBinarioBloqueCortoMuestraSoloLoLeido) {
    for (std::size_t largo : {1u, 99u, 100u, 101u, 999u}) {
        const std::string bytes = bloqueEscrito().substr(0, largo);
        escribir("TestBinBloque", bytes);
        int estado = -1;
        EXPECT_EQ("leerArchivoBinarioBloque\nUso de read\n" + bytes.substr(0, 100) + "\n",
                  ejecutar(leerArchivoBinarioBloque, estado))
            << largo;
        EXPECT_EQ(0, estado);
    }
}

// El cambio queda en el fichero: la ejecución siguiente del programa lo
// encuentra, y la lectura del bloque lo muestra.
TEST_F(ArchivosTest, ElCambioPasaALaEjecucionSiguiente) {
    const std::string ejecutor = CUADERNO_EJECUTOR;
    const std::string programa = CUADERNO_PROGRAMA;
    EXPECT_EQ(0, cuaderno::ejecutarProceso({ejecutor, "grabarArchivoBinarioBloque"}).estado);

    cuaderno::ResultadoProceso primera = cuaderno::ejecutarProceso({programa}, "30\n0\n");
    EXPECT_EQ(pregunta + "Encuentra este valor: E\nNuevo valor 9\n", primera.salida);
    EXPECT_EQ(0, primera.estado);
    cuaderno::ResultadoProceso segunda = cuaderno::ejecutarProceso({programa}, "30\n0\n");
    EXPECT_EQ(pregunta + "Encuentra este valor: 9\nNuevo valor 9\n", segunda.salida);
    EXPECT_EQ(0, segunda.estado);

    cuaderno::ResultadoProceso lectura =
        cuaderno::ejecutarProceso({ejecutor, "leerArchivoBinarioBloque"});
    std::string bloque = bloqueEscrito();
    bloque[30] = '9';
    EXPECT_EQ("leerArchivoBinarioBloque\nUso de read\n" + bloque.substr(0, 100) + "\n",
              lectura.salida);
    EXPECT_EQ(bloque, leer("TestBinBloque"));
}

// Un fichero de solo lectura: quien lo abre para escribir lo dice y devuelve
// 4 sin tocarlo; leerlo sigue funcionando. Como `root` se puede escribir en
// cualquier fichero: entonces el ejecutor se lanza como `nobody`.
TEST_F(ArchivosTest, FicheroDeSoloLectura) {
    std::vector<std::string> delante;
    if (geteuid() == 0) {
        const char* setpriv = "/usr/bin/setpriv";
        if (access(setpriv, X_OK) != 0) {
            GTEST_SKIP() << "como root hace falta setpriv para dejar de serlo";
        }
        delante = {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
        fs::permissions(carpeta_, fs::perms::owner_all | fs::perms::group_exec |
                                      fs::perms::group_read | fs::perms::others_exec |
                                      fs::perms::others_read);
        std::vector<std::string> prueba = delante;
        prueba.push_back(CUADERNO_EJECUTOR);
        if (cuaderno::ejecutarProceso(prueba).estado != 2) {
            GTEST_SKIP() << "nobody no puede ejecutar " << CUADERNO_EJECUTOR;
        }
    }
    struct Caso {
        const char* rutina;
        const char* fichero;
        std::string contenido;
        std::string salida;
        int estado;
    };
    const std::string bloque = bloqueEscrito();
    const Caso casos[] = {
        {"grabarArchivoTexto", "TestTexto", "viejo\n",
         "grabarArchivoTexto\nNo se pudo abrir el archivo TestTexto\n", 4},
        {"grabarArchivoBinario", "TestBin", "viejo",
         "grabarArchivoBinario\nNo se pudo abrir el archivo TestBin\n", 4},
        {"grabarArchivoBinarioBloque", "TestBinBloque", "viejo",
         "grabarArchivoBinarioBloque\nNo se pudo abrir el archivo TestBinBloque\n", 4},
        {"accesoDirecto", "TestBinBloque", bloque,
         "accesoDirecto\nNo se pudo abrir el archivo TestBinBloque\n", 4},
        {"leerArchivoBinarioBloque", "TestBinBloque", bloque,
         "leerArchivoBinarioBloque\nUso de read\n" + bloque.substr(0, 100) + "\n", 0},
        {"leerArchivoTexto", "TestTexto", "viejo\n", "leerArchivoTexto\nviejo\n\n", 0},
        {"leerArchivoBinario", "TestBin", "viejo", "leerArchivoBinario\nUso de get\nviejo\n", 0},
    };
    for (const Caso& c : casos) {
        escribir(c.fichero, c.contenido);
        fs::permissions(c.fichero,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        std::vector<std::string> orden = delante;
        orden.push_back(CUADERNO_EJECUTOR);
        orden.push_back(c.rutina);
        cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden, "30\n");
        EXPECT_EQ(c.salida, r.salida) << c.rutina;
        EXPECT_EQ(c.estado, r.estado) << c.rutina;
        EXPECT_EQ(c.contenido, leer(c.fichero)) << c.rutina;
        fs::remove(c.fichero);
    }
}

// Ficheros mayores de lo que escriben los escritores: los lectores muestran
// lo de siempre (todo TestBin, los 100 primeros bytes del bloque).
TEST_F(ArchivosTest, LectoresDeFicherosGrandes) {
    std::string bin;
    for (int i = 0; i < 100000; ++i)
        bin += static_cast<char>('a' + i % 7);
    escribir("TestBin", bin);
    int estado = -1;
    EXPECT_EQ("leerArchivoBinario\nUso de get\n" + bin + "\n",
              ejecutar(leerArchivoBinario, estado));
    EXPECT_EQ(0, estado);

    const std::string bloque = bloqueEscrito() + bloqueEscrito() + "xyz";
    escribir("TestBinBloque", bloque);
    EXPECT_EQ("leerArchivoBinarioBloque\nUso de read\n" + bloque.substr(0, 100) + "\n",
              ejecutar(leerArchivoBinarioBloque, estado));
    EXPECT_EQ(0, estado);
    EXPECT_EQ(bloque, leer("TestBinBloque"));
}

// Un bloque vacío o corto: el acceso directo cambia un byte que el fichero
// tiene, y ninguno más allá de su fin (el fichero no crece).
TEST_F(ArchivosTest, AccesoDirectoEnUnFicheroVacioOCorto) {
    struct Caso {
        std::string contenido;
        const char* entrada;
        std::string salida;
        std::string queda;
    };
    const Caso casos[] = {
        {"", "0\n", pregunta, ""},
        {"", "5\n", pregunta, ""},
        {"ABCDEFGHIJKL", "5\n", pregunta + "Encuentra este valor: F\nNuevo valor 9\n",
         "ABCDE9GHIJKL"},
        {"ABCDEFGHIJKL", "11\n", pregunta + "Encuentra este valor: L\nNuevo valor 9\n",
         "ABCDEFGHIJK9"},
        {"ABCDEFGHIJKL", "12\n", pregunta, "ABCDEFGHIJKL"},
    };
    for (const Caso& c : casos) {
        escribir("TestBinBloque", c.contenido);
        int estado = -1;
        EXPECT_EQ(c.salida, ejecutar(accesoDirecto, estado, c.entrada)) << c.entrada;
        EXPECT_EQ(0, estado);
        EXPECT_EQ(c.queda, leer("TestBinBloque")) << c.entrada;
    }
}

// Entradas hostiles en la posición: solo un entero que la extracción lea y
// que caiga dentro del fichero cambia un byte, ese y ninguno más.
TEST_F(ArchivosTest, AccesoDirectoAnteEntradasHostiles) {
    struct Caso {
        std::string entrada;
        int pos;  // el byte que cambia, o -1 si ninguno
    };
    const Caso casos[] = {
        {"", -1},
        {"  \t \n\n\x0B\x0C\r\n   \n", -1},
        {"abc xyz\n", -1},
        {std::string(100000, 'x') + "\n", -1},
        {std::string(100000, '7') + "\n", -1},
        {"2147483647\n", -1},
        {"-2147483648\n", -1},
        {"2147483648\n", -1},
        {"99999999999\n", -1},
        {"nan\n", -1},
        {"inf\n", -1},
        {"-1e400\n", -1},
        // El entero acaba en la 'e': 1e400 es la posición 1.
        {"1e400\n", 1},
        {"  +25junk\n", 25},
        {"0007\n", 7},
    };
    for (const Caso& c : casos) {
        escribir("TestBinBloque", bloqueEscrito());
        int estado = -1;
        std::string salida = pregunta;
        std::string queda = bloqueEscrito();
        if (c.pos >= 0) {
            salida += std::string("Encuentra este valor: ") +
                      queda[static_cast<std::size_t>(c.pos)] + "\nNuevo valor 9\n";
            queda[static_cast<std::size_t>(c.pos)] = '9';
        }
        const std::string muestra = c.entrada.substr(0, 20);
        EXPECT_EQ(salida, ejecutar(accesoDirecto, estado, c.entrada)) << muestra;
        EXPECT_EQ(0, estado) << muestra;
        EXPECT_EQ(queda, leer("TestBinBloque")) << muestra;
    }
}

// Bytes cualesquiera, de semilla fija: el fichero conserva su largo y a lo
// sumo un byte cambia, a '9'.
TEST_F(ArchivosTest, AccesoDirectoAnteBytesCualesquiera) {
    const std::string bloque = bloqueEscrito();
    int total = 0;
    for (unsigned semilla = 1; semilla <= 50; ++semilla) {
        std::mt19937 generador(semilla);
        std::string entrada(4096, '\0');
        for (char& b : entrada)
            b = static_cast<char>(generador() & 0xFF);
        // La mitad empieza con cifras: así también hay casos que cambian.
        if (semilla % 2 == 0)
            entrada = std::to_string(semilla * 19) + entrada;
        escribir("TestBinBloque", bloque);
        int estado = -1;
        ejecutar(accesoDirecto, estado, entrada);
        EXPECT_EQ(0, estado) << semilla;
        const std::string queda = leer("TestBinBloque");
        ASSERT_EQ(1000u, queda.size()) << semilla;
        int cambios = 0;
        for (std::size_t i = 0; i < queda.size(); ++i) {
            if (queda[i] != bloque[i]) {
                ++cambios;
                EXPECT_EQ('9', queda[i]) << semilla;
            }
        }
        EXPECT_LE(cambios, 1) << semilla;
        total += cambios;
    }
    EXPECT_LT(0, total);
}

// El programa ante una carpeta en lugar de TestBinBloque: lo dice, espera la
// pausa y termina con 0, sin tocar la carpeta.
TEST_F(ArchivosTest, ProgramaConUnaCarpetaEnLugarDelBloque) {
    fs::create_directory("TestBinBloque");
    cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso({CUADERNO_PROGRAMA}, "30\n7\n");
    EXPECT_EQ("accesoDirecto\nNo se pudo abrir el archivo TestBinBloque\n", r.salida);
    EXPECT_EQ(0, r.estado);
    EXPECT_TRUE(fs::is_directory("TestBinBloque"));
}

}  // namespace
