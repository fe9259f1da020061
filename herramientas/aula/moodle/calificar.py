# La calificación de una pregunta de CodeRunner, dentro de su plantilla: la
# exportación (herramientas/aula/exportar-moodle) pone delante RESPUESTA (lo
# que escribió el estudiante), CASO (los datos del caso, de su campo extra) y
# DATOS (las fuentes del capítulo y la orden), y detrás la llamada final.
#
# Compila el capítulo con los ficheros del estudiante, ejecuta el caso en una
# carpeta nueva con sus ficheros y su entrada, y compara los bytes de la
# salida, sin pasar por ninguna codificación, con las piezas que escribió el
# comparador del cuaderno (--escribir-piezas), con sus mismas reglas: un
# marcador casa con una dirección (0x..., 16 cifras hexadecimales en
# mayúsculas, (nil)) o un entero con signo; un mismo nombre, el mismo valor en
# toda la salida; dos nombres de un mismo fichero, valores distintos; y un
# salto de líneas enteras casa con las que haga falta, ninguna incluida.
#
# Escribe en su salida el JSON que CodeRunner espera de un calificador de
# plantilla: la fracción (1 o 0) y lo obtenido, en ASCII con escapes, así que
# el cambio de los bytes que no son UTF-8 por \xNN que hace Jobe no lo toca.
import base64
import json
import os
import re
import subprocess
import tempfile

# La línea que abre cada fichero en la respuesta, si hay más de uno.
SEPARADOR = re.compile(r"^//// fichero: (\S+)[ \t]*$", re.M)
LIMITE_SEGUNDOS = 10
LIMITE_OBTENIDO = 4000


def separar(respuesta, editables):
    """Los ficheros de la respuesta, por ruta. Con un solo fichero editable,
    sin separadores, la respuesta entera es ese fichero. Lanza ValueError si
    falta un fichero o sobra uno desconocido."""
    partes = SEPARADOR.split(respuesta)
    if len(partes) == 1 and len(editables) == 1:
        return {editables[0]: respuesta}
    por_nombre = {os.path.basename(r): r for r in editables}
    ficheros = {}
    for nombre, texto in zip(partes[1::2], partes[2::2]):
        if nombre not in por_nombre:
            raise ValueError(f"la respuesta trae «{nombre}», que este ejercicio no edita")
        ficheros[por_nombre[nombre]] = texto.lstrip("\n")
    faltan = [os.path.basename(r) for r in editables if r not in ficheros]
    if faltan:
        raise ValueError("falta la línea «//// fichero: " + faltan[0] + "» con su código")
    return ficheros


def es_hex(c):
    return c in b"0123456789abcdefABCDEF"


def longitud_direccion(s, pos):
    """Lo que mide la dirección (o el entero con signo) que empieza en pos, o 0."""
    if s[pos:pos + 5] == b"(nil)":
        return 5
    cifras = s[pos:pos + 16]
    if (len(cifras) == 16 and all(c in b"0123456789ABCDEF" for c in cifras)
            and (pos + 16 == len(s) or not es_hex(s[pos + 16]))):
        return 16
    if s[pos:pos + 2] == b"0x" and pos + 2 < len(s) and es_hex(s[pos + 2]):
        fin = pos + 2
        while fin < len(s) and es_hex(s[fin]):
            fin += 1
        return fin - pos
    inicio = pos + 1 if s[pos:pos + 1] == b"-" else pos
    fin = inicio
    while fin < len(s) and s[fin] in b"0123456789":
        fin += 1
    return 0 if fin == inicio else fin - pos


def marca(nombre):
    """Un marcador como se escribe en lo esperado; la llave doble se arma
    aquí porque en el código de la plantilla Twig la leería."""
    return "{" * 2 + nombre + "}" * 2


class Marcadores:
    """Los valores que van tomando los marcadores con nombre."""

    def __init__(self, valores=None, usados=None):
        self.valores = dict(valores or {})
        self.usados = {f: set(n) for f, n in (usados or {}).items()}

    def copia(self):
        return Marcadores(self.valores, self.usados)

    def asignar(self, pieza, valor):
        """None si el marcador puede valer valor; si no, el motivo."""
        nombre = pieza["marcador"]
        if nombre == "*":
            return None
        if self.valores.setdefault(nombre, valor) != valor:
            antes = self.valores[nombre].decode()
            return f"{marca(nombre)} vale {valor.decode()} aquí y {antes} antes"
        del_fichero = self.usados.setdefault(pieza["fichero"], set())
        del_fichero.add(nombre)
        for otro in sorted(del_fichero):
            if otro != nombre and self.valores[otro] == valor:
                return (f"{marca(nombre)} y {marca(otro)} deberían ser distintas"
                        f" y valen {valor.decode()}")
        return None


