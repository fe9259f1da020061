# shellcheck shell=bash
# La construcción del programa del estudiante, una sola para make run, make
# comparar, make figura (herramientas/lanzador/lanzar) y make comprobar
# (herramientas/aula/comprobar): se carga con «source».
#
#   construir_del_estudiante RAÍZ PROGRAMA OBJETIVO...
#       configura RAÍZ/build con el preset default y los avisos de PROGRAMA a
#       la vista (cmake/opciones.cmake: los de su biblioteca, el programa y
#       su ejecutor se ven, pero no detienen la construcción) y construye los
#       OBJETIVOS. Si la configuración falla, escribe en la salida de error lo
#       que dice cmake; si no, los mensajes del compilador, avisos y errores,
#       sin las líneas de ninja y con sus colores solo si la salida de error
#       es un terminal. Lo mismo que escribe, sin colores, queda en MENSAJES.
#       Estado: 0 si todo quedó construido, con avisos o sin ellos; 1 si no.
#
# Los avisos que no detienen son solo los de esta construcción: cada preset
# vacía CUADERNO_AVISOS_NO_FATALES, así que make test vuelve a compilar el
# programa con los avisos como errores.

construir_del_estudiante() {
  local raiz=$1 programa=$2 salida colores=CLICOLOR_FORCE=0 estado=0
  shift 2
  MENSAJES=""
  if ! salida=$(cd "$raiz" && cmake --preset default -DCUADERNO_AVISOS_NO_FATALES="$programa" 2>&1); then
    MENSAJES=$salida
    printf '%s\n' "$salida" >&2
    return 1
  fi
  # ninja quita los colores de lo que escribe el compilador cuando su salida
  # no es un terminal, como aquí; CLICOLOR_FORCE se los deja.
  if [[ -t 2 ]]; then
    colores=CLICOLOR_FORCE=1
  fi
  salida=$(cd "$raiz" && env "$colores" cmake --build --preset default --target "$@" 2>&1) ||
    estado=1
  # El preset pide a ninja que calle el progreso; quedan sus líneas FAILED,
  # la orden que sigue a cada una y sus propias líneas, que se reconocen sin
  # los colores.
  salida=$(printf '%s\n' "$salida" | awk '
    { linea = $0; gsub(/\033\[[0-9;]*[mK]/, "", linea) }
    linea ~ /^FAILED: / { orden = 1; next }
    orden { orden = 0; next }
    linea ~ /^ninja: / || linea == "" { next }
    { print }')
  MENSAJES=$(printf '%s' "$salida" | sed 's/\x1b\[[0-9;]*[mK]//g')
  if [[ -t 2 && -n $salida ]]; then
    printf '%s\n' "$salida" >&2
  elif [[ -n $MENSAJES ]]; then
    printf '%s\n' "$MENSAJES" >&2
  fi
  return "$estado"
}
