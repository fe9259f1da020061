#!/usr/bin/env bash
# Una copia del árbol del cuaderno, sin sus construcciones ni .git, para las
# pruebas que construyen y ejecutan como el estudiante sin tocar el suyo.
#
# Uso: copiar_arbol.sh RAÍZ COPIA
set -euo pipefail
raiz=$1
copia=$2
rm -rf "$copia"
mkdir -p "$copia"
cd "$raiz"
tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$copia"
