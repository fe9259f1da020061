# Las partes de un fuente C++ o JavaScript que miran los guiones de estilo y
# de ortografía: con -v parte=comentarios, el texto de cada comentario; con
# -v parte=literales, el de cada cadena o carácter, sin sus comillas. Escribe
# una línea por cada línea del fuente, vacía si no hay nada, para que cada una
# conserve su número. Un comentario /* */ sigue en las líneas siguientes, y
# una cadena también (las R"(...)" de varias líneas). El ' entre dos cifras
# (4'000'000) separa cifras: no abre un carácter. Con -v js=1, la comilla
# invertida abre una cadena, como en JavaScript, y una expresión regular no.
# Con -v separador=…, ese texto va tras cada cadena.
FNR == 1 { bloque = 0; cadena = 0 }
{
  salida = ""
  n = length($0)
  previo = ""
  for (i = 1; i <= n; i++) {
    c = substr($0, i, 1); d = substr($0, i, 2)
    if (!bloque && !cadena && i > 1 && substr($0, i - 1, 1) !~ /[ \t]/) previo = substr($0, i - 1, 1)
    if (bloque) {
      if (d == "*/") { bloque = 0; i++ }
      else if (parte == "comentarios") salida = salida c
    } else if (cadena) {
      if (c == "\\") { if (parte == "literales") salida = salida d; i++ }
      else if (c == comilla) { cadena = 0; if (parte == "literales") salida = salida separador }
      else if (parte == "literales") salida = salida c
    } else if (d == "//") { if (parte == "comentarios") salida = salida substr($0, i + 2); break }
    else if (d == "/*") { bloque = 1; i++ }
    else if (c == "\"" || (js && c == "\140")) { cadena = 1; comilla = c }
    else if (js && c == "/" && previo ~ /^[(,=:[!&|?{};]?$/) i = finRegex(i)
    else if (c == "\047" && !(substr($0, i - 1, 1) ~ /[0-9]/ && substr($0, i + 1, 1) ~ /[0-9]/)) {
      cadena = 1; comilla = c
    }
  }
  print salida
}

# Una expresión regular de JavaScript (/[&<>"']/g) no abre cadenas: se salta
# hasta la / que la cierra, fuera de las clases [ ].
function finRegex(i,    clase, c) {
  clase = 0
  for (i++; i <= n; i++) {
    c = substr($0, i, 1)
    if (c == "\\") i++
    else if (c == "[") clase = 1
    else if (c == "]") clase = 0
    else if (c == "/" && !clase) return i
  }
  return n
}
