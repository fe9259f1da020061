#!/usr/bin/env bash
# --escribir-esperado: en la salida estándar, los bytes que describen los
# ficheros esperados, concatenados, con los valores dados; los {{*}} toman
# los suyos en orden, de un fichero al siguiente. Nada en la de error.
#
# Uso: escribir_esperado.sh TRANSCRIPCION CARPETA_DE_LOS_FICHEROS
set -euo pipefail
temporal=$(mktemp -d "${TMPDIR:-/tmp}/escribir-esperado-XXXXXX")
trap 'rm -rf "$temporal"' EXIT
estado=0
"$1" --relativo-a "$2" \
  --escribir-esperado direcciones.salida ambito1.salida ambito2.salida numero.salida \
  --valor a=0x10 --valor b=0x20 --valor c=-8 --valor '*=(nil)' --valor '*=42' \
  >"$temporal/salida" 2>"$temporal/error" || estado=$?
printf 'Excepci\363n uno\n0x10 0x10 0x20 -8 (nil)\n0x10\n0x20\n42\n' >"$temporal/esperado"
cmp "$temporal/esperado" "$temporal/salida"
cat "$temporal/error" >&2
test "$estado" -eq 0 && test ! -s "$temporal/error"
