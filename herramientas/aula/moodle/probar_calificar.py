"""Pruebas del calificador de las preguntas de Moodle (calificar.py): el
casado de la salida con las piezas del comparador, con sus reglas, la caja
de la respuesta partida en ficheros y el texto que ve el estudiante.

Uso: python3 probar_calificar.py
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import calificar  # noqa: E402


def t(texto):
    return {"texto": texto}


def m(nombre, fichero=0):
    return {"marcador": nombre, "fichero": fichero}


# El {{...}} del cuaderno, como lo escribe el comparador.
L = {"lineas": "..."}


class Casar(unittest.TestCase):
    # Las piezas, la salida y None si casa, o (posición, motivo).
    CASOS = [
        ("Latin-1 tal cual", [t("Excepci\u00f3n\n")], b"Excepci\xf3n\n", None),
        ("la ó en UTF-8 no es la de Latin-1", [t("Excepci\u00f3n\n")], "Excepción\n".encode(),
         (7, "los bytes difieren")),
        ("falta salida", [t("ab\n")], b"ab", (2, "los bytes difieren")),
        ("sobra salida", [t("ab")], b"ab\n", (2, "sobra salida")),
        ("mismo nombre, mismo valor", [m("a"), t(" "), m("a")], b"0x7ffd10 0x7ffd10", None),
        ("mismo nombre, otro valor", [m("a"), t(" "), m("a")], b"0x7ffd10 0x7ffd18",
         (9, "{{a}} vale 0x7ffd18 aquí y 0x7ffd10 antes")),
        ("nombres distintos, mismo valor", [m("a"), t(" "), m("b")], b"0x10 0x10",
         (5, "{{b}} y {{a}} deberían ser distintas y valen 0x10")),
        ("nombres de ficheros distintos pueden coincidir", [m("a", 0), t(" "), m("b", 1)],
         b"0x10 0x10", None),
        ("(nil), MSVC, enteros con signo y * cualquiera",
         [m("a"), t(" "), m("b"), t(" "), m("c"), t(" "), m("*"), t(" "), m("*")],
         b"(nil) 0000007FFD10A0B0 -8 -8 -8", None),
        ("17 cifras no son un puntero de MSVC: casan sus primeras cifras decimales",
         [m("a"), t("X")], b"0000007FFD10A0B0FX",
         (7, "los bytes difieren")),
        ("un texto no es una dirección", [t("p="), m("p")], b"p=casa",
         (2, "se esperaba una dirección {{p}}")),
        ("0x sin cifras no es una dirección", [m("p")], b"0x", (1, "sobra salida")),
        ("el salto de líneas, sin ninguna", [t("a\n"), L, t("b\n")], b"a\nb\n", None),
        ("el salto de líneas, con varias", [t("a\n"), L, t("b\n")], b"a\nx\ny\nb\n", None),
        ("el salto de líneas, al principio y al final, con la última sin salto",
         [L, t("b\n"), L], b"x\nb\ny\nzz", None),
        ("nada salta una salida vacía", [L], b"", None),
        ("el salto de líneas no acaba a media línea", [L, t("b\n")], b"xb\n",
         (0, "los bytes difieren")),
        ("lo que hay antes del salto, en el fichero esperado anterior, acaba su línea",
         [t("a"), L, t("b\n")], b"ab\n",
         (1, "se esperaba el final de una línea antes de {{...}}")),
        ("el primer comienzo que casa a medias no basta: se prueba el siguiente",
         [L, t("b\n"), t("c\n")], b"b\nx\nb\nc\n", None),
        ("sin comienzo que case, la diferencia es la del intento que más casó",
         [L, t("b\n"), t("c\n")], b"b\nx\n", (2, "los bytes difieren")),
        ("lo que un intento fallido ató no cuenta en el siguiente",
         [L, t("p="), m("p"), t("\nfin\nq="), m("p"), t("\n")],
         b"p=0x10\np=0x20\nfin\nq=0x20\n", None),
        ("pero lo atado antes del salto sigue valiendo tras él",
         [t("p="), m("p"), t("\n"), L, t("q="), m("p"), t("\n")],
         b"p=0x10\nx\nq=0x20\n", (11, "{{p}} vale 0x20 aquí y 0x10 antes")),
    ]

    def test_tabla(self):
        for nombre, piezas, salida, esperado in self.CASOS:
            with self.subTest(nombre):
                self.assertEqual(esperado, calificar.casar(piezas, salida))


class Separar(unittest.TestCase):
    def test_un_fichero_sin_separador_es_la_respuesta_entera(self):
        self.assertEqual({"p/a.cpp": "int x;\n"}, calificar.separar("int x;\n", ["p/a.cpp"]))

    def test_varios_ficheros_cada_uno_tras_su_linea(self):
        respuesta = "//// fichero: a.h\nint f();\n//// fichero: a.cpp\nint f() { return 1; }\n"
        self.assertEqual({"p/a.h": "int f();\n", "p/a.cpp": "int f() { return 1; }\n"},
                         calificar.separar(respuesta, ["p/a.h", "p/a.cpp"]))

    def test_falta_un_fichero_o_sobra_uno(self):
        with self.assertRaisesRegex(ValueError, "a.cpp"):
            calificar.separar("//// fichero: a.h\nint f();\n", ["p/a.h", "p/a.cpp"])
        with self.assertRaisesRegex(ValueError, "otro.cpp"):
            calificar.separar("//// fichero: otro.cpp\n", ["p/a.h"])
        with self.assertRaisesRegex(ValueError, "a.h"):
            calificar.separar("int f();\n", ["p/a.h", "p/a.cpp"])


class Legible(unittest.TestCase):
    def test_latin1_como_letras_y_control_como_escape(self):
        self.assertEqual("a\u00f3\tb\n\\x01\\x7f\\x85", calificar.legible(b"a\xf3\tb\n\x01\x7f\x85"))


if __name__ == "__main__":
    unittest.main()