def casar(piezas, salida):
    """None si la salida (bytes) casa con las piezas; si no, (posición, motivo).
    Una pieza "lineas" (el salto de líneas del cuaderno) casa con líneas
    enteras, ninguna o varias: lo que le sigue se prueba desde cada comienzo
    de línea, del más cercano al final, y lo que casó en un intento fallido no
    cuenta en el siguiente. Si no casa ningún intento, la diferencia es la del
    que más casó, como en el comparador."""
    mas_lejos = []  # [avance, posición, motivo]

    def fallo(avance, pos, motivo):
        if not mas_lejos or avance > mas_lejos[0]:
            mas_lejos[:] = [avance, pos, motivo]
        return False

    def desde(i, pos, avance, marcadores):
        for j in range(i, len(piezas)):
            p = piezas[j]
            if "lineas" in p:
                return saltar(j, pos, avance, marcadores)
            if "texto" in p:
                esperado = p["texto"].encode("latin-1")
                comun = 0
                while (comun < len(esperado) and pos + comun < len(salida)
                       and esperado[comun] == salida[pos + comun]):
                    comun += 1
                pos += comun
                avance += comun
                if comun < len(esperado):
                    return fallo(avance, pos, "los bytes difieren")
                continue
            n = longitud_direccion(salida, pos)
            if n == 0:
                return fallo(avance, pos, "se esperaba una dirección " + marca(p["marcador"]))
            motivo = marcadores.asignar(p, salida[pos:pos + n])
            if motivo is not None:
                return fallo(avance, pos, motivo)
            pos += n
            avance += 1
        if pos < len(salida):
            return fallo(avance, pos, "sobra salida")
        return True

    def saltar(i, pos, avance, marcadores):
        if pos > 0 and salida[pos - 1] != ord("\n"):
            return fallo(avance, pos, "se esperaba el final de una línea antes de " + marca("..."))
        comienzo = pos
        while True:
            if desde(i + 1, comienzo, avance, marcadores.copia()):
                return True
            if comienzo == len(salida):
                return False
            fin = salida.find(b"\n", comienzo)
            comienzo = len(salida) if fin < 0 else fin + 1

    if desde(0, 0, 0, Marcadores()):
        return None
    return mas_lejos[1], mas_lejos[2]


def legible(datos):
    """Unos bytes del programa (Latin-1) como texto: los de control, salvo el
    salto de línea y el tabulador, como \\xHH."""
    return "".join(chr(c) if c >= 0xA0 or 0x20 <= c < 0x7F or c in (9, 10) else f"\\x{c:02x}"
                   for c in datos)


def compilar(carpeta, datos, ficheros):
    """Escribe las fuentes, las del estudiante encima, y compila: la ruta del
    programa, o None y los mensajes del compilador."""
    for ruta, contenido in datos["fuentes"].items():
        destino = os.path.join(carpeta, ruta)
        os.makedirs(os.path.dirname(destino), exist_ok=True)
        with open(destino, "wb") as f:
            f.write(base64.b64decode(contenido))
    for ruta, texto in ficheros.items():
        with open(os.path.join(carpeta, ruta), "w", encoding="utf-8") as f:
            f.write(texto)
    programa = os.path.join(carpeta, "programa")
    orden = ["g++", "-std=c++20", "-fsigned-char", "-Wall", "-o", programa]
    orden += ["-I" + os.path.join(carpeta, d) for d in datos["incluir"]]
    orden += [os.path.join(carpeta, f) for f in datos["compilar"]]
    hecho = subprocess.run(orden, capture_output=True, check=False)
    if hecho.returncode != 0:
        mensajes = (hecho.stdout + hecho.stderr).decode("utf-8", "replace")
        return None, mensajes.replace(carpeta + os.sep, "")
    return programa, ""


def calificar(respuesta, caso, datos):
    """El resultado de un caso, como lo espera CodeRunner."""
    try:
        ficheros = separar(respuesta, datos["editables"])
    except ValueError as e:
        return {"fraction": 0.0, "got": f"No se puede leer la respuesta: {e}."}
    with tempfile.TemporaryDirectory() as carpeta:
        programa, mensajes = compilar(carpeta, datos, ficheros)
        if programa is None:
            return {"fraction": 0.0, "got": "No compila:\n" + mensajes[:LIMITE_OBTENIDO]}
        trabajo = os.path.join(carpeta, "trabajo")
        os.mkdir(trabajo)
        for nombre, contenido in caso["ficheros"].items():
            with open(os.path.join(trabajo, nombre), "wb") as f:
                f.write(base64.b64decode(contenido))
        try:
            hecho = subprocess.run([programa] + datos["argumentos"], cwd=trabajo,
                                   input=base64.b64decode(caso["entrada"]),
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                   timeout=LIMITE_SEGUNDOS, check=False)
        except subprocess.TimeoutExpired:
            return {"fraction": 0.0,
                    "got": f"No terminó en {LIMITE_SEGUNDOS} segundos (¿espera más entrada?)."}
    obtenido = legible(hecho.stdout[:LIMITE_OBTENIDO])
    if hecho.returncode != caso["estado"]:
        return {"fraction": 0.0, "got": obtenido +
                f"\n[Terminó con el estado {hecho.returncode}, y se esperaba {caso['estado']}.]"}
    diferencia = casar(caso["piezas"], hecho.stdout)
    if diferencia is not None:
        pos, motivo = diferencia
        linea = hecho.stdout[:pos].count(b"\n") + 1
        return {"fraction": 0.0, "got": obtenido + f"\n[Difiere en la línea {linea}: {motivo}.]"}
    return {"fraction": 1.0, "got": obtenido}


def en_json(resultado):
    """El resultado como lo lee CodeRunner: JSON en ASCII, con escapes."""
    return json.dumps(resultado, ensure_ascii=True)
