#!/bin/sh
# La primera hora con archivosdemo: su carpeta de trabajo aún no tiene los
# ficheros que leen el programa y leerArchivoTexto. Antes de ejecutar, make
# run dice cuál falta y qué orden lo crea; una vez creado, ya no lo dice.
# Lo que escribe make run en la salida de error, y el estado de cada make,
# van a la salida de error.
#
# Uso: ficheros_que_faltan.sh ÁRBOL MAKE
arbol=$1
make=$2
trabajo=$arbol/build/trabajo/archivosdemo
rm -f "$trabajo/TestBinBloque" "$trabajo/TestTexto" || exit 2
ejecutar() {
  env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS LC_ALL=C.UTF-8 PROGRAMA=archivosdemo \
    "$make" -s --no-print-directory -C "$arbol" run "$@" </dev/null >/dev/null
  echo "estado $?" >&2
}
ejecutar
ejecutar RUTINA=leerArchivoTexto
ejecutar RUTINA=grabarArchivoBinarioBloque
ejecutar
