#!/bin/sh
# Un ejercicio que no compila, con un byte Latin-1 (é, 0xE9) en la línea del
# error: make comprobar sale con 2 y results.json, JSON en UTF-8 válido, dice
# status error, sin casos, con los mensajes del compilador en message: la
# ruta relativa a la raíz (<solution-dir>/raizdemo/ejercicios.cpp), ninguna
# de esta máquina, y la é en UTF-8. Después la fuente queda restaurada y
# tocada. Si falla, muestra lo que vio.
#
# Uso: no_compila_en_comprobar.sh ÁRBOL MAKE
arbol=$1
make=$2
f=$arbol/raizdemo/ejercicios.cpp
r=$arbol/build/comprobar/raizdemo/1/results.json
cp "$f" "$f.orig" || exit 2
printf 'int rota() { return "caf\351" + ; }\n' >>"$f" || exit 2
rm -f "$r"
env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS LC_ALL=C.UTF-8 PROGRAMA=raizdemo EJERCICIO=1 \
  "$make" -s --no-print-directory -C "$arbol" comprobar </dev/null >comprobar.salida 2>comprobar.error
e=$?
mv "$f.orig" "$f" && touch "$f" || exit 2

raiz=$(cd "$arbol" && pwd)
if test $e -eq 2 && iconv -f UTF-8 -t UTF-8 "$r" >/dev/null 2>&1 &&
  test "$(jq -r '[.version, .status, (.tests | length)] | map(tostring) | join(" ")' "$r")" = "2 error 0" &&
  jq -e '.message | contains("<solution-dir>/raizdemo/ejercicios.cpp:") and contains("café")' "$r" >/dev/null &&
  ! grep -qF "$raiz/" "$r"; then
  exit 0
fi
echo "make comprobar: estado $e"
cat "$r" comprobar.salida comprobar.error
exit 1
