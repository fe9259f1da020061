// La jerarquía Persona, Empleado, Gerente y el nombre legible de los tipos.
#include "persona.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "caja.h"
#include "captura.h"
#include "nombretipo.h"

namespace {

// Un gerente con otro número: prueba que las líneas piden el número a
// getNumero con una llamada virtual.
class GerenteRenumerado : public Gerente {
public:
    // The 3 only reaches the base constructor; a line printed from the stored number would show 3
    // instead of -45 and fail the test.
    GerenteRenumerado() : Gerente(3) {}
    int getNumero() const override { return -45; }
};

TEST(PersonaTest, CadaClaseEscribeSusLineasConSuNumero) {
    cuaderno::CapturaCout captura;
    const Persona p(1);
    const Empleado e(20);
    const Gerente g(0);
    // The base references make caminar depend on the dynamic type: through a Persona& the expected
    // words are still Empleado and Gerente.
    const Persona& pe = e;
    const Persona& pg = g;
    const Empleado& eg = g;
    p.caminar();
    pe.caminar();
    pg.caminar();
    e.trabajar();
    // Por un Empleado& trabaja el Gerente, no el Empleado.
    eg.trabajar();
    g.mandar();
    EXPECT_EQ(
        "Persona 1 caminando\n"
        "Empleado 20 caminando\n"
        "Gerente 0 caminando\n"
        "Empleado 20 trabajando\n"
        "Gerente 0 trabajando\n"
        "Gerente 0 mandando\n",
        captura.texto());
    EXPECT_EQ(1, p.getNumero());
    EXPECT_EQ(20, pe.getNumero());
    EXPECT_EQ(0, pg.getNumero());
}

TEST(PersonaTest, ElNumeroSePideConLlamadaVirtual) {
    cuaderno::CapturaCout captura;
    const GerenteRenumerado g;
    const Persona& p = g;
    p.caminar();
    g.trabajar();
    g.mandar();
    // A qualified call turns off virtual dispatch for caminar alone: the Empleado body runs, yet
    // the number it prints is still the overridden -45. The next line does the same with the
    // Persona body.
    g.Empleado::caminar();
    g.Persona::caminar();
    EXPECT_EQ(
        "Gerente -45 caminando\n"
        "Gerente -45 trabajando\n"
        "Gerente -45 mandando\n"
        "Empleado -45 caminando\n"
        "Persona -45 caminando\n",
        captura.texto());
}

TEST(NombreLegibleTest, ClasesConLaPalabraClassYDemasTiposTalCual) {
    const Persona p(1);
    const Empleado e(2);
    const Gerente g(3);
    const Persona& pe = e;
    const Persona& pg = g;
    // Only the const of the pointed-to Persona appears in the expected name; typeid ignores the
    // const of the pointer itself.
    const Persona* const puntero = &p;
    // Por una referencia a Persona se ve el tipo dinámico del objeto.
    EXPECT_EQ("class Persona", nombreLegible(p));
    EXPECT_EQ("class Empleado", nombreLegible(pe));
    EXPECT_EQ("class Gerente", nombreLegible(pg));
    EXPECT_EQ("class Caja<int>", nombreLegible(Caja<int>()));
    EXPECT_EQ("class Amiga", nombreLegible(Amiga()));
    EXPECT_EQ("int", nombreLegible(7));
    EXPECT_EQ("double", nombreLegible(7.5));
    EXPECT_EQ("Persona const*", nombreLegible(puntero));
}

// Persona is asked for twice with different second arguments, so the word class must come from
// that argument and not from the type.
TEST(NombreLegibleTest, ElGeneroDecideLaPalabraClass) {
    EXPECT_EQ("class Persona", nombreLegible(typeid(Persona), GeneroDeTipo::clase));
    EXPECT_EQ("Persona", nombreLegible(typeid(Persona), GeneroDeTipo::otro));
    EXPECT_EQ("int", nombreLegible(typeid(int), GeneroDeTipo::otro));
}

// Comparing addresses rules out a returned copy. The second call then reads -7 through the
// returned reference, replacing the earlier 6.
TEST(CajaTest, LaAmigaPoneElValorYDevuelveLaMismaCaja) {
    Caja<int> caja;
    const Amiga amiga;
    EXPECT_EQ(&caja, &amiga.poner(caja, 6));
    EXPECT_EQ(6, caja.getValor());
    EXPECT_EQ(-7, amiga.poner(caja, -7).getValor());
}

}  // namespace
