#!/usr/bin/env bash
# Un cambio que no compila: make run muestra el mensaje del compilador, con
# su fichero y su línea, y nada de ninja; el estado no es 0, y el programa
# no escribe nada. La fuente se restaura después.
#
# Uso: error_de_compilacion.sh ÁRBOL MAKE
set -uo pipefail
arbol=$1
make=$2
fuente=$arbol/clasesdemo/ejercicios.cpp
temporal=$(mktemp -d "${TMPDIR:-/tmp}/error-de-compilacion-XXXXXX") || exit 2
cp "$fuente" "$temporal/original" || exit 2
trap 'cp "$temporal/original" "$fuente"; rm -rf "$temporal"' EXIT
printf 'int roto = ;\n' >>"$fuente"
estado=0
env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS PROGRAMA=clasesdemo "$make" -s -C "$arbol" run \
  </dev/null >"$temporal/salida" 2>"$temporal/error" || estado=$?
cat "$temporal/error"
fallo=0
if ((estado == 0)); then
  echo "make run terminó con 0" >&2
  fallo=1
fi
if ! grep -q 'clasesdemo/ejercicios.cpp:[0-9]*:[0-9]*: error:' "$temporal/error"; then
  echo "falta el mensaje del compilador, con su fichero y su línea" >&2
  fallo=1
fi
if grep -q -e '^FAILED' -e '^ninja' -e '^\[' "$temporal/error"; then
  echo "el mensaje lleva líneas de ninja" >&2
  fallo=1
fi
if [[ -s $temporal/salida ]]; then
  echo "la salida estándar no está vacía" >&2
  fallo=1
fi
exit "$fallo"
