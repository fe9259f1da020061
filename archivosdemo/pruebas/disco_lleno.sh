#!/usr/bin/env bash
# Un disco lleno para un fichero: en la carpeta del caso, FICHERO es un
# enlace a /dev/full, y después se ejecuta la orden. Sin /dev/full lo dice,
# y la prueba se da por saltada.
#
# Uso: disco_lleno.sh FICHERO ORDEN [ARGUMENTOS...]
set -euo pipefail
if [[ ! -e /dev/full ]]; then
  echo "sin /dev/full: se salta la prueba" >&2
  exit 0
fi
ln -s /dev/full "$1"
shift
exec "$@"
