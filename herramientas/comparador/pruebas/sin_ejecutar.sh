#!/usr/bin/env bash
# Un fichero esperado mal escrito es un error de la orden: el comparador lo
# ve antes de ejecutar el programa, que no llega a crear su fichero. Sale
# con el estado del comparador, si el programa no se ejecutó.
#
# Uso: sin_ejecutar.sh TRANSCRIPCION ESPERADO_MAL_ESCRITO
set -uo pipefail
marca=$PWD/ejecutado
"$1" --esperado-error "$2" -- touch "$marca"
estado=$?
if [[ -e $marca ]]; then
  echo "el programa se ejecutó" >&2
  exit 1
fi
exit "$estado"
