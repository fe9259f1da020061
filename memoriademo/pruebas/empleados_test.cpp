// Comportamiento de las tres versiones del empleado que los casos fijos del
// programa no alcanzan: otros nombres, copias, asignaciones y cuentas.
#include "empleados.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

#include "captura.h"
#include "direcciones.h"

namespace {

using pruebas::comoEntero;
using pruebas::direccion;
using pruebas::valores;

// Runs mostrarDatos under its own CapturaCout and returns the text. The tests call it while an
// outer capture is open and expect none of this text in the outer one, so captures must nest and
// the inner one must hand the stream back when it is destroyed.
template <class T>
std::string datos(const T& e) {
    cuaderno::CapturaCout captura;
    e.mostrarDatos();
    return captura.texto();
}

// Lo que sigue a "- apuntado por ptr nombre ": el búfer del nombre.
template <class T>
std::string buffer(const T& e) {
    // at(0) throws std::out_of_range if the label is missing, so a changed label fails the test
    // instead of reading past an empty vector.
    return valores(datos(e), "- apuntado por ptr nombre ").at(0);
}

// Expected announcement of a new or assigned object. pieza carries its own trailing space, and
// cuenta is the count once the operation is over, hence antes + 1 after a construction but the
// unchanged count after an assignment.
std::string creado(const char* pieza, int cuenta, const char* clase) {
    return std::string(pieza) + ", hay " + std::to_string(cuenta) + " ejemplares del objeto " +
           clase + "\n\n";
}

// Expected destructor text for versions B and C: the count is already lowered when it is printed,
// and the line about freeing the name comes after it.
std::string destruidoDinamico(const char* clase, const std::string& nombre, int cuenta) {
    return std::string("Se destruye el objeto ") + clase + " de " + nombre + ", quedan " +
           std::to_string(cuenta) + " ejemplares del objeto " + clase +
           "\n\nY se libera la memoria del campo nombre\n\n";
}

// Lo que no cabe se corta en `tamano` - 1 caracteres: nunca se escribe fuera.
TEST(CopiarCadenaTest, CortaLoQueNoCabeYNuncaEscribeFuera) {
    const std::string de29(29, 'x');
    const std::string de30(30, 'x');
    struct Caso {
        std::string origen;
        std::size_t tamano;
        std::string esperado;
    };
    // tamano includes the terminator, so at most tamano - 1 characters survive: "abcd" in 4 gives
    // "abc", and a size of 1 leaves room for the terminator alone.
    const Caso casos[] = {
        {"c1 Blas Ferno", 30, "c1 Blas Ferno"},
        {de29, 30, de29},  // 29 caracteres y el terminador: justo
        {de30, 30, de29},  // uno de más: se corta en 29
        {"abcd", 4, "abc"},
        {"abc", 4, "abc"},
        {"", 1, ""},
        {"a", 1, ""},
    };
    for (const Caso& c : casos) {
        // Larger than the biggest tamano in the table (30), so at least ten marked bytes lie
        // beyond the permitted area and a write past it shows up without leaving the array.
        char destino[40];
        std::memset(destino, '#', sizeof destino);
        copiarCadena(destino, c.tamano, c.origen.c_str());
        EXPECT_STREQ(c.esperado.c_str(), destino) << c.origen << " en " << c.tamano;
        // Starts at tamano, not at the end of the string: bytes between the terminator and the
        // limit are free to change, so padding there is accepted.
        for (std::size_t i = c.tamano; i < sizeof destino; ++i) {
            EXPECT_EQ('#', destino[i]) << c.origen << ": escrito fuera, en " << i;
        }
    }
}

// With size zero there is no room even for the terminator, so the single marked byte must survive.
TEST(CopiarCadenaTest, TamanoCeroNoEscribeNada) {
    char destino = '#';
    copiarCadena(&destino, 0, "abc");
    EXPECT_EQ('#', destino);
}

// Versión A ------------------------------------------------------------------

TEST(EmpleadoTest, Constructor1NoInformadoYDestruccionConSuDireccion) {
    // Declared before the object so that it outlives it and also receives the destructor's
    // message. The address is kept in este for the same reason: it is compared after the object is
    // gone.
    cuaderno::CapturaCout captura;
    const int antes = Empleado::instanciasContadas();
    std::string este;
    {
        Empleado e;
        este = direccion(&e);
        EXPECT_EQ(creado("Se genera instancia con el constructor 1 ", antes + 1, "Empleado"),
                  captura.tomar());
        // 32 is the length of the first line: 19 characters of label, 12 of name and the newline.
        EXPECT_EQ("Datos: empleado    No informado\n", datos(e).substr(0, 32));
    }
    EXPECT_EQ("Se destruye el objeto Empleado de No informado\n- puntero this  " + este +
                  ", ahora quedan " + std::to_string(antes) + " ejemplares \n\n",
              captura.tomar());
    EXPECT_EQ(antes, Empleado::instanciasContadas());
}

TEST(EmpleadoTest, MostrarDatosSenalaElObjetoYSuMatrizInterior) {
    cuaderno::CapturaCout captura;
    Empleado e("Ana Prieto", 3);
    const std::string texto = datos(e);
    ASSERT_EQ(1u, valores(texto, "- ptr a nombre     ").size());
    EXPECT_EQ("Datos: empleado    Ana Prieto\n- ptr this         " + direccion(&e) + "\n",
              texto.substr(0, texto.find("- ptr a nombre")));
    // The block must end with a blank line, which separates it from the next one in the output.
    EXPECT_EQ("\n\n", texto.substr(texto.size() - 2));

    // La matriz está dentro del objeto, después de las horas (32 bits).
    const std::uintptr_t objeto = reinterpret_cast<std::uintptr_t>(&e);
    // Both bounds matter: the array starts after the 32-bit hours and its last byte still falls
    // inside the object, so the name is stored in place and not behind a pointer.
    const std::uintptr_t matriz = comoEntero(valores(texto, "- ptr a nombre     ")[0]);
    EXPECT_GE(matriz, objeto + sizeof(std::int32_t));
    EXPECT_LE(matriz + tamanoNombre, objeto + sizeof(Empleado));
}

TEST(EmpleadoTest, NombreDe30CaracteresOMasSeCortaEn29) {
    struct Caso {
        std::string nombre;
        std::string guardado;
    };
    // 29 characters fit exactly with the terminator; 30 loses one, and 200 shows that the cut
    // doesn't depend on how far the name overshoots.
    const Caso casos[] = {
        {std::string(29, 'n'), std::string(29, 'n')},
        {std::string(30, 'n'), std::string(29, 'n')},
        {std::string(200, 'n'), std::string(29, 'n')},
    };
    cuaderno::CapturaCout captura;
    for (const Caso& c : casos) {
        Empleado e(c.nombre.c_str(), 1);
        EXPECT_EQ(c.guardado, valores(datos(e), "Datos: empleado    ").at(0))
            << c.nombre.size() << " caracteres";
    }
}

TEST(EmpleadoTest, CopiaDeOficioNoEscribeNiCuentaPeroRestaAlMorir) {
    cuaderno::CapturaCout captura;
    Empleado original("Ana Prieto", 3);
    // Taken with original alive, so it already includes it. The implicit copy adds nothing but its
    // destructor subtracts one: if antes is 1, the count ends at 0 while original still exists.
    const int antes = Empleado::instanciasContadas();
    captura.tomar();
    std::string copiaEste;
    {
        // This is initialization, not assignment: it calls the implicit copy constructor, which
        // prints nothing, so the capture emptied just before must still be empty.
        Empleado copia = original;
        copiaEste = direccion(&copia);
        EXPECT_EQ("", captura.texto());
        EXPECT_EQ(antes, Empleado::instanciasContadas());
        // La copia lleva su propia matriz con el nombre, no la del original.
        const std::string deCopia = datos(copia);
        EXPECT_EQ("Ana Prieto", valores(deCopia, "Datos: empleado    ").at(0));
        EXPECT_NE(valores(datos(original), "- ptr a nombre     ").at(0),
                  valores(deCopia, "- ptr a nombre     ").at(0));
    }
    EXPECT_EQ("Se destruye el objeto Empleado de Ana Prieto\n- puntero this  " + copiaEste +
                  ", ahora quedan " + std::to_string(antes - 1) + " ejemplares \n\n",
              captura.tomar());
    EXPECT_EQ(antes - 1, Empleado::instanciasContadas());
}

TEST(EmpleadoTest, AsignacionDeOficioCopiaElNombreSinMoverElObjeto) {
    cuaderno::CapturaCout captura;
    // destino lives outside the block and origen inside, so the last check reads the name after
    // the source has been destroyed.
    Empleado destino("Eva", 1);
    {
        Empleado origen("c2 Fausto Ortuzo", 8);
        const std::string antesDe = datos(destino);
        const int cuenta = Empleado::instanciasContadas();
        captura.tomar();
        destino = origen;
        EXPECT_EQ("", captura.texto());
        EXPECT_EQ(cuenta, Empleado::instanciasContadas());
        const std::string despues = datos(destino);
        // Assignment overwrites the contents of existing storage, so neither the object nor its
        // inner array may change address.
        for (const char* rotulo : {"- ptr this         ", "- ptr a nombre     "}) {
            EXPECT_EQ(valores(antesDe, rotulo).at(0), valores(despues, rotulo).at(0)) << rotulo;
        }
    }
    // 36 covers the whole first line: 19 of label, 16 of name and the newline.
    EXPECT_EQ("Datos: empleado    c2 Fausto Ortuzo\n", datos(destino).substr(0, 36));
}

// La versión B conserva la copia implícita contra la que advierte el capítulo:
// copiarla es posible, aunque el programa nunca lo hace.
static_assert(std::is_copy_constructible_v<Empleado1> && std::is_copy_assignable_v<Empleado1>);

// Versiones B y C ------------------------------------------------------------

// El constructor 1 de B y C guarda 18 caracteres Latin-1 ("\xF3" es un byte).
template <class T>
void compruebaConstructor1(const char* clase) {
    // Shared by B and C, which differ here in the class name printed. The inner block forces the
    // destructor to run before the last two checks, where the count must be back at antes.
    cuaderno::CapturaCout captura;
    const int antes = T::instanciasContadas();
    {
        T e;
        EXPECT_EQ(creado("Se genera instancia con el constructor 1 ", antes + 1, clase),
                  captura.tomar());
        // The hexadecimal escape stops at F3 because the following n is not a hexadecimal digit,
        // so the literal needs no splitting.
        EXPECT_EQ("No hay informaci\xF3n", valores(datos(e), "Datos: empleado           ").at(0));
    }
    EXPECT_EQ(destruidoDinamico(clase, "No hay informaci\xF3n", antes), captura.tomar());
    EXPECT_EQ(antes, T::instanciasContadas());
}

TEST(Empleado1Test, Constructor1NoHayInformacionYDestruccion) {
    compruebaConstructor1<Empleado1>("Empleado1");
}

TEST(Empleado2Test, Constructor1NoHayInformacionYDestruccion) {
    compruebaConstructor1<Empleado2>("Empleado2");
}

// Checks the layout common to B and C: the pointer member lies inside the object, while the
// characters it points to lie outside.
template <class T>
void compruebaMostrarDatosDinamico() {
    cuaderno::CapturaCout captura;
    T e("Ana Prieto", 3);
    const std::string texto = datos(e);
    EXPECT_EQ(
        "Datos: empleado           Ana Prieto\n- ptr this                " + direccion(&e) + "\n",
        texto.substr(0, texto.find("- ptr a nombre")));
    EXPECT_EQ("\n\n", texto.substr(texto.size() - 2));
    // El miembro nombre está en el objeto; el búfer al que apunta, fuera.
    const std::uintptr_t objeto = reinterpret_cast<std::uintptr_t>(&e);
    const std::uintptr_t miembro = comoEntero(valores(texto, "- ptr a nombre            ").at(0));
    const std::uintptr_t apuntado = comoEntero(valores(texto, "- apuntado por ptr nombre ").at(0));
    // The pointer comes after at least two 32-bit fields, and all its bytes must end within the
    // object.
    EXPECT_GE(miembro, objeto + 2 * sizeof(std::int32_t));
    EXPECT_LE(miembro + sizeof(char*), objeto + sizeof(T));
    // 11 is "Ana Prieto" plus its terminator. The buffer must end before the object starts or
    // begin after it ends. Integers are compared because ordering pointers to unrelated storage
    // has no guaranteed result.
    EXPECT_TRUE(apuntado + 11 <= objeto || apuntado >= objeto + sizeof(T));
    ASSERT_EQ(1u, valores(texto, "- ptr a instancias        ").size());
}

TEST(Empleado1Test, MostrarDatosSenalaObjetoMiembroYBuffer) {
    compruebaMostrarDatosDinamico<Empleado1>();
}

TEST(Empleado2Test, MostrarDatosSenalaObjetoMiembroYBuffer) {
    compruebaMostrarDatosDinamico<Empleado2>();
}

TEST(EmpleadosTest, CadaClaseMuestraUnSoloContadorPropio) {
    cuaderno::CapturaCout captura;
    // Two live objects per class: equal counter addresses within a class show a shared counter,
    // and different ones between classes show that each class has its own.
    const Empleado a1("a1", 1), a2("a2", 2);
    const Empleado1 b1("b1", 1), b2("b2", 2);
    const Empleado2 c1("c1", 1), c2("c2", 2);
    // Version A pads this label with fewer spaces. It is a prefix of the other label, so using it
    // on B or C would match but leave leading spaces in the value and spoil the comparison.
    const std::string rotuloA = "- ptr a instancias ";
    const std::string rotuloBC = "- ptr a instancias        ";
    const std::string a = valores(datos(a1), rotuloA).at(0);
    const std::string b = valores(datos(b1), rotuloBC).at(0);
    const std::string c = valores(datos(c1), rotuloBC).at(0);
    EXPECT_EQ(a, valores(datos(a2), rotuloA).at(0));
    EXPECT_EQ(b, valores(datos(b2), rotuloBC).at(0));
    EXPECT_EQ(c, valores(datos(c2), rotuloBC).at(0));
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(b, c);
}

TEST(EmpleadosTest, NombresLargosCabenEnterosEnLasVersionesDinamicas) {
    // Far above the 29 characters that version A keeps, so a fixed-size array in B or C would show
    // up as a cut name.
    const std::string largo(500, 'n');
    cuaderno::CapturaCout captura;
    const Empleado1 b(largo.c_str(), 1);
    const Empleado2 c(largo.c_str(), 1);
    EXPECT_EQ(largo, valores(datos(b), "Datos: empleado           ").at(0));
    EXPECT_EQ(largo, valores(datos(c), "Datos: empleado           ").at(0));
}

TEST(EmpleadosTest, AgregarHorasLoAnunciaConElNombre) {
    cuaderno::CapturaCout captura;
    Empleado a("Ana", 1);
    Empleado1 b("Blas", 1);
    Empleado2 c("Eva", 1);
    captura.tomar();
    // A ends its message with one newline, B and C with two. The negative amount is announced just
    // like a positive one.
    a.agregarHoras(5);
    b.agregarHoras(5);
    c.agregarHoras(-2);
    EXPECT_EQ(
        "Se actualizan las horas trabajadas de Ana\n"
        "Se actualizan las horas trabajadas de Blas\n\n"
        "Se actualizan las horas trabajadas de Eva\n\n",
        captura.tomar());
}

TEST(Empleado2Test, CopiaSeCuentaYTieneBufferPropio) {
    cuaderno::CapturaCout captura;
    // The optional lets the test destroy the original at a chosen moment, while the copy is still
    // alive; a plain local would outlive it.
    std::optional<Empleado2> original;
    original.emplace("c3 Anibal Becerla", 40);
    const int antes = Empleado2::instanciasContadas();
    captura.tomar();
    Empleado2 copia = *original;
    EXPECT_EQ(creado("Se genera instancia con el constructor copia ", antes + 1, "Empleado2"),
              captura.tomar());
    EXPECT_EQ(antes + 1, Empleado2::instanciasContadas());
    // Both objects are alive here, so different addresses prove separate buffers. After a
    // destruction the allocator could reuse an address and the comparison would mean nothing.
    EXPECT_NE(buffer(*original), buffer(copia));

    // Muerto el original, la copia conserva su nombre (AddressSanitizer vigila).
    original.reset();
    EXPECT_EQ(destruidoDinamico("Empleado2", "c3 Anibal Becerla", antes), captura.tomar());
    EXPECT_EQ("c3 Anibal Becerla", valores(datos(copia), "Datos: empleado           ").at(0));
}

TEST(Empleado2Test, AsignacionCambiaElBufferNoLaCuentaNiElObjeto) {
    struct Caso {
        const char* destino;
        const char* origen;
    };
    // The first pair goes from 14 to 16 characters, so the old buffer is too small for the new
    // name; the empty names test a buffer that holds just the terminator.
    const Caso casos[] = {
        {"c4 Eva Almiral", "c2 Fausto Ortuzo"},  // de un nombre más largo
        {"c2 Fausto Ortuzo", "Eva"},             // de uno más corto
        {"Ana", "Blas"},
        {"", "Ana"},
        {"Ana", ""},
    };
    cuaderno::CapturaCout captura;
    for (const Caso& c : casos) {
        Empleado2 destino(c.destino, 1);
        std::optional<Empleado2> origen;
        origen.emplace(c.origen, 2);
        const std::string antesDe = datos(destino);
        const int cuenta = Empleado2::instanciasContadas();
        // Drops the two constructor messages and, from the second round on, the destruction of the
        // previous destino, leaving the assignment's text alone.
        captura.tomar();

        Empleado2& devuelto = (destino = *origen);
        EXPECT_EQ(&destino, &devuelto);
        EXPECT_EQ(creado("Se asigna un objeto a otro existente ", cuenta, "Empleado2"),
                  captura.tomar())
            << c.origen;
        EXPECT_EQ(cuenta, Empleado2::instanciasContadas());
        const std::string despues = datos(destino);
        EXPECT_EQ(c.origen, valores(despues, "Datos: empleado           ").at(0));
        // The shortened label leaves the padding in the value, but it does so on both sides, so
        // equality still means the same address.
        EXPECT_EQ(valores(antesDe, "- ptr this ").at(0), valores(despues, "- ptr this ").at(0));
        EXPECT_NE(buffer(*origen), buffer(destino)) << c.origen;

        origen.reset();
        // Compares the whole block, addresses included: with the source destroyed, destino must
        // keep its name, its buffer and its place.
        EXPECT_EQ(despues, datos(destino)) << c.origen;
        captura.tomar();
    }
}

TEST(Empleado2Test, AutoasignacionNoEscribeNiCambiaNada) {
    cuaderno::CapturaCout captura;
    Empleado2 e("c2 Fausto Ortuzo", 8);
    const std::string antes = datos(e);
    const int cuenta = Empleado2::instanciasContadas();
    captura.tomar();
    // Por una referencia, como sucede en la práctica (a[i] = a[j]).
    const Empleado2& mismo = e;
    Empleado2& devuelto = (e = mismo);
    EXPECT_EQ(&e, &devuelto);
    // Unlike an ordinary assignment, which is announced, assigning an object to itself must print
    // nothing.
    EXPECT_EQ("", captura.texto());
    EXPECT_EQ(cuenta, Empleado2::instanciasContadas());
    // The block includes the buffer's address as well as the name, so moving the name to another
    // address would also fail here.
    EXPECT_EQ(antes, datos(e));
}

}  // namespace
