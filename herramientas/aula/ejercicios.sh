# shellcheck shell=bash
# Los ejercicios del cuaderno (ejercicios/PROGRAMA/N/) para los guiones de
# bash: se carga con «source».
#
#   listar_ejercicios RAÍZ  una línea «PROGRAMA N» por ejercicio, en el orden
#                           del curso y, dentro de cada programa, por número,
#                           según la regla de cmake/ejercicios.cmake (la de la
#                           construcción y el catálogo), con cmake -P: sirve
#                           sin construir nada
#   es_ejercicio RAÍZ PROGRAMA N  si ejercicios/PROGRAMA/N/ es un ejercicio
#   listar_casos CARPETA    los números de los casos de un ejercicio, en orden
#   orden_del_ejercicio CARPETA  la orden que ejecuta el ejercicio: la primera
#                           línea de su ejercicio.txt que no es un comentario
#   puntos_del_caso M I     los puntos del caso I (desde 1) de un ejercicio
#                           de M casos: cada ejercicio vale 10, repartidos
#                           entre sus casos (los primeros llevan el resto)

listar_ejercicios() {
  cmake -DRAIZ="$1" -P "$1/cmake/ejercicios.cmake"
}

es_ejercicio() {
  local p n
  while read -r p n; do
    [[ $p == "$2" && $n == "$3" ]] && return 0
  done < <(listar_ejercicios "$1")
  return 1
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
