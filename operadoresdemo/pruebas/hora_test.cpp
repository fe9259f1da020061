// Comportamiento de Hora que el recorrido fijo del programa no alcanza:
// campos negativos, acarreos grandes, productos de valores sin normalizar y
// las dos conversiones.
#include "hora.h"

#include <gtest/gtest.h>

#include <string>

#include "captura.h"

namespace {

// Lo que escribe h.mostrar(), que además normaliza h.
std::string mostrado(Hora& h) {
    cuaderno::CapturaCout captura;
    h.mostrar();
    return captura.texto();
}

// La línea de mostrar para "h:m:s", con su línea vacía.
std::string linea(const char* hms) {
    return std::string("HH::MM:SS  = ") + hms + "\n\n";
}

struct CasoHora {
    int h;
    int m;
    int s;
    const char* esperado;
};

TEST(HoraTest, MostrarEscribeElRotuloYLosTresNumerosSinCeros) {
    Hora h(3, 5, 7);
    EXPECT_EQ("HH::MM:SS  = 3:5:7\n\n", mostrado(h));
    Hora cero;
    EXPECT_EQ("HH::MM:SS  = 0:0:0\n\n", mostrado(cero));
}

TEST(HoraTest, MostrarNormalizaSinReducirHoras) {
    const CasoHora casos[] = {
        {0, 0, 3600, "1:0:0"},
        {0, 59, 60, "1:0:0"},  // los segundos pasan antes a los minutos
        {23, 59, 60, "24:0:0"},
        {0, 0, 1000000, "277:46:40"},
        {0, 100000, 100000, "1694:26:40"},
        {700000, 119, 119, "700002:0:59"},
        {-1, 0, 3661, "0:1:1"},
        // División que trunca hacia cero y resto con el signo del dividendo.
        {0, 0, -90, "0:-1:-30"},
        {1, -30, 0, "1:-30:0"},
        {2, -61, -59, "1:-1:-59"},
        {0, 1, -30, "0:1:-30"},
        {-5, 130, -10, "-3:10:-10"},
    };
    for (const CasoHora& c : casos) {
        Hora h(c.h, c.m, c.s);
        EXPECT_EQ(linea(c.esperado), mostrado(h)) << c.h << " " << c.m << " " << c.s;
    }
}

TEST(HoraTest, MostrarCambiaElObjetoMismo) {
    Hora h(0, 0, -60);
    EXPECT_EQ(linea("0:-1:0"), mostrado(h));
    EXPECT_EQ(linea("0:-1:0"), mostrado(h));
    // Ya normalizada guarda 0, -1, 0: sumar 30 segundos da 0:-1:30 y no
    // 0:0:-30, que es lo que daría la hora sin normalizar.
    h.sumar(0, 0, 30);
    EXPECT_EQ(linea("0:-1:30"), mostrado(h));
}

// Los constructores, los sumar y el + no normalizan: -60 segundos y luego 30
// más son -30 segundos; si algún paso normalizara, los -60 pasarían a ser
// -1 minuto y saldría 0:-1:30.
TEST(HoraTest, ConstructorSumarYMasNoNormalizan) {
    Hora a(0, 0, -60);
    a.sumar(0, 0, 30);
    EXPECT_EQ(linea("0:0:-30"), mostrado(a));

    Hora b;
    b.sumar(0, 0, -60);
    b.sumar(0, 0, 30);
    EXPECT_EQ(linea("0:0:-30"), mostrado(b));

    Hora c;
    c.sumar(Hora(0, 0, -60));
    c.sumar(Hora(0, 0, 30));
    EXPECT_EQ(linea("0:0:-30"), mostrado(c));

    Hora d = (Hora(0, 0, -60) + Hora()) + Hora(0, 0, 30);
    EXPECT_EQ(linea("0:0:-30"), mostrado(d));
}

TEST(HoraTest, SumarAcumulaCampoACampo) {
    Hora h(5, 10, 10);
    h.sumar(-1, -20, -20);
    EXPECT_EQ(linea("4:-10:-10"), mostrado(h));

    Hora g(1, 50, 50);
    g.sumar(Hora(2, 20, 20));
    g.sumar(Hora(0, 0, 50));
    EXPECT_EQ(linea("4:12:0"), mostrado(g));
}

TEST(HoraTest, MasDevuelveUnaHoraNuevaYNoTocaLosOperandos) {
    Hora a(1, 2, 3);
    Hora b(10, 20, 30);
    Hora c = a + b;
    EXPECT_EQ(linea("11:22:33"), mostrado(c));
    EXPECT_EQ(linea("1:2:3"), mostrado(a));
    EXPECT_EQ(linea("10:20:30"), mostrado(b));
}

TEST(HoraTest, UnIntSeConvierteEnHorasEnteras) {
    Hora h = 7;
    EXPECT_EQ(linea("7:0:0"), mostrado(h));
    h = -3;
    EXPECT_EQ(linea("-3:0:0"), mostrado(h));
    Hora g(3, 4);
    EXPECT_EQ(linea("3:4:0"), mostrado(g));
}

struct CasoProducto {
    int h;
    int m;
    int s;
    int factor;
    const char* esperado;
};

// Ambas formas, miembro (factor a la derecha) y amiga (a la izquierda), dan
// el producto ya normalizado, aunque el operando no lo esté.
TEST(HoraTest, ProductoMiembroYAmigoNormalizan) {
    const CasoProducto casos[] = {
        {0, 90, 90, 3, "4:34:30"},       {1, -30, 0, 2, "1:0:0"},     {0, 0, -3661, 1, "-1:-1:-1"},
        {2, 0, 0, -3, "-6:0:0"},         {5, 77, 99, 0, "0:0:0"},     {0, 0, 7, 1000, "1:56:40"},
        {100000, 0, 1, 5, "500000:0:5"}, {-2, 3, 4, 1, "-1:-56:-56"},
    };
    for (const CasoProducto& c : casos) {
        const Hora h(c.h, c.m, c.s);
        Hora miembro = h * c.factor;
        Hora amigo = c.factor * h;
        EXPECT_EQ(linea(c.esperado), mostrado(miembro))
            << c.h << " " << c.m << " " << c.s << " por " << c.factor;
        EXPECT_EQ(linea(c.esperado), mostrado(amigo))
            << c.factor << " por " << c.h << " " << c.m << " " << c.s;
    }
}

TEST(HoraTest, ProductoNoCambiaElOperando) {
    Hora h(0, 90, 90);
    Hora doble = h * 2;
    Hora triple = 3 * h;
    EXPECT_EQ(linea("3:3:0"), mostrado(doble));
    EXPECT_EQ(linea("4:34:30"), mostrado(triple));
    EXPECT_EQ(linea("1:31:30"), mostrado(h));
}

// Fuera del rango de int (más de 596523 horas en segundos) el cálculo da la
// vuelta módulo 2^32, como el int de 32 bits del procesador, sin
// comportamiento indefinido.
TEST(HoraTest, ProductoFueraDeRangoDaLaVuelta) {
    Hora sola = Hora(596524, 0, 0) * 1;
    EXPECT_EQ(linea("-596522:-28:-16"), mostrado(sola));
    Hora porFactor = 4 * Hora(149131, 0, 0);
    EXPECT_EQ(linea("-596522:-28:-16"), mostrado(porFactor));
}

TEST(HoraTest, ConversionAIntDaLosSegundos) {
    struct Caso {
        int h;
        int m;
        int s;
        int segundos;
    };
    const Caso casos[] = {
        {0, 0, 0, 0},
        {1, 1, 1, 3661},
        {0, 77, 99, 4719},
        {-1, 30, 0, -1800},
        {0, 0, -5, -5},
        {596523, 0, 847, 2147483647},
        // Un segundo más ya no cabe: da la vuelta al menor int.
        {596523, 0, 848, -2147483647 - 1},
    };
    for (const Caso& c : casos) {
        const Hora h(c.h, c.m, c.s);
        EXPECT_EQ(c.segundos, static_cast<int>(h)) << c.h << " " << c.m << " " << c.s;
    }
}

TEST(HoraTest, ConversionADoubleDaHorasConDecimales) {
    struct Caso {
        int h;
        int m;
        int s;
        double horas;
    };
    const Caso casos[] = {
        {1, 30, 0, 1.5},
        {0, 0, 1800, 0.5},
        {0, 0, 1, 1.0 / 3600.0},  // sin división entera: no da 0
        {10, 0, 900, 10.25},
        {0, 90, 0, 1.5},
        {2, -30, 0, 1.5},
        {3, 0, -36, 2.99},
        {-1, 0, 0, -1.0},
        {0, 0, 7200, 2.0},
        {1000000, 45, 0, 1000000.75},
    };
    for (const Caso& c : casos) {
        const Hora h(c.h, c.m, c.s);
        EXPECT_DOUBLE_EQ(c.horas, static_cast<double>(h)) << c.h << " " << c.m << " " << c.s;
    }
}

// Convertir no normaliza: los campos siguen como estaban.
TEST(HoraTest, LasConversionesNoCambianElObjeto) {
    const Hora h(0, 0, -60);
    EXPECT_EQ(-60, static_cast<int>(h));
    EXPECT_DOUBLE_EQ(-60.0 / 3600.0, static_cast<double>(h));
    Hora copia = h;
    copia.sumar(0, 0, 30);
    EXPECT_EQ(linea("0:0:-30"), mostrado(copia));
}

}  // namespace
