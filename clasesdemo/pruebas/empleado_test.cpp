// Comportamiento de Empleado que el recorrido fijo del programa no alcanza.
#include "empleado.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "captura.h"

namespace {

// This capture lives only for the call and nests inside the one a test already holds. The copy
// test relies on that: the state line must not turn up in the outer capture.
std::string estado(const Empleado& e) {
    cuaderno::CapturaCout captura;
    e.mostrarEstado();
    return captura.texto();
}

TEST(EmpleadoTest, PredeterminadoNoInformadoYCeros) {
    cuaderno::CapturaCout captura;
    Empleado e;
    // The next check expects the state line alone, so tomar has to empty the capture as well as
    // return its text.
    EXPECT_EQ("Se construye el objeto con el constructor predeterminado\n\n", captura.tomar());
    e.mostrarEstado();
    EXPECT_EQ("Estado: empleado No informado V/hora 0 Hs. trabajadas 0 Liq. pdte. 0\n\n",
              captura.tomar());
}

TEST(EmpleadoTest, ConstructorYDestructorNombranAlEmpleado) {
    // The inner block ends the object's life while the capture is still there to receive the
    // destructor's line.
    cuaderno::CapturaCout captura;
    {
        Empleado e("Ana Prieto", 1, 2.0);
        EXPECT_EQ("Se construye el objeto Empleado de Ana Prieto\n\n", captura.tomar());
    }
    EXPECT_EQ("Se destruye el objeto Empleado de Ana Prieto\n\n", captura.tomar());
}

TEST(EmpleadoTest, LasHorasSeAcumulanYLaLiquidacionLasSigue) {
    cuaderno::CapturaCout captura;
    Empleado e("Ana Prieto", 3, 2.5);
    e.agregarHoras(4);
    // A negative argument is added like any other: 3 + 4 - 2 leaves 5 hours, and 5 * 2.5 gives
    // 12.5.
    e.agregarHoras(-2);
    EXPECT_EQ(
        "Se construye el objeto Empleado de Ana Prieto\n\n"
        "Se actualizan las horas trabajadas de Ana Prieto\n\n"
        "Se actualizan las horas trabajadas de Ana Prieto\n\n",
        captura.tomar());
    EXPECT_EQ("Estado: empleado Ana Prieto V/hora 2.5 Hs. trabajadas 5 Liq. pdte. 12.5\n\n",
              estado(e));
}

TEST(EmpleadoTest, ActualizarValorHoraRecalculaLaLiquidacion) {
    cuaderno::CapturaCout captura;
    Empleado e("Ana Prieto", 9, 1.0);
    // Drops the constructor's line so that the next check sees only the update.
    captura.tomar();
    e.actualizarValorHora(11.85);
    EXPECT_EQ("Se actualiza el valor hora de Ana Prieto\n\n", captura.tomar());
    // 9 * 11.85 es 106.64999999999999 en double; seis cifras dan 106.65.
    EXPECT_EQ("Estado: empleado Ana Prieto V/hora 11.85 Hs. trabajadas 9 Liq. pdte. 106.65\n\n",
              estado(e));
}

// Nothing is clamped or rejected: -4 hours at 2.5 give a pending amount of -10.
TEST(EmpleadoTest, ValoresNegativosSeGuardanSinCambios) {
    cuaderno::CapturaCout captura;
    Empleado e("Ana Prieto", -4, 2.5);
    EXPECT_EQ("Estado: empleado Ana Prieto V/hora 2.5 Hs. trabajadas -4 Liq. pdte. -10\n\n",
              estado(e));
}

// Addresses are compared, not contents: a and c have the same rate, so only identity shows which
// operand came back, and that it is not a copy.
TEST(EmpleadoTest, MayorDevuelveElDeMayorValorYElArgumentoSiEmpatan) {
    cuaderno::CapturaCout captura;
    Empleado a("A", 1, 21.0);
    Empleado b("B", 1, 11.6);
    Empleado c("C", 1, 21.0);
    Empleado d("D", 1, 11.85);
    Empleado e("E", 1, 12.5);
    EXPECT_EQ(&a, &a.mayor(b));  // el otro vale menos: *this
    EXPECT_EQ(&a, &b.mayor(a));  // el otro vale más: el otro
    EXPECT_EQ(&c, &a.mayor(c));  // empate: el otro
    // The same tie from the other side: now a is the argument, so a is returned.
    EXPECT_EQ(&a, &c.mayor(a));
    EXPECT_EQ(&e, &d.mayor(e));
    EXPECT_EQ(&a, &a.mayor(a));
}

TEST(EmpleadoTest, LaCopiaNoEscribeAlNacerPeroSiAlMorir) {
    cuaderno::CapturaCout captura;
    Empleado original("Ana Prieto", 2, 3.0);
    captura.tomar();
    {
        // Despite the equals sign this runs the implicit copy constructor, not the assignment.
        Empleado copia = original;
        EXPECT_EQ("", captura.texto());
        copia.agregarHoras(1);
        captura.tomar();
        // The copy now has 3 hours, yet the original still shows 2 and 6: the fields, including
        // the name array, are not shared.
        EXPECT_EQ("Estado: empleado Ana Prieto V/hora 3 Hs. trabajadas 2 Liq. pdte. 6\n\n",
                  estado(original));
    }
    // Only the copy has died here; the original lives until the test ends, so a single line is
    // expected.
    EXPECT_EQ("Se destruye el objeto Empleado de Ana Prieto\n\n", captura.tomar());
}

// Un nombre que no cabe se corta en 39 caracteres: nunca se escribe fuera.
TEST(EmpleadoTest, NombreLargoSeCortaEn39Caracteres) {
    struct Caso {
        std::size_t largo;
        std::size_t guardado;
    };
    // The cases surround the limit: 39 characters plus the null fill the 40 bytes exactly, and 40
    // is the first length to be cut.
    const Caso casos[] = {{38, 38}, {39, 39}, {40, 39}, {45, 39}, {200, 39}};
    for (const Caso& c : casos) {
        const std::string nombre(c.largo, 'n');
        const std::string guardado(c.guardado, 'n');
        cuaderno::CapturaCout captura;
        {
            Empleado e(nombre.c_str(), 1, 1.0);
            EXPECT_EQ("Se construye el objeto Empleado de " + guardado + "\n\n", captura.tomar())
                << c.largo;
        }
        EXPECT_EQ("Se destruye el objeto Empleado de " + guardado + "\n\n", captura.tomar())
            << c.largo;
    }
}

TEST(CopiarNombreTest, RespetaTamanoCuentaYTerminador) {
    struct Caso {
        const char* origen;
        std::size_t tamano;
        std::size_t cuenta;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Blasa Varoli", 40, 40, "Blasa Varoli"},
        {"", 40, 40, ""},
        {"abcdef", 4, 40, "abc"},  // capacidad 4: tres caracteres y el nulo
        {"abcdef", 40, 2, "ab"},   // la cuenta manda si es menor
        {"abc", 1, 40, ""},
    };
    for (const Caso& c : casos) {
        // One byte more than the largest capacity tested, so even the cases with capacity 40 leave
        // a byte to check after the end.
        char destino[41];
        // The filler appears in none of the sources, so any byte changed beyond the capacity shows
        // up in the loop below.
        std::memset(destino, '#', sizeof destino);
        copiarNombre(destino, c.tamano, c.origen, c.cuenta);
        EXPECT_STREQ(c.esperado, destino) << c.origen << " " << c.tamano << " " << c.cuenta;
        for (std::size_t i = c.tamano; i < sizeof destino; ++i) {
            EXPECT_EQ('#', destino[i]) << "escrito fuera, en " << i;
        }
    }
}

TEST(CopiarNombreTest, TamanoCeroNoEscribeNada) {
    char destino = '#';
    // Without the early return the limit would be 3, and the copy would run past this single char.
    copiarNombre(&destino, 0, "abc", 3);
    EXPECT_EQ('#', destino);
}

}  // namespace
