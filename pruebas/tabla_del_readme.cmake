# Comprueba que la tabla de programas del README sigue a programas.txt:
# las mismas filas, en el mismo orden, con el mismo capítulo, programa y
# tema. Se ejecuta como prueba: cmake -DLISTA=f -DREADME=f -P este fichero.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/lista_de_programas.cmake)
cuaderno_leer_programas(${LISTA})
# Sin ENCODING UTF-8, file(STRINGS) corta las líneas en cada letra con tilde.
file(STRINGS ${README} _tabla REGEX "^\\| [0-9]+ \\|" ENCODING UTF-8)
set(_esperado "")
foreach(p IN LISTS CUADERNO_PROGRAMAS)
  list(APPEND _esperado "${CUADERNO_CAPITULO_${p}}|${p}|${CUADERNO_TEMA_${p}}")
endforeach()
set(_leido "")
foreach(fila IN LISTS _tabla)
  string(REPLACE "|" ";" _celdas "${fila}")
  list(GET _celdas 1 _capitulo)
  list(GET _celdas 2 _programa)
  list(GET _celdas 3 _tema)
  string(STRIP "${_capitulo}" _capitulo)
  string(STRIP "${_tema}" _tema)
  if(_programa MATCHES "^ \\[`([a-z]+)`\\]\\(([a-z]+)/README\\.md\\) $"
      AND CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
    list(APPEND _leido "${_capitulo}|${CMAKE_MATCH_1}|${_tema}")
  else()
    list(APPEND _leido "${_capitulo}|?${_programa}|${_tema}")
  endif()
endforeach()
if(NOT _leido STREQUAL _esperado)
  string(REPLACE ";" "\n  " _e "${_esperado}")
  string(REPLACE ";" "\n  " _l "${_leido}")
  message(FATAL_ERROR "La tabla del README no sigue a programas.txt.\n"
    "Se esperaba:\n  ${_e}\nEl README tiene:\n  ${_l}")
endif()
