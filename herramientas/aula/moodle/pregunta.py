"""Una pregunta de CodeRunner, en el XML de Moodle, para un ejercicio que
herramientas/aula/exportar-moodle dejó preparado en una carpeta:

  CARPETA/orden          la orden del ejercicio (programa y argumentos)
  CARPETA/editables      las rutas (desde la raíz) que cambia su solución
  CARPETA/modelo/RUTA    esas rutas con la solución aplicada
  CARPETA/casos/I/       el caso I de la pregunta: titulo, oculto (si lo es),
                         marca (sus puntos), piezas.json (del comparador) y,
                         si los tiene, entrada, estado y ficheros/

Uso: python3 pregunta.py RAÍZ PROGRAMA N CARPETA (escribe la pregunta en la
salida estándar).
"""
import base64
import json
import os
import sys
import xml.etree.ElementTree as ET

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
from calificar import legible  # noqa: E402  (el mismo texto que verá el estudiante)

# La plantilla: el calificador y, tras él, lo que CodeRunner rellena en cada
# caso y los datos de la pregunta. e('py') deja el texto listo para ir entre
# comillas de Python.
FINAL_DE_PLANTILLA = '''
RESPUESTA = """{{ STUDENT_ANSWER | e('py') }}"""
CASO = json.loads("""{{ TEST.extra | e('py') }}""")
DATOS = json.loads(base64.b64decode("%s"))
print(en_json(calificar(RESPUESTA, CASO, DATOS)))
'''

# Los campos de la pregunta que no dependen del ejercicio, como los
# exporta CodeRunner. Corre en python3 (la plantilla), se edita como C++.
FIJOS = [
    ("coderunnertype", "python3"), ("prototypetype", "0"), ("allornothing", "0"),
    ("penaltyregime", "10, 20, ..."), ("precheck", "0"), ("hidecheck", "0"),
    ("showsource", "0"), ("answerboxlines", "24"), ("answerboxcolumns", "100"),
    ("globalextra", ""), ("useace", "1"), ("resultcolumns", ""),
    ("iscombinatortemplate", "0"), ("allowmultiplestdins", "0"),
    ("validateonsave", "1"), ("testsplitterre", ""), ("language", "python3"),
    ("acelang", "cpp"), ("sandbox", ""), ("grader", "TemplateGrader"),
    ("cputimelimitsecs", "60"), ("memlimitmb", "1000"),
    ("sandboxparams", '{"numprocs": 100}'), ("templateparams", ""),
    ("hoisttemplateparams", "1"), ("extractcodefromjson", "1"),
    ("templateparamslang", "None"), ("templateparamsevalpertry", "0"),
    ("templateparamsevald", "{}"), ("twigall", "0"), ("uiplugin", "ace"),
    ("uiparameters", ""), ("attachments", "0"), ("attachmentsrequired", "0"),
    ("maxfilesize", "10240"), ("filenamesregex", ""), ("filenamesexplain", ""),
    ("displayfeedback", "1"), ("giveupallowed", "0"), ("prototypeextra", ""),
]


def leer(ruta, modo="r"):
    with open(ruta, modo) as f:
        return f.read()


def respuesta(editables, carpeta):
    """Los ficheros editables en una sola caja: con uno, tal cual; con más,
    cada uno tras su línea «//// fichero: NOMBRE»."""
    textos = [leer(os.path.join(carpeta, r)) for r in editables]
    if len(textos) == 1:
        return textos[0]
    return "".join(f"//// fichero: {os.path.basename(r)}\n{t}" for r, t in zip(editables, textos))


def datos_de_la_pregunta(raiz, programa, orden, editables):
    """Las fuentes del capítulo (y la cabecera del ejecutor si hace falta), qué
    se compila y con qué argumentos se ejecuta."""
    ejecutor = orden[0].endswith("-ejercicios")
    fuentes = {}
    compilar = []
    for nombre in sorted(os.listdir(os.path.join(raiz, programa))):
        ruta = f"{programa}/{nombre}"
        if not nombre.endswith((".h", ".cpp")):
            continue
        fuentes[ruta] = base64.b64encode(leer(os.path.join(raiz, ruta), "rb")).decode()
        entrada = "ejecutor.cpp" if ejecutor else "main.cpp"
        if nombre.endswith(".cpp") and nombre not in ("main.cpp", "ejecutor.cpp") or nombre == entrada:
            compilar.append(ruta)
    incluir = [programa]
    if ejecutor:
        ruta = "herramientas/ejecutor/ejecutor.h"
        fuentes[ruta] = base64.b64encode(leer(os.path.join(raiz, ruta), "rb")).decode()
        incluir.append("herramientas/ejecutor")
    for r in editables:
        if r not in fuentes:
            raise SystemExit(f"pregunta.py: {r} no es una fuente de {programa}")
    return {"fuentes": fuentes, "compilar": compilar, "incluir": incluir,
            "argumentos": orden[1:], "editables": editables}


