# shellcheck shell=bash
# El catálogo del cuaderno para los guiones de bash: se carga con «source».
# Lo escribe la construcción en su forma de líneas: build/catalogo.txt,
# entero, y build/catalogo/PROGRAMA.txt, la parte de un programa, que se
# escribe al construir el programa. Cada línea es «CLAVE PROGRAMA DE VALOR»;
# el formato lo explica DESARROLLO.md («El catálogo»).
#
#   leer_catalogo FICHERO   carga sus líneas en CATALOGO; si no existe, lo
#                           dice en la salida de error y devuelve 2
#   partir_linea LÍNEA      deja sus tres palabras y su valor en CLAVE, PROG,
#                           DE y VALOR
#   del_catalogo CLAVE PROGRAMA
#                           una línea «DE VALOR» por cada línea de esa clave
#                           y ese programa, en su orden
#   rutinas_del_catalogo PROGRAMA
#                           llena RUTINAS y DESCRIPCIONES (en UTF-8), en el
#                           orden del ejecutor
#   casos_de_referencia PROGRAMA [RUTINA]
#                           los casos de referencia del programa entero (sin
#                           RUTINA) o de la rutina: por cada rutina con
#                           casos, «rutina NOMBRE», y por cada caso elegido
#                           «caso NOMBRE», una línea «entorno VAR=VALOR» por
#                           variable, una «orden PALABRA» por palabra y «fin»

# Las usan los guiones que cargan este fichero.
# shellcheck disable=SC2034
CATALOGO=() RUTINAS=() DESCRIPCIONES=()

leer_catalogo() {
  if [[ ! -f $1 ]]; then
    printf 'No está el catálogo %s: se escribe al construir (cmake --build --preset default).\n' "$1" >&2
    return 2
  fi
  mapfile -t CATALOGO <"$1"
}

# El valor es el resto de la línea, tal cual, con sus blancos.
partir_linea() {
  local resto=$1
  CLAVE=${resto%% *} && resto=${resto#* }
  PROG=${resto%% *} && resto=${resto#* }
  DE=${resto%% *} && VALOR=${resto#* }
}

del_catalogo() {
  local linea
  for linea in "${CATALOGO[@]}"; do
    partir_linea "$linea"
    [[ $CLAVE == "$1" && $PROG == "$2" ]] && printf '%s %s\n' "$DE" "$VALOR"
  done
  return 0
}

rutinas_del_catalogo() {
  local linea
  RUTINAS=() DESCRIPCIONES=()
  for linea in "${CATALOGO[@]}"; do
    partir_linea "$linea"
    if [[ $CLAVE == rutina && $PROG == "$1" ]]; then
      RUTINAS+=("$DE")
      DESCRIPCIONES+=("$VALOR")
    fi
  done
}

casos_de_referencia() {
  local programa=$1 rutina=${2:-} linea caso="" vistas=" " elegido=false
  for linea in "${CATALOGO[@]}"; do
    partir_linea "$linea"
    [[ $PROG == "$programa" ]] || continue
    case $CLAVE in
      caso)
        $elegido && echo fin
        caso=$DE
        if [[ $VALOR != - && $vistas != *" $VALOR "* ]]; then
          vistas+="$VALOR "
          echo "rutina $VALOR"
        fi
        elegido=false
        if [[ ($rutina == "" && $VALOR == -) || ($rutina != "" && $VALOR == "$rutina") ]]; then
          elegido=true
          echo "caso $caso"
        fi
        ;;
      entorno | orden)
        [[ $DE == "$caso" ]] && $elegido && echo "$CLAVE $VALOR"
        ;;
    esac
  done
  $elegido && echo fin
  return 0
}
