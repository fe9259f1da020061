#!/usr/bin/env bash
# Una rutina por su ejecutor, en la carpeta de trabajo del programa: el
# fichero que escribe queda en build/trabajo/archivosdemo/, no en la raíz.
#
# Uso: carpeta_de_trabajo.sh ÁRBOL MAKE
set -uo pipefail
arbol=$1
make=$2
if ! env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS PROGRAMA=archivosdemo \
  RUTINA=grabarArchivoBinarioBloque "$make" -s -C "$arbol" run </dev/null >/dev/null 2>&1; then
  echo "make run falló" >&2
  exit 1
fi
fallo=0
if [[ ! -s $arbol/build/trabajo/archivosdemo/TestBinBloque ]]; then
  echo "no está build/trabajo/archivosdemo/TestBinBloque" >&2
  fallo=1
fi
if [[ -e $arbol/TestBinBloque ]]; then
  echo "TestBinBloque quedó en la raíz del árbol" >&2
  fallo=1
fi
exit "$fallo"
