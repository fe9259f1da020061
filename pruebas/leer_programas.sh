#!/usr/bin/env bash
# El lector de programas.txt de los guiones, ante la lista dada: sale con su
# estado, y lo que dice va a la salida de error.
#
# Uso: leer_programas.sh LISTA
set -uo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
source "$raiz/herramientas/lanzador/programas.sh"
leer_programas "$1"
