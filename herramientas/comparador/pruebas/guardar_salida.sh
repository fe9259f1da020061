#!/usr/bin/env bash
# --guardar-salida deja lo que escribió el programa, byte a byte, también
# cuando no coincide con lo esperado (el comparador sale con 1).
#
# Uso: guardar_salida.sh TRANSCRIPCION ESPERADO_VACÍO
set -uo pipefail
temporal=$(mktemp -d "${TMPDIR:-/tmp}/guardar-salida-XXXXXX") || exit 2
trap 'rm -rf "$temporal"' EXIT
"$1" --limite 5 --esperado "$2" --guardar-salida "$temporal/s" -- \
  printf 'a\363\nb\n' >/dev/null
estado=$?
fallo=0
if ((estado != 1)); then
  echo "el comparador terminó con $estado, no con 1" >&2
  fallo=1
fi
printf 'a\363\nb\n' | cmp - "$temporal/s" || fallo=1
exit "$fallo"
