# shellcheck shell=bash
# La lista de los programas (programas.txt) para los guiones de bash: se
# carga con «source», y da lo que la lista dice de cada programa.
#
#   leer_programas FICHERO  llena PROGRAMAS (los nombres, en el orden del
#                           curso), y CAPITULO, TEMA y FINAL, indexadas por
#                           nombre; ante una línea mal escrita lo dice en la
#                           salida de error y devuelve 2
#   es_programa NOMBRE      si NOMBRE es uno de ellos, letra a letra
#   es_uno_de NOMBRE N...   si NOMBRE es, letra a letra, uno de los N
#
# El formato lo explica la cabecera de programas.txt.

# Las usan los guiones que cargan este fichero.
# shellcheck disable=SC2034
PROGRAMAS=()
# shellcheck disable=SC2034
declare -A CAPITULO=() TEMA=() FINAL=()

leer_programas() {
  local linea
  # Un tema acaba en su último carácter que no es un espacio; lo sigue el
  # final, tras dos espacios o más.
  local forma='^([0-9]+) +([a-z]+) +(.*[^ ])  +(pausa|sin-pausa)$'
  PROGRAMAS=() CAPITULO=() TEMA=() FINAL=()
  while IFS= read -r linea || [[ -n $linea ]]; do
    # CR LF (una copia sacada en Windows) vale como salto de línea; un CR
    # en otro sitio deja la línea mal escrita, como para CMake y la web.
    linea=${linea%$'\r'}
    [[ $linea == [0-9]* ]] || continue
    if [[ $linea == *$'\r'* || ! $linea =~ $forma ]]; then
      printf '%s: línea mal escrita: %s\n' "$1" "$linea" >&2
      return 2
    fi
    PROGRAMAS+=("${BASH_REMATCH[2]}")
    CAPITULO[${BASH_REMATCH[2]}]=${BASH_REMATCH[1]}
    TEMA[${BASH_REMATCH[2]}]=${BASH_REMATCH[3]}
    FINAL[${BASH_REMATCH[2]}]=${BASH_REMATCH[4]}
  done <"$1"
}

# Se compara con cada nombre entero: un patrón (grep, un case) dejaría pasar
# un nombre con un salto de línea o con comodines.
es_uno_de() {
  local n
  for n in "${@:2}"; do
    [[ $n == "$1" ]] && return 0
  done
  return 1
}

es_programa() {
  es_uno_de "$1" "${PROGRAMAS[@]}"
}
