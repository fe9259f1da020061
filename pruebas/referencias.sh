#!/usr/bin/env bash
# Las líneas «rutina» y «caso» que casos_de_referencia (de
# herramientas/lanzador/catalogo.sh) da, del catálogo de la construcción, para
# clasesdemo y la rutina dada (vacía: el programa entero).
#
# Uso: referencias.sh CONSTRUCCIÓN RAÍZ RUTINA
set -euo pipefail
source "$2/herramientas/lanzador/catalogo.sh"
leer_catalogo "$1/catalogo.txt"
casos_de_referencia clasesdemo "$3" | grep -E '^(rutina|caso) '
