#!/usr/bin/env bash
# Lo que el programa deja vivo en otra sesión (setsid), fuera de su grupo,
# no sobrevive al comparador. El hijo cierra sus salidas, como un demonio:
# el comparador no lo espera por ellas.
#
# Uso: descendientes.sh COMPARADOR
set -uo pipefail
pid=$PWD/descendiente.pid
rm -f "$pid"
# shellcheck disable=SC2016
"$1" --limite 5 -- /bin/sh -c \
  'setsid /bin/sh -c "exec >/dev/null 2>&1 </dev/null; echo \$\$ > \"\$1\"; exec sleep 57" sh "$1" &
   while [ ! -s "$1" ]; do sleep 0.01; done' sh "$pid"
e=$?
((e == 0)) || {
  echo "el comparador terminó con $e"
  exit 1
}
p=$(cat "$pid")
if kill -0 "$p" 2>/dev/null; then
  kill "$p"
  echo "el proceso $p, en otra sesión, sigue vivo"
  exit 1
fi
