#!/bin/sh
# make figura con memoriademo: deja sus dos figuras en su carpeta de trabajo
# y escribe sus rutas. La vida de los objetos muestra la cuenta de cada
# versión: la A acaba en −1 (la copia implícita y la asignación no suman, y
# el destructor siempre resta); la B y la C, en 0. Un programa sin nada que
# dibujar (raizdemo) hace fallar a make.
#
# Uso: figura.sh ÁRBOL MAKE
arbol=$1
make=$2
trabajo=$arbol/build/trabajo/memoriademo
rm -f "$trabajo"/figura*
ejecutar() {
  env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS LC_ALL=C.UTF-8 PROGRAMA="$1" \
    "$make" -s --no-print-directory -C "$arbol" figura </dev/null 2>/dev/null
}
ejecutar memoriademo | sed "s|^$arbol/||"
echo "estado $?"
for f in "$trabajo/figura.svg" "$trabajo/figura-memoria.svg"; do
  head -c 4 "$f"
  echo
done
grep -o '>acaba en [^<]*' "$trabajo/figura.svg" | cut -c2-
ejecutar raizdemo >/dev/null
echo "raizdemo: estado $?"
