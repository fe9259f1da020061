#!/usr/bin/env bash
# Una orden que debe fallar de un modo preciso: sale con 0 si la orden
# termina con el estado N, y si no, con 1, diciendo con cuál terminó. Lo que
# escribe la orden pasa tal cual.
#
# Uso: termina_con.sh N ORDEN [ARGUMENTOS...]
set -uo pipefail
if (($# < 2)); then
  echo "Uso: $0 N ORDEN [ARGUMENTOS...]" >&2
  exit 2
fi
esperado=$1
shift
"$@"
estado=$?
if ((estado != esperado)); then
  echo "$0: «$1» terminó con $estado, no con $esperado" >&2
  exit 1
fi
