#!/bin/sh
# Un cambio en main.cpp de raizdemo, lo que ejecuta make run con él y cómo
# queda la fuente después: restaurada y tocada, para que la construcción
# siguiente no quede con el cambio. CASO es uno de:
#   `aviso`   una variable sin usar: make run la avisa, sin colores fuera de
#             un terminal, y ejecuta el programa; la construcción del preset
#             (la de make test) se detiene en ella, como error
#   `diferencias`  la primera línea que escribe cambia: su transcripción falla
#             en CTest con esa línea, la de antes y la de ahora, y no con la
#             transcripción entera
#   `sigint`  el programa termina por la señal SIGINT, como con Ctrl+C
#   `sigterm` el programa termina por la señal SIGTERM
# En estos dos últimos, lo que make run escribe en la salida de error, y su
# estado, van a la salida de error; los dos primeros, si fallan, muestran lo
# que vieron.
#
# Uso: cambio_en_raizdemo.sh ÁRBOL MAKE CASO
arbol=$1
make=$2
caso=$3
f=$arbol/raizdemo/main.cpp
cp "$f" "$f.orig" || exit 2
linea=""
case $caso in
  aviso) linea='    int prueba = 5;' ;;
  sigint) linea='    std::signal(SIGINT, SIG_DFL), std::raise(SIGINT);' ;;
  sigterm) linea='    std::signal(SIGTERM, SIG_DFL), std::raise(SIGTERM);' ;;
  diferencias) sed 's/"raizdemo01\\n"/"raizdemo02\\n"/' "$f.orig" >"$f" ;;
  *) exit 2 ;;
esac
if [ -n "$linea" ]; then
  {
    echo '#include <csignal>'
    sed "s/^int main() {\$/&\\
$linea/" "$f.orig"
  } >"$f"
fi
ejecutar() {
  env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS LC_ALL=C.UTF-8 PROGRAMA=raizdemo \
    "$make" -s --no-print-directory -C "$arbol" run </dev/null
}
resultado=0
if [ "$caso" = aviso ]; then
  ejecutar >aviso.salida 2>aviso.error
  e=$?
  (cd "$arbol" && cmake --preset default && cmake --build --preset default --target raizdemo) \
    >aviso.estricta 2>&1
  e_estricta=$?
  cat aviso.error aviso.estricta
  escape=$(printf '\033')
  test $e -eq 0 && grep -q 'raizdemo/main.cpp:9:9: warning: unused variable' aviso.error &&
    ! grep -q "$escape" aviso.error && grep -q '^raizdemo01$' aviso.salida &&
    test $e_estricta -ne 0 && grep -q 'raizdemo/main.cpp:9:9: error: unused variable' aviso.estricta ||
    resultado=1
elif [ "$caso" = diferencias ]; then
  env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS PROGRAMA=raizdemo \
    "$make" -s -C "$arbol" comparar </dev/null >/dev/null 2>&1
  ctest --test-dir "$arbol/build" -R '^raizdemo\.programa_2_pausa_real$' --output-on-failure \
    >diferencias.salida 2>&1
  e=$?
  cat diferencias.salida
  test $e -ne 0 && grep -q '^- raizdemo01$' diferencias.salida &&
    grep -q '^+ raizdemo02$' diferencias.salida && ! grep -q '=== esperado' diferencias.salida ||
    resultado=1
else
  ejecutar >/dev/null
  echo "estado $?" >&2
fi
mv "$f.orig" "$f" && touch "$f" || exit 2
exit $resultado
