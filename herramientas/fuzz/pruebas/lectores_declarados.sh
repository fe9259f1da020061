#!/usr/bin/env bash
# Cada programa entero y cada rutina que lee de la entrada estándar lo dice
# en el catálogo (su clase de entrada, de la que salen su objetivo del
# fuzzing y sus semillas): uno que leyera sin decirlo quedaría sin fuzzing,
# y ninguna otra prueba lo notaría. Lo que se mira es lo que hace, no lo que
# dice su fila: cada uno se ejecuta con la entrada en un fichero abierto
# aquí, y el hijo comparte la posición de ese fichero, así que tras la
# ejecución /proc/PID/fdinfo dice si leyó algo (la biblioteca de C lee de una
# vez todo lo que cabe en su búfer).
#
# Uso: lectores_declarados.sh BIN CATÁLOGO
#
# Estado: 0 si todo lo que lee lo dice; 1 si no, con una línea por cada uno
# en la salida de error; 2 si no hay catálogo.
set -uo pipefail
raiz=$(cd "$(dirname "$0")/../../.." && pwd)
bin=$(cd "$1" && pwd) || exit 2
source "$raiz/herramientas/lanzador/catalogo.sh"
leer_catalogo "$2" || exit 2

temporal=$(mktemp -d) || exit 2
trap 'rm -rf "$temporal"' EXIT
printf '7\n7\n7\n7\n' >"$temporal/entrada"

declare -A clase=() ejecutor=()
programas=() rutinas=()
for linea in "${CATALOGO[@]}"; do
  partir_linea "$linea"
  case $CLAVE in
    capitulo) programas+=("$PROG") ;;
    ejecutor) ejecutor[$PROG]=$VALOR ;;
    rutina) rutinas+=("$PROG $DE") ;;
    entrada) clase["$PROG $DE"]=$VALOR ;;
  esac
done

# La posición del descriptor 3 de este guion, tras ejecutar lo que sigue con
# él como entrada estándar, en una carpeta de trabajo propia. Un programa
# que espera sin leer (ej0403 espera ocho segundos) se detiene a los dos.
leido() {
  local trabajo
  trabajo=$(mktemp -d "$temporal/trabajo.XXXXXX") || return 2
  exec 3<"$temporal/entrada"
  local estado
  (cd "$trabajo" && exec timeout 2 "$@" <&3 >/dev/null 2>&1)
  estado=$?
  # 126 y 127: no se pudo ejecutar; sin ejecutar, tampoco se leería nada.
  if ((estado == 126 || estado == 127)); then
    echo "$1: no se pudo ejecutar" >&2
    return 2
  fi
  awk '$1 == "pos:" { print $2 }' /proc/self/fdinfo/3
  exec 3<&-
}

fallos=0
comprobar() {
  local quien=$1 posicion
  shift
  [[ -n ${clase[$quien]-} ]] && return
  posicion=$(leido "$@") || {
    fallos=1
    return
  }
  if [[ $posicion != 0 ]]; then
    if [[ $quien == *" -" ]]; then
      quien="el programa ${quien% -}"
    fi
    echo "$quien lee de la entrada estándar y el catálogo no lo dice" >&2
    fallos=1
  fi
}

for p in "${programas[@]}"; do
  comprobar "$p -" "$bin/$p"
done
for r in "${rutinas[@]}"; do
  read -r p nombre <<<"$r"
  comprobar "$r" "$bin/${ejecutor[$p]}" "$nombre"
done
exit "$fallos"
