#!/usr/bin/env bash
# Las líneas «rutina» y «caso» que herramientas/referencias.cmake escribe
# para clasesdemo y la rutina dada (vacía: el programa entero).
#
# Uso: referencias.sh CMAKE CONSTRUCCIÓN RAÍZ RUTINA
set -euo pipefail
"$1" "-DCONSTRUCCION=$2" -DPROGRAMA=clasesdemo "-DRUTINA=$4" -DSALIDA=lista \
  -P "$3/herramientas/referencias.cmake"
grep -E '^(rutina|caso) ' lista
