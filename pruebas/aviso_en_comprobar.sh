#!/bin/sh
# Una solución buena con un aviso: la del ejercicio 1 de raizdemo con una
# variable sin usar. make comprobar muestra el aviso en la salida de error
# (sin colores, fuera de un terminal), ejecuta los casos y los da todos por
# buenos: estado 0 y results.json con pass en todo. La construcción del
# preset, la de make test, se detiene en la misma variable, como error.
# Después la fuente queda restaurada y tocada, para que la construcción
# siguiente no quede con el cambio. Si falla, muestra lo que vio.
#
# Uso: aviso_en_comprobar.sh ÁRBOL MAKE
arbol=$1
make=$2
dir=$(cd "$(dirname "$0")" && pwd)
f=$arbol/raizdemo/ejercicios.cpp
cp "$f" "$f.orig" || exit 2
patch --batch --silent -d "$arbol" -p1 <"$arbol/soluciones/raizdemo/1/cambio.patch" || exit 2
sed -i 's/^int ej01raiz() {$/&\
    int prueba = 5;/' "$f"
grep -q '^    int prueba = 5;$' "$f" || exit 2

env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS LC_ALL=C.UTF-8 PROGRAMA=raizdemo EJERCICIO=1 \
  "$make" -s --no-print-directory -C "$arbol" comprobar </dev/null >comprobar.salida 2>comprobar.error
e=$?
estados=$(cmake -DFICHERO="$arbol/build/comprobar/raizdemo/1/results.json" \
  -P "$dir/estados_de_resultados.cmake" 2>&1)
(cd "$arbol" && cmake --preset default && cmake --build --preset default --target raizdemo-ejercicios) \
  >comprobar.estricta 2>&1
e_estricta=$?
mv "$f.orig" "$f" && touch "$f" || exit 2

escape=$(printf '\033')
# Cada caso del ejercicio, visible u oculto, bien; y pass en la ejecución
# entera y en cada caso.
m=$(find "$arbol/ejercicios/raizdemo/1/casos" "$arbol/ejercicios/raizdemo/1/ocultos" \
  -name '*.salida' 2>/dev/null | wc -l)
test "$m" -ge 1 || exit 2
casos=$(k=1; while test $k -le "$m"; do echo "caso $k: bien"; k=$((k + 1)); done; echo "$m de $m casos")
pases=$(k=0; while test $k -le "$m"; do echo pass; k=$((k + 1)); done)
if test $e -eq 0 && test "$(cat comprobar.salida)" = "$casos" &&
  grep -q 'raizdemo/ejercicios.cpp:[0-9]*:[0-9]*: warning: unused variable' comprobar.error &&
  ! grep -q "$escape" comprobar.error && test "$estados" = "$pases" &&
  test $e_estricta -ne 0 &&
  grep -q 'raizdemo/ejercicios.cpp:[0-9]*:[0-9]*: error: unused variable' comprobar.estricta; then
  exit 0
fi
echo "make comprobar: estado $e; results.json: $estados"
cat comprobar.salida comprobar.error comprobar.estricta
exit 1
