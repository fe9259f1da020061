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
#   listar_casos CARPETA    los números de los casos de un ejercicio, en orden:
#                           los de casos/, que ve el estudiante, y los de
#                           ocultos/, que su copia no lleva; un número está
#                           en una sola de las dos
#   carpeta_del_caso CARPETA K  la carpeta que tiene el caso K (casos/ u
#                           ocultos/), con sus K.salida, K.entrada, K.estado,
#                           K.ficheros/ y K.titulo
#   es_oculto CARPETA K     si el caso K es de los que el estudiante no ve
#   titulo_del_caso CARPETA K  qué comprueba el caso: la primera línea de su
#                           K.titulo, o «caso K» si no lo tiene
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
  local d
  for d in "$1/casos" "$1/ocultos"; do
    [[ -d $d ]] && find "$d" -maxdepth 1 -name '*.salida' -printf '%f\n'
  done | sed 's/\.salida$//' | grep -E '^[0-9]+$' | sort -n
}

carpeta_del_caso() {
  if [[ -f $1/ocultos/$2.salida ]]; then
    echo "$1/ocultos"
  else
    echo "$1/casos"
  fi
}

es_oculto() {
  [[ -f $1/ocultos/$2.salida ]]
}

titulo_del_caso() {
  local titulo="" fichero
  fichero=$(carpeta_del_caso "$1" "$2")/$2.titulo
  if [[ -f $fichero ]]; then
    IFS= read -r titulo <"$fichero" || true
  fi
  echo "${titulo:-caso $2}"
}

orden_del_ejercicio() {
  grep -v '^#' "$1/ejercicio.txt" | grep -m1 .
}

puntos_del_caso() {
  echo $((10 / $1 + ($2 <= 10 % $1 ? 1 : 0)))
}