def texto_esperado(piezas):
    """Lo esperado como lo ve el estudiante, en la forma del cuaderno: el
    texto, cada dirección como {{nombre}} y cada salto de líneas como {{...}}
    en su propia línea."""
    def visible(p):
        if "texto" in p:
            return legible(p["texto"].encode("latin-1"))
        if "lineas" in p:
            return "{{...}}\n"
        return "{{" + p["marcador"] + "}}"
    return "".join(visible(p) for p in piezas)


def con_texto(padre, etiqueta, texto):
    ET.SubElement(ET.SubElement(padre, etiqueta), "text").text = texto


def caso(casos, carpeta):
    oculto = os.path.exists(os.path.join(carpeta, "oculto"))
    marca = leer(os.path.join(carpeta, "marca")).strip()
    entrada = b""
    if os.path.exists(os.path.join(carpeta, "entrada")):
        entrada = leer(os.path.join(carpeta, "entrada"), "rb")
    estado = 0
    if os.path.exists(os.path.join(carpeta, "estado")):
        estado = int(leer(os.path.join(carpeta, "estado")).split()[0])
    ficheros = {}
    if os.path.isdir(os.path.join(carpeta, "ficheros")):
        for nombre in sorted(os.listdir(os.path.join(carpeta, "ficheros"))):
            contenido = leer(os.path.join(carpeta, "ficheros", nombre), "rb")
            ficheros[nombre] = base64.b64encode(contenido).decode()
    piezas = json.loads(leer(os.path.join(carpeta, "piezas.json")))
    extra = {"entrada": base64.b64encode(entrada).decode(), "estado": estado,
             "ficheros": ficheros, "piezas": piezas}
    t = ET.SubElement(casos, "testcase", testtype="0", useasexample="0",
                      hiderestiffail="0", mark=marca)
    con_texto(t, "testcode", leer(os.path.join(carpeta, "titulo")).strip())
    con_texto(t, "stdin", legible(entrada))
    con_texto(t, "expected", texto_esperado(piezas))
    con_texto(t, "extra", json.dumps(extra, sort_keys=True))
    con_texto(t, "display", "HIDE" if oculto else "SHOW")
    return t


def pregunta(raiz, programa, n, carpeta):
    orden = leer(os.path.join(carpeta, "orden")).split()
    editables = leer(os.path.join(carpeta, "editables")).split()
    datos = datos_de_la_pregunta(raiz, programa, orden, editables)
    plantilla = leer(os.path.join(AQUI, "calificar.py")) + FINAL_DE_PLANTILLA % (
        base64.b64encode(json.dumps(datos, sort_keys=True).encode()).decode())
    q = ET.Element("question", type="coderunner")
    con_texto(q, "name", f"{programa}, ejercicio {n}")
    texto = ET.SubElement(q, "questiontext", format="markdown")
    ET.SubElement(texto, "text").text = leer(os.path.join(raiz, "ejercicios", programa, n, "enunciado.md"))
    ET.SubElement(ET.SubElement(q, "generalfeedback", format="markdown"), "text").text = ""
    for etiqueta, valor in [("defaultgrade", "10"), ("penalty", "0"), ("hidden", "0"),
                            ("idnumber", f"{programa}-{n}")]:
        ET.SubElement(q, etiqueta).text = valor
    propios = {"answerpreload": respuesta(editables, raiz),
               "answer": respuesta(editables, os.path.join(carpeta, "modelo")),
               "template": plantilla}
    for etiqueta, valor in FIJOS[:9] + [("answerpreload", None)] + FIJOS[9:12] + [
            ("template", None)] + FIJOS[12:14] + [("answer", None)] + FIJOS[14:]:
        ET.SubElement(q, etiqueta).text = propios[etiqueta] if valor is None else valor
    casos = ET.SubElement(q, "testcases")
    for i in sorted(os.listdir(os.path.join(carpeta, "casos")), key=int):
        caso(casos, os.path.join(carpeta, "casos", i))
    primero = next((t for t in casos if t.findtext("display/text") == "SHOW"), None)
    if primero is not None:
        primero.set("useasexample", "1")
    ET.indent(q, "  ")
    return ET.tostring(q, encoding="unicode")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit("Uso: python3 pregunta.py RAÍZ PROGRAMA N CARPETA")
    print(pregunta(*sys.argv[1:]))
