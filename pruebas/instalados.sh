#!/usr/bin/env bash
# Lo que deja cmake --install de la construcción en bin/, un nombre por
# línea, en el orden de C. Se instala en ./destino.
#
# Uso: instalados.sh CMAKE CONSTRUCCIÓN
set -euo pipefail
"$1" --install "$2" --prefix destino >/dev/null
cd destino/bin
LC_ALL=C ls
