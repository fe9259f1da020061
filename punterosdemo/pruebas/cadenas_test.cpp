// Lecturas de texto del capítulo 3 con entradas que el recorrido fijo del
// programa no alcanza: palabras y líneas demasiado largas, blancos, números
// que no lo son y el fin de la entrada.
#include "cadenas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "captura.h"
#include "proceso.h"

namespace {

// Salida de la rutina con la entrada dada, y si std::cin acabó en fallo.
struct Ejecucion {
    std::string salida;
    bool fallo;
};

Ejecucion ejecutar(void (*rutina)(), const std::string& entrada) {
    cuaderno::EntradaCin e(entrada);
    cuaderno::CapturaCout captura;
    rutina();
    return {captura.texto(), std::cin.fail()};
}

// 29 caracteres: lo que cabe en una matriz de 30.
const std::string p29 =
    "Abcdefghij"
    "Klmnopqrst"
    "Uvwxyz012";
// 28 caracteres, con blancos: lo que guarda getline con límite 29.
const std::string l28 = "Fernandez de la Vega Salinas";
// 19 caracteres: lo que guarda getline con límite 20.
const std::string t19 = "Diecinueve letras!!";

TEST(CadenasTest, LongitudesDeLosTextosDePrueba) {
    ASSERT_EQ(29u, p29.size());
    ASSERT_EQ(28u, l28.size());
    ASSERT_EQ(19u, t19.size());
}

const std::string avisosDatos =
    "Introducir Apellidos: \nIntroducir Nombres: \nIntroducir Ciudad: \n"
    "Datos introducidos: \n";

struct CasoDatos {
    const char* caso;
    std::string entrada;
    std::string datos;  // la línea de datos, sin su salto de línea
    bool fallo;         // std::cin queda en estado de fallo
};

// Cada caso: la salida es avisos, la línea de datos y fin; y el estado de
// fallo de std::cin al acabar.
void comprobar(void (*rutina)(), std::span<const CasoDatos> casos, const std::string& avisos,
               const std::string& fin) {
    for (const CasoDatos& c : casos) {
        Ejecucion r = ejecutar(rutina, c.entrada);
        EXPECT_EQ(avisos + c.datos + fin, r.salida) << c.caso;
        EXPECT_EQ(c.fallo, r.fallo) << c.caso;
    }
}

TEST(CadenasTest, LeePalabrasTomaUnaPalabraPorCampo) {
    const CasoDatos casos[] = {
        {"una palabra cada una", "Garcia\nAna\nMadrid\n", "Garcia, Ana : Ciudad: Madrid", false},
        {"apellido compuesto se reparte", "Garcia Lopez\nAna\nMadrid\n",
         "Garcia, Lopez : Ciudad: Ana", false},
        {"blancos y lineas vacias se saltan", " \t Garcia\n\n  Ana   Madrid",
         "Garcia, Ana : Ciudad: Madrid", false},
        {"29 caracteres caben", p29 + "\nAna\nMadrid\n", p29 + ", Ana : Ciudad: Madrid", false},
        {"lo que pasa de 29 es la palabra siguiente", p29 + "XYZ Ana Madrid\n",
         p29 + ", XYZ : Ciudad: Ana", false},
        {"una palabra llena los tres campos", p29 + p29 + "fin\n",
         p29 + ", " + p29 + " : Ciudad: fin", false},
        {"letras Latin-1",
         "Pe\xF1"
         "a Nu\xF1"
         "ez Le\xF3"
         "n\n",
         "Pe\xF1"
         "a, Nu\xF1"
         "ez : Ciudad: Le\xF3"
         "n",
         false},
        {"una palabra de 100000 caracteres: 29 en cada campo", std::string(100000, 'x'),
         std::string(29, 'x') + ", " + std::string(29, 'x') + " : Ciudad: " + std::string(29, 'x'),
         false},
        {"la entrada se acaba tras una palabra", "Garcia\n", "Garcia,  : Ciudad: ", true},
        {"fin de la entrada", "", ",  : Ciudad: ", true},
    };
    comprobar(ej03leePalabras, casos, avisosDatos, "\n\n");
}

TEST(CadenasTest, LeeLineasConservaBlancosYFallaConLineasLargas) {
    const CasoDatos casos[] = {
        {"nombres compuestos", "Garcia Lopez\nAna Maria\nSan Sebastian\n",
         "Garcia Lopez, Ana Maria : Ciudad: San Sebastian", false},
        {"blancos al principio y al final", "  de la Fuente \nAna\nLugo\n",
         "  de la Fuente , Ana : Ciudad: Lugo", false},
        {"linea vacia", "\nAna\nLugo\n", ", Ana : Ciudad: Lugo", false},
        {"28 caracteres caben", l28 + "\nAna\nLugo\n", l28 + ", Ana : Ciudad: Lugo", false},
        {"29 caracteres: falla y lo siguiente queda vacio", l28 + "Z\nAna\nLugo\n",
         l28 + ",  : Ciudad: ", true},
        {"linea larga en el segundo campo", "Garcia\n" + l28 + "ZZZ\nLugo\n",
         "Garcia, " + l28 + " : Ciudad: ", true},
        {"ultima linea sin final", "Garcia\nAna\nLugo", "Garcia, Ana : Ciudad: Lugo", false},
        {"una linea de 100000 caracteres", std::string(100000, 'x') + "\nAna\nLugo\n",
         std::string(28, 'x') + ",  : Ciudad: ", true},
        {"fin de la entrada", "", ",  : Ciudad: ", true},
    };
    comprobar(ej03leeLineas, casos, avisosDatos, "\n\n");
}

TEST(CadenasTest, CifraTextoDescartaUnCaracterTrasElNumero) {
    const CasoDatos casos[] = {
        {"blanco y texto en la misma linea", "12 abc\n", "cifra : 12 texto: abc", false},
        {"texto en la linea siguiente", "12\nabc\n", "cifra : 12 texto: abc", false},
        {"un blanco antes del final de linea", "12 \nabc\n", "cifra : 12 texto: ", false},
        {"negativo y texto con blancos", "-7\nhola mundo\n", "cifra : -7 texto: hola mundo", false},
        {"19 caracteres caben", "5\n" + t19 + "\n", "cifra : 5 texto: " + t19, false},
        {"20 caracteres: se guardan 19 y falla", "5\n" + t19 + "X\n", "cifra : 5 texto: " + t19,
         true},
        {"no es un numero", "abc\nhola\n", "cifra : 0 texto: ", true},
        {"no cabe en un int de 32 bits", "99999999999\nabc\n", "cifra : 2147483647 texto: ", true},
        {"el mayor int", "2147483647\nabc\n", "cifra : 2147483647 texto: abc", false},
        {"el menor int", "-2147483648\nabc\n", "cifra : -2147483648 texto: abc", false},
        {"uno mas que el mayor", "2147483648\nabc\n", "cifra : 2147483647 texto: ", true},
        {"uno menos que el menor", "-2147483649\nabc\n", "cifra : -2147483648 texto: ", true},
        // El entero acaba en la 'e', que es el carácter descartado.
        {"un real con exponente", "1e400\n", "cifra : 1 texto: 400", false},
        {"solo blancos", "  \n\t\n", "cifra : 0 texto: ", true},
        {"la entrada se acaba tras el numero", "12", "cifra : 12 texto: ", true},
        {"fin de la entrada", "", "cifra : 0 texto: ", true},
    };
    comprobar(ej03cifraTexto, casos, "Introducir una cifra : \nIntroducir un texto: \n", "\n");
}

// leerLineaConsola sobre un fichero: lo guardado, y el primer carácter que
// queda para la lectura siguiente.
TEST(CadenasTest, LeerLineaConsolaGuardaLoQueCabeYDescartaElResto) {
    std::string d80;
    for (int i = 0; i < 8; ++i)
        d80 += "0123456789";
    struct Caso {
        const char* caso;
        std::string entrada;
        std::size_t capacidad;
        std::string guardado;
        int siguiente;
    };
    const Caso casos[] = {
        {"linea corta", "hola mundo\nresto", 81, "hola mundo", 'r'},
        {"conserva los blancos", "  dos  blancos \nX", 81, "  dos  blancos ", 'X'},
        {"linea vacia", "\nX", 81, "", 'X'},
        {"ultima linea sin final", "sin final", 81, "sin final", EOF},
        {"fin de la entrada", "", 81, "", EOF},
        {"80 caracteres caben", d80 + "\nX", 81, d80, 'X'},
        {"el caracter 81 se descarta", d80 + "9\nX", 81, d80, 'X'},
        {"linea de 160 caracteres", d80 + d80 + "\nX", 81, d80, 'X'},
        {"letras Latin-1",
         "Espa\xF1"
         "a\nX",
         81,
         "Espa\xF1"
         "a",
         'X'},
        {"capacidad 1: solo el nulo", "abc\nX", 1, "", 'X'},
        {"capacidad 0: nada", "abc\nX", 0, "", 'X'},
    };
    for (const Caso& c : casos) {
        std::FILE* f = cuaderno::abrirFicheroTemporal();
        ASSERT_NE(nullptr, f);
        std::fwrite(c.entrada.data(), 1, c.entrada.size(), f);
        std::rewind(f);
        // Lo que hay tras la capacidad debe seguir intacto.
        char destino[200];
        std::memset(destino, '#', sizeof destino);
        std::size_t n = leerLineaConsola(destino, c.capacidad, f);
        EXPECT_EQ(c.guardado.size(), n) << c.caso;
        if (c.capacidad > 0) {
            EXPECT_EQ(c.guardado, std::string(destino)) << c.caso;
        }
        for (std::size_t i = c.capacidad; i < sizeof destino; ++i) {
            ASSERT_EQ('#', destino[i]) << c.caso << ", byte " << i;
        }
        EXPECT_EQ(c.siguiente, std::getc(f)) << c.caso;
        std::fclose(f);
    }
}

// ej03cadenaConsola lee con la entrada de C, que no vacía la salida: el aviso
// debe llegar a una tubería antes de que el programa espere la línea.
const std::string aviso = "Introducir una cadena: \n";

// Ejecuta la orden con la salida en una tubería y la entrada en otra, que
// solo recibe la línea cuando el aviso ya ha llegado.
void comprobarAvisoAntesDeLeer(const std::vector<std::string>& argumentos) {
    cuaderno::Orden orden;
    orden.argumentos = argumentos;
    orden.entrada = "hola tubo\n";
    orden.limiteSegundos = 5;
    // Nadie ha escrito aún en su entrada: el aviso solo puede llegar si el
    // programa vacía la salida antes de leer.
    std::string antesDeLaLinea;
    orden.entregarEntradaCuando = [&antesDeLaLinea](const std::string& salida) {
        antesDeLaLinea = salida;
        return salida.find(aviso) != std::string::npos;
    };
    const cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
    EXPECT_TRUE(r.entradaEntregada)
        << argumentos[0] << ": antes de darle la entrada, la salida era: " << antesDeLaLinea;
    EXPECT_EQ(aviso, antesDeLaLinea);
    EXPECT_EQ(0, r.estado) << argumentos[0];
    EXPECT_EQ(0u, r.salida.find(aviso + "hola tubo\ndirt ")) << r.salida;
}

TEST(ConsolaTest, ElAvisoLlegaAlTuboAntesDeLeer) {
    comprobarAvisoAntesDeLeer({CUADERNO_PROGRAMA});
    comprobarAvisoAntesDeLeer({CUADERNO_EJECUTOR, "ej03cadenaConsola"});
}

}  // namespace
