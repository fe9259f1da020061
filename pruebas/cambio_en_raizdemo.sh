#!/bin/sh
# Un cambio en main.cpp de raizdemo, lo que ejecuta make run con él y cómo
# queda la fuente después: restaurada y tocada, para que la construcción
# siguiente no quede con el cambio. CASO es uno de:
#   aviso     una variable sin usar: make run la avisa, sin colores fuera de
#             un terminal, y ejecuta el programa; la construcción del preset
#             (la de make test) se detiene en ella, como error
#   sigint    el programa termina por SIGINT, como con Ctrl+C
#   sigterm   el programa termina por SIGTERM
# En los dos últimos, lo que make run escribe en la salida de error, y su
# estado, van a la salida de error.
#
# Uso: cambio_en_raizdemo.sh ÁRBOL MAKE CASO
arbol=$1
make=$2
caso=$3
f=$arbol/raizdemo/main.cpp
cp "$f" "$f.orig" || exit 2
case $caso in
  aviso) linea='    int prueba = 5;' ;;
  sigint) linea='    std::signal(SIGINT, SIG_DFL), std::raise(SIGINT);' ;;
  sigterm) linea='    std::signal(SIGTERM, SIG_DFL), std::raise(SIGTERM);' ;;
  *) exit 2 ;;
esac
{
  echo '#include <csignal>'
  sed "s/^int main() {\$/&\\
$linea/" "$f.orig"
} >"$f"
ejecutar() {
  env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS LC_ALL=C.UTF-8 PROGRAMA=raizdemo \
    "$make" -s --no-print-directory -C "$arbol" run </dev/null
}
resultado=0
if [ "$caso" = aviso ]; then
  ejecutar >salida 2>error
  e=$?
  (cd "$arbol" && cmake --preset default && cmake --build --preset default --target raizdemo) \
    >estricta 2>&1
  e_estricta=$?
  cat error estricta
  escape=$(printf '\033')
  test $e -eq 0 && grep -q 'raizdemo/main.cpp:9:9: warning: unused variable' error &&
    ! grep -q "$escape" error && grep -q '^raizdemo01$' salida &&
    test $e_estricta -ne 0 && grep -q 'raizdemo/main.cpp:9:9: error: unused variable' estricta ||
    resultado=1
else
  ejecutar >/dev/null
  echo "estado $?" >&2
fi
mv "$f.orig" "$f" && touch "$f" || exit 2
exit $resultado
