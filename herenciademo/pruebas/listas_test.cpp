// Las operaciones de las tres listas, con cada tipo de elemento que usa el
// programa y en una ListaG2 de Texto.
#include "listas.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "captura.h"
#include "texto.h"

namespace {

// Nueve valores distintos de cada tipo de elemento, con lo que mostrar debe
// escribir de cada uno.
template <typename E>
struct Muestra;

template <>
struct Muestra<double> {
    static double valor(int k) {
        static const double valores[] = {6.0, 5.0, 7.0, 2.5, -0.125, 1e10, 33.0, 0.1, 1234567.0};
        return valores[k];
    }
    static std::string escrito(int k) {
        // Seis cifras significativas y sin ceros finales.
        static const char* const escritos[] = {"6",     "5",  "7",   "2.5",        "-0.125",
                                               "1e+10", "33", "0.1", "1.23457e+06"};
        return escritos[k];
    }
};

template <>
struct Muestra<int> {
    static int valor(int k) {
        static const int valores[] = {2222, 3333, 4444, -1, 0, 7, 2147483647, -2147483647 - 1, 42};
        return valores[k];
    }
    static std::string escrito(int k) {
        static const char* const escritos[] = {"2222", "3333",       "4444",        "-1", "0",
                                               "7",    "2147483647", "-2147483648", "42"};
        return escritos[k];
    }
};

template <>
struct Muestra<Texto> {
    // El 6 es un blanco, lo mismo que guardan los huecos libres.
    static const char* literal(int k) {
        static const char* const textos[] = {"Hola",
                                             "Chau",
                                             "Chau2",
                                             "Chau3",
                                             "",
                                             ("ni\xF1"
                                              "o"),
                                             " ",
                                             "a b",
                                             "z"};
        return textos[k];
    }
    static Texto valor(int k) { return Texto(literal(k)); }
    static std::string escrito(int k) { return literal(k); }
};

template <>
struct Muestra<int*> {
    static int* valor(int k) {
        static int variables[9];
        return &variables[k];
    }
    // La forma de un puntero es la del flujo de la plataforma.
    static std::string escrito(int k) {
        std::ostringstream s;
        s << static_cast<const void*>(valor(k));
        return s.str();
    }
};

template <typename L, typename E>
struct Tipo {
    using Lista = L;
    using Elemento = E;
};

template <typename T>
class ListaTest : public ::testing::Test {
protected:
    using Lista = typename T::Lista;
    using M = Muestra<typename T::Elemento>;

    static auto v(int k) { return M::valor(k); }

    // Lo que mostrar debe escribir con los valores indicados, en ese orden.
    static std::string listado(const std::vector<int>& indices) {
        std::string s;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            s += "Elemento " + std::to_string(i) + "  valor " + M::escrito(indices[i]) + "\n";
        }
        return s;
    }

    // Lo que mostrar escribe; descarta antes lo escrito por otras operaciones.
    std::string mostrado() {
        captura.tomar();
        lista.mostrar();
        return captura.tomar();
    }

    void agregarTodos(const std::vector<int>& indices) {
        for (int k : indices) {
            ASSERT_TRUE(lista.agregar(v(k))) << k;
        }
        captura.tomar();
    }

    cuaderno::CapturaCout captura;
    Lista lista;
};

using Instanciaciones =
    ::testing::Types<Tipo<ListaT, double>, Tipo<ListaG<double>, double>, Tipo<ListaG<int>, int>,
                     Tipo<ListaG<Texto>, Texto>, Tipo<ListaG<int*>, int*>,
                     Tipo<ListaG2<int, 8>, int>, Tipo<ListaG2<Texto, 3>, Texto>>;
TYPED_TEST_SUITE(ListaTest, Instanciaciones);

TYPED_TEST(ListaTest, NuevaEstaVaciaYNoMuestraNada) {
    EXPECT_TRUE(this->lista.vacia());
    EXPECT_FALSE(this->lista.llena());
    EXPECT_EQ("", this->mostrado());
}

TYPED_TEST(ListaTest, LlenaRechazaElSiguienteSinCambiarNada) {
    const int capacidad = TestFixture::Lista::capacidad;
    std::vector<int> indices;
    for (int k = 0; k < capacidad; ++k) {
        EXPECT_FALSE(this->lista.llena()) << k;
        EXPECT_TRUE(this->lista.agregar(this->v(k))) << k;
        EXPECT_FALSE(this->lista.vacia()) << k;
        indices.push_back(k);
    }
    EXPECT_TRUE(this->lista.llena());
    this->captura.tomar();
    EXPECT_FALSE(this->lista.agregar(this->v(capacidad)));
    EXPECT_EQ("", this->captura.tomar());
    EXPECT_TRUE(this->lista.llena());
    EXPECT_EQ(this->listado(indices), this->mostrado());
}

