"""Revisa las preguntas de Moodle que escribe herramientas/aula/exportar-moodle:
que CodeRunner las importe como preguntas ordinarias con cada campo que
llevan sus propias exportaciones, y con los casos del cuaderno.

Uso: python3 revisar-moodle.py XML CASOS

CASOS tiene una línea por caso de cada ejercicio, en orden: el nombre de la
pregunta, 1 si el caso es oculto (0 si no) y su título, separados por
tabuladores. Sale con 0 si todo es así; con 1, y cada fallo, si no.
"""
import json
import re
import sys
import xml.etree.ElementTree as ET

# Los campos de cada pregunta y los valores que deben tener; None: cualquiera
# que no esté vacío; "": puede estar vacío.
CAMPOS = {
    "coderunnertype": "python3", "prototypetype": "0", "allornothing": "0",
    "penaltyregime": "10, 20, ...", "answerpreload": None, "answer": None,
    "template": None, "iscombinatortemplate": "0", "grader": "TemplateGrader",
    "language": "python3", "acelang": "cpp", "hidecheck": "0", "precheck": "0",
    "validateonsave": "1", "twigall": "0", "cputimelimitsecs": None, "memlimitmb": None,
    "globalextra": "", "useace": "1", "showsource": "0", "sandboxparams": None,
}
ATRIBUTOS_DEL_CASO = ("testtype", "useasexample", "hiderestiffail", "mark")
CAMPOS_DEL_CASO = ("testcode", "stdin", "expected", "extra", "display")


def revisar(raiz, casos):
    fallos = []
    preguntas = {p.findtext("name/text"): p for p in raiz.findall("question")}
    nombres = list(dict.fromkeys(c[0] for c in casos))
    if list(preguntas) != nombres:
        fallos.append(f"{len(preguntas)} preguntas para {len(nombres)} ejercicios, o en otro orden")
    for nombre, p in preguntas.items():
        if p.get("type") != "coderunner" or p.findtext("defaultgrade") != "10":
            fallos.append(f"{nombre}: no es una pregunta de CodeRunner de 10 puntos")
        for campo, valor in CAMPOS.items():
            texto = p.findtext(campo)
            if texto is None:
                fallos.append(f"{nombre}: falta {campo}")
            elif valor is None and not texto.strip() or valor and texto != valor:
                fallos.append(f"{nombre}: {campo} vale «{texto[:40]}»")
        if p.findtext("answer") == p.findtext("answerpreload"):
            fallos.append(f"{nombre}: la respuesta modelo es el código inicial")
        if "{{ STUDENT_ANSWER | e('py') }}" not in (p.findtext("template") or ""):
            fallos.append(f"{nombre}: la plantilla no lleva la respuesta del estudiante")
        json.loads(p.findtext("sandboxparams") or "{}")
        propios = [c for c in casos if c[0] == nombre]
        pruebas = p.findall("testcases/testcase")
        if len(pruebas) != len(propios):
            fallos.append(f"{nombre}: {len(pruebas)} casos, y el ejercicio tiene {len(propios)}")
        if sum(float(t.get("mark", "0")) for t in pruebas) != 10:
            fallos.append(f"{nombre}: los puntos de sus casos no suman 10")
        for i, (t, (_, oculto, titulo)) in enumerate(zip(pruebas, propios), 1):
            donde = f"{nombre}, caso {i}"
            faltan = [a for a in ATRIBUTOS_DEL_CASO if t.get(a) is None]
            faltan += [c for c in CAMPOS_DEL_CASO if t.find(c + "/text") is None]
            if faltan:
                fallos.append(f"{donde}: faltan {', '.join(faltan)}")
                continue
            if t.get("testtype") != "0" or t.get("hiderestiffail") != "0":
                fallos.append(f"{donde}: testtype o hiderestiffail no es 0")
            display = t.findtext("display/text")
            if display != ("HIDE" if oculto == "1" else "SHOW"):
                fallos.append(f"{donde}: display es {display}, y el caso {'es' if oculto == '1' else 'no es'} oculto")
            if oculto == "1" and t.get("useasexample") != "0":
                fallos.append(f"{donde}: un caso oculto no puede ser ejemplo")
            if t.findtext("testcode/text") != titulo:
                fallos.append(f"{donde}: el título no es «{titulo}»")
            extra = json.loads(t.findtext("extra/text"))
            if set(extra) != {"entrada", "estado", "ficheros", "piezas"}:
                fallos.append(f"{donde}: extra no lleva los datos del caso")
    return preguntas, fallos


def main(xml, fichero_de_casos):
    with open(fichero_de_casos, encoding="utf-8") as f:
        casos = [tuple(linea.rstrip("\n").split("\t", 2)) for linea in f]
    preguntas, fallos = revisar(ET.parse(xml).getroot(), casos)
    # Unos casos conocidos, si sus preguntas están, como los dicen sus
    # enunciados: la entrada, la «ó» en UTF-8, una dirección con su nombre y
    # un salto de líneas en su propia línea.
    conocidos = [
        ("raizdemo, ejercicio 1", "stdin", "2\n7\n"),
        ("raizdemo, ejercicio 1", "expected",
         "CALCULO DE RAIZ CUADRADA \nINTRODUCIR NUMERO:  RESULTADO ES 1.41421356237\n"),
        ("excepcionesdemo, ejercicio 1", "expected", re.compile("Excepción de detectada\\.")),
        ("memoriademo, ejercicio 1", "expected", re.compile(r"- ptr this +\{\{A_e1\}\}\n")),
        ("funcionesdemo, ejercicio 2", "expected",
         re.compile(r"^\{\{\.\.\.\}\}\nFunc\. ej0503matriz \n")),
    ]
    for nombre, campo, valor in conocidos:
        if nombre not in preguntas:
            continue
        texto = preguntas[nombre].findtext(f"testcases/testcase/{campo}/text")
        if texto is None or (texto != valor if isinstance(valor, str) else not valor.search(texto)):
            fallos.append(f"{nombre}, caso 1: {campo} no es el del enunciado: «{texto}»")
    for f in fallos:
        print(f, file=sys.stderr)
    return 1 if fallos else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("Uso: python3 revisar-moodle.py XML CASOS")
    sys.exit(main(*sys.argv[1:]))
