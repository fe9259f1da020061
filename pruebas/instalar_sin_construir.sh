#!/usr/bin/env bash
# cmake --install no construye: tras make run, que solo construye raizdemo,
# falta el resto. La instalación falla (estado distinto de 0), dice qué
# falta y que no se ha construido, y no copia nada. El make run es de la
# prueba: sin él, dependería de lo que otras dejaron construido.
#
# Uso: instalar_sin_construir.sh ÁRBOL MAKE CMAKE
set -uo pipefail
arbol=$1
make=$2
cmake=$3
temporal=$(mktemp -d "${TMPDIR:-/tmp}/instalar-sin-construir-XXXXXX") || exit 2
trap 'rm -rf "$temporal"' EXIT
if ! env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS PROGRAMA=raizdemo "$make" -s -C "$arbol" run \
  </dev/null >/dev/null 2>&1; then
  echo "make run falló" >&2
  exit 1
fi
destino=$temporal/destino
estado=0
"$cmake" --install "$arbol/build" --prefix "$destino" >/dev/null 2>"$temporal/error" || estado=$?
cat "$temporal/error"
fallo=0
if ((estado == 0)); then
  echo "cmake --install terminó con 0" >&2
  fallo=1
fi
# CMake parte los mensajes largos en líneas: se leen como una.
if ! tr '\n' ' ' <"$temporal/error" | tr -s ' ' |
  grep -Eq 'falta [^ ]+/bin/[a-z-]+, que aún no se ha construido'; then
  echo "el mensaje no dice qué falta" >&2
  fallo=1
fi
if [[ -e $destino ]] && [[ -n $(find "$destino" ! -type d) ]]; then
  echo "se copió algo:" >&2
  find "$destino" ! -type d >&2
  fallo=1
fi
exit "$fallo"
