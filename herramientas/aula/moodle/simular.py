"""La calificación de CodeRunner, simulada aquí: para cada pregunta del XML,
la respuesta modelo debe sacar todos los puntos y el código inicial, no.
Con --pregunta, solo las de esos nombres.

Uso: python3 simular.py XML... [--pregunta NOMBRE]... [--sin-plantilla]

Cómo lo hace CodeRunner con un calificador de plantilla (TemplateGrader, sin
combinador), y cómo se imita:
  - por cada caso, Twig rellena la plantilla: aquí solo se sustituyen las
    dos variables que usa, {{ STUDENT_ANSWER | e('py') }} y
    {{ TEST.extra | e('py') }}; e('py') escapa \\, las comillas, \\n y \\r,
    para dejar el texto entre comillas de Python;
  - Jobe ejecuta el resultado con python3 y devuelve su salida, con cada
    byte que no es UTF-8 escrito como \\xNN: aquí igual;
  - la salida es el JSON del caso, con su fraction: los puntos del caso
    (mark) por esa fracción.
Con --sin-plantilla se califica como lo haría el calificador de igualdad
de cpp_program, sin plantilla: el programa se compila y se ejecuta, Jobe
cambia sus bytes Latin-1 por \\xNN y se compara con el campo expected. Es lo
que no sirve: una salida con «ó» no casa nunca.

Escribe una línea por pregunta; sale con 0 si todas son como deben, 1 si no.
"""
import base64
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import calificar  # noqa: E402  (la misma compilación que la plantilla)


def escape_py(texto):
    """El filtro e('py') de CodeRunner."""
    for de, a in (("\\", "\\\\"), ("'", "\\'"), ('"', '\\"'), ("\n", "\\n"), ("\r", "\\r")):
        texto = texto.replace(de, a)
    return texto


def renderizar(plantilla, respuesta, caso):
    """La plantilla con las variables de Twig que usa; cualquier otra
    etiqueta de Twig que quede es un error de la exportación."""
    variables = {
        "{{ STUDENT_ANSWER | e('py') }}": escape_py(respuesta),
        "{{ TEST.extra | e('py') }}": escape_py(caso.findtext("extra/text") or ""),
    }
    partes = re.split(r"(\{\{.*?\}\}|\{%.*?%\}|\{#.*?#\})", plantilla, flags=re.S)
    for i in range(1, len(partes), 2):
        if partes[i] not in variables:
            raise ValueError(f"etiqueta de Twig desconocida: {partes[i][:40]}")
        partes[i] = variables[partes[i]]
    return "".join(partes)


def como_jobe(salida):
    """Los bytes de una salida como los devuelve Jobe: lo que no es UTF-8,
    como \\xNN."""
    return salida.decode("utf-8", "backslashreplace")


def fraccion_con_plantilla(pregunta, respuesta, caso):
    programa = renderizar(pregunta.findtext("template"), respuesta, caso)
    hecho = subprocess.run([sys.executable, "-"], input=programa.encode(), capture_output=True,
                           timeout=300, check=False)
    if hecho.returncode != 0:
        raise RuntimeError("la plantilla falló: " + hecho.stderr.decode(errors="replace")[-500:])
    return float(json.loads(como_jobe(hecho.stdout))["fraction"])


def fraccion_sin_plantilla(pregunta, respuesta, caso):
    """Solo para preguntas de un fichero editable sin ficheros de trabajo: basta
    para ver que la salida Latin-1 no casa con expected."""
    datos = json.loads(base64.b64decode(re.search(r'b64decode\("([^"]*)"\)\)\n',
                                                  pregunta.findtext("template")).group(1)))
    extra = json.loads(caso.findtext("extra/text"))
    with tempfile.TemporaryDirectory() as carpeta:
        programa, mensajes = calificar.compilar(carpeta, datos, {datos["editables"][0]: respuesta})
        if programa is None:
            raise RuntimeError("no compila: " + mensajes[:500])
        hecho = subprocess.run([programa] + datos["argumentos"],
                               input=base64.b64decode(extra["entrada"]), capture_output=True,
                               timeout=10, check=False)
    return 1.0 if como_jobe(hecho.stdout) == caso.findtext("expected/text") else 0.0


def puntos(pregunta, respuesta, fraccion):
    return sum(float(c.get("mark")) * fraccion(pregunta, respuesta, c)
               for c in pregunta.findall("testcases/testcase"))


def simular(pregunta, fraccion):
    """La línea de la pregunta y si es como debe."""
    nombre = pregunta.findtext("name/text")
    total = sum(float(c.get("mark")) for c in pregunta.findall("testcases/testcase"))
    try:
        modelo = puntos(pregunta, pregunta.findtext("answer"), fraccion)
        inicial = puntos(pregunta, pregunta.findtext("answerpreload"), fraccion)
    except (RuntimeError, ValueError, subprocess.SubprocessError, OSError) as e:
        return f"{nombre}: {e}", False
    bien = modelo == total and inicial < total
    return f"{nombre}: la solución saca {modelo:g} de {total:g}, el código inicial {inicial:g}", bien


def main(argumentos):
    nombres = [argumentos[i + 1] for i, a in enumerate(argumentos) if a == "--pregunta"]
    xmls = [a for i, a in enumerate(argumentos)
            if not a.startswith("--") and (i == 0 or argumentos[i - 1] != "--pregunta")]
    fraccion = fraccion_sin_plantilla if "--sin-plantilla" in argumentos else fraccion_con_plantilla
    preguntas = [q for x in xmls for q in ET.parse(x).getroot().findall("question")
                 if not nombres or q.findtext("name/text") in nombres]
    if not preguntas:
        print("simular: ninguna pregunta", file=sys.stderr)
        return 1
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as hilos:
        resultados = list(hilos.map(lambda q: simular(q, fraccion), preguntas))
    for linea, bien in resultados:
        print(("" if bien else "MAL: ") + linea)
    return 0 if all(bien for _, bien in resultados) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
