# shellcheck shell=bash
# Los ejercicios del cuaderno (ejercicios/PROGRAMA/N/) para los guiones de
# bash: se carga con «source», tras herramientas/programas.sh y
# leer_programas.
#
#   listar_ejercicios RAÍZ  una línea «PROGRAMA N» por ejercicio, en el orden
#                           del curso y, dentro de cada programa, por número
#   listar_casos CARPETA    los números de los casos de un ejercicio, en orden
#   orden_del_ejercicio CARPETA  la orden que ejecuta el ejercicio: la primera
#                           línea de su ejercicio.txt que no es un comentario
#   puntos_del_caso M I     los puntos del caso I (desde 1) de un ejercicio
#                           de M casos: cada ejercicio vale 10, repartidos
#                           entre sus casos (los primeros llevan el resto)

listar_ejercicios() {
  local p n
  for p in "${PROGRAMAS[@]}"; do
    [[ -d $1/ejercicios/$p ]] || continue
    while read -r n; do
      [[ -f $1/ejercicios/$p/$n/ejercicio.txt ]] && echo "$p $n"
    done < <(find "$1/ejercicios/$p" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' |
      grep -E '^[0-9]+$' | sort -n)
  done
}

listar_casos() {
  find "$1/casos" -maxdepth 1 -name '*.salida' -printf '%f\n' | sed 's/\.salida$//' |
    grep -E '^[0-9]+$' | sort -n
}

orden_del_ejercicio() {
  grep -v '^#' "$1/ejercicio.txt" | grep -m1 .
}

puntos_del_caso() {
  echo $((10 / $1 + ($2 <= 10 % $1 ? 1 : 0)))
}
