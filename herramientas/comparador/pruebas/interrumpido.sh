#!/usr/bin/env bash
# SIGINT, SIGTERM o SIGHUP al comparador: el programa no sigue vivo y la
# carpeta temporal no queda. Escribe, por cada señal, su nombre y el estado
# del comparador (y «vivo» si el programa siguió), y lo que queda en la
# carpeta de las temporales (nada). `env --default-signal`: un `&` sin
# control de trabajos ignora SIGINT, y el comparador deja ignorado lo que
# ya lo estaba.
#
# Uso: interrumpido.sh TRANSCRIPCION
set -uo pipefail
mkdir temporales || exit 2
export TMPDIR=$PWD/temporales
for s in INT TERM HUP; do
  rm -f pid
  # El $$ es del sh de dentro: va entre comillas simples.
  # shellcheck disable=SC2016
  env --default-signal=INT "$1" --limite 30 -- /bin/sh -c 'echo $$ > "$1" && exec sleep 57' sh "$PWD/pid" &
  n=0
  while [[ ! -s pid ]] && ((n < 500)); do
    sleep 0.01
    n=$((n + 1))
  done
  kill "-$s" $!
  wait $!
  e=$?
  p=$(cat pid)
  if kill -0 "$p" 2>/dev/null; then
    echo "$s $e vivo"
    kill "$p"
  else
    echo "$s $e"
  fi
  ls -A temporales
done
