// La jerarquia Persona, Empleado, Gerente y el nombre legible de los tipos.
#include "persona.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "caja.h"
#include "captura.h"
#include "ejercicios.h"

namespace {

// Un gerente con otro numero: prueba que las lineas piden el numero a
// getNumero con despacho virtual.
class GerenteRenumerado : public Gerente {
public:
    GerenteRenumerado() : Gerente(3) {}
    int getNumero() const override { return -45; }
};

TEST(PersonaTest, CadaClaseEscribeSusLineasConSuNumero) {
    cuaderno::CapturaCout captura;
    const Persona p(1);
    const Empleado e(20);
    const Gerente g(0);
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

TEST(PersonaTest, ElNumeroSePideConDespachoVirtual) {
    cuaderno::CapturaCout captura;
    const GerenteRenumerado g;
    const Persona& p = g;
    p.caminar();
    g.trabajar();
    g.mandar();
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
    // typeid de un objeto polimorfico da su tipo dinamico.
    EXPECT_EQ("class Persona", nombreLegible(typeid(p)));
    EXPECT_EQ("class Empleado", nombreLegible(typeid(pe)));
    EXPECT_EQ("class Gerente", nombreLegible(typeid(pg)));
    EXPECT_EQ("class Caja<int>", nombreLegible(typeid(Caja<int>)));
    EXPECT_EQ("class Amiga", nombreLegible(typeid(Amiga)));
    EXPECT_EQ("int", nombreLegible(typeid(int)));
    EXPECT_EQ("Persona*", nombreLegible(typeid(Persona*)));
}

TEST(CajaTest, LaAmigaPoneElValorYDevuelveLaMismaCaja) {
    Caja<int> caja;
    const Amiga amiga;
    EXPECT_EQ(&caja, &amiga.poner(caja, 6));
    EXPECT_EQ(6, caja.getValor());
    EXPECT_EQ(-7, amiga.poner(caja, -7).getValor());
}

}  // namespace
