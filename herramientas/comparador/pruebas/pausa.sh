#!/usr/bin/env bash
# Ctrl+Z (SIGTSTP) al comparador detiene también el programa, que va en su
# propio grupo, y el tiempo detenido no cuenta para --limite: un programa
# que tarda 0,6 s pasa con un límite de 1 s aunque se le detenga 1,5 s.
# Mientras, no avanza: su marca no aparece. Sin teclado: las señales las
# manda la prueba.
#
# Uso: pausa.sh COMPARADOR ESPERADO
set -uo pipefail
marca=$PWD/pausa.marca
rm -f "$marca"
# El $1 de dentro es el del sh del programa.
# shellcheck disable=SC2016
"$1" --limite 1 --esperado "$2" -- /bin/sh -c 'sleep 0.6 && : > "$1" && echo hola' sh "$marca" &
c=$!
sleep 0.2
kill -TSTP "$c"
sleep 1.5
if [[ -e $marca ]]; then
  echo "el programa siguió mientras el comparador estaba detenido"
  kill -CONT "$c"
  wait "$c"
  exit 1
fi
kill -CONT "$c"
wait "$c"
e=$?
if ((e != 0)); then
  echo "tras Ctrl+Z y continuar, el comparador terminó con $e, no con 0"
  exit 1
fi