TYPED_TEST(ListaTest, EliminarEnListaVaciaFalla) {
    EXPECT_FALSE(this->lista.eliminar(this->v(0)));
    // Vaciada después de usarla, también falla.
    this->agregarTodos({0});
    EXPECT_TRUE(this->lista.eliminar(this->v(0)));
    EXPECT_TRUE(this->lista.vacia());
    EXPECT_FALSE(this->lista.eliminar(this->v(0)));
    EXPECT_EQ("", this->mostrado());
}

TYPED_TEST(ListaTest, EliminarUnValorAusenteFallaYDejaLaLista) {
    this->agregarTodos({0, 1, 2});
    // Con Texto, el 6 es un blanco como el de los huecos libres: la búsqueda
    // no mira más allá de los elementos en uso.
    for (int ausente : {3, 6}) {
        EXPECT_FALSE(this->lista.eliminar(this->v(ausente))) << ausente;
        EXPECT_EQ("", this->captura.tomar()) << ausente;
    }
    EXPECT_EQ(this->listado({0, 1, 2}), this->mostrado());
}

TYPED_TEST(ListaTest, ConDuplicadosEliminaSoloElPrimero) {
    this->agregarTodos({0, 1, 0});
    EXPECT_TRUE(this->lista.eliminar(this->v(0)));
    EXPECT_EQ(this->listado({1, 0}), this->mostrado());
    EXPECT_TRUE(this->lista.eliminar(this->v(0)));
    EXPECT_EQ(this->listado({1}), this->mostrado());
}

TYPED_TEST(ListaTest, EliminarElUltimoSoloBajaLaCantidad) {
    this->agregarTodos({0, 1, 2});
    EXPECT_TRUE(this->lista.eliminar(this->v(2)));
    // Con Texto no hay ninguna asignación: nada que desplazar.
    EXPECT_EQ("", this->captura.tomar());
    EXPECT_FALSE(this->lista.llena());
    EXPECT_EQ(this->listado({0, 1}), this->mostrado());
    // El hueco liberado vuelve a usarse.
    EXPECT_TRUE(this->lista.agregar(this->v(3)));
    EXPECT_EQ(this->listado({0, 1, 3}), this->mostrado());
}

TYPED_TEST(ListaTest, EliminarDelMedioCorreLosSiguientes) {
    this->agregarTodos({0, 1, 2});
    EXPECT_TRUE(this->lista.eliminar(this->v(1)));
    EXPECT_EQ(this->listado({0, 2}), this->mostrado());
}

// Con Texto, cada asignación de la lista deja su línea.
TEST(ListaTextoTest, AgregarYCorrerEscribenUnaTrazaPorAsignacion) {
    cuaderno::CapturaCout captura;
    ListaG<Texto> lista;
    EXPECT_EQ("", captura.tomar());
    for (const char* t : {"Hola", "Chau", "Chau2", "Chau3"}) {
        lista.agregar(t);
    }
    EXPECT_EQ(
        "Clase Texto: operator = Hola\n"
        "Clase Texto: operator = Chau\n"
        "Clase Texto: operator = Chau2\n"
        "Clase Texto: operator = Chau3\n",
        captura.tomar());
    EXPECT_TRUE(lista.eliminar("Hola"));
    EXPECT_EQ(
        "Clase Texto: operator = Chau\n"
        "Clase Texto: operator = Chau2\n"
        "Clase Texto: operator = Chau3\n",
        captura.tomar());
    lista.mostrar();
    EXPECT_EQ(
        "Elemento 0  valor Chau\n"
        "Elemento 1  valor Chau2\n"
        "Elemento 2  valor Chau3\n",
        captura.tomar());
}

TEST(ListaTextoTest, LosHuecosSonTextosVivosYLaCopiaDelArgumentoMuere) {
    cuaderno::CapturaCout captura;
    const int antes = Texto::getContador();
    {
        ListaG<Texto> lista;
        // Los siete huecos se construyen con la lista, esté o no en uso.
        EXPECT_EQ(antes + 7, Texto::getContador());
        lista.agregar("Hola");
        EXPECT_EQ(antes + 7, Texto::getContador());
        lista.eliminar("Chau");
        lista.eliminar("Hola");
        EXPECT_EQ(antes + 7, Texto::getContador());
        ListaG2<Texto, 2> otra;
        EXPECT_EQ(antes + 9, Texto::getContador());
    }
    EXPECT_EQ(antes, Texto::getContador());
}

}  // namespace
