# La lectura de programas.txt que hace CMake, en la forma de
# pruebas/programas_leidos: cmake -DLISTA=FICHERO -P este fichero.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/lista_de_programas.cmake)
cuaderno_leer_programas(${LISTA})
set(_texto "")
foreach(p IN LISTS CUADERNO_PROGRAMAS)
  string(APPEND _texto "${CUADERNO_CAPITULO_${p}}|${p}|${CUADERNO_TEMA_${p}}|${CUADERNO_FINAL_${p}}\n")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${_texto}")
