# Los estados de un results.json, uno por línea en la salida estándar: el
# de toda la ejecución y el de cada caso, en orden. Los lee CMake como JSON,
# así que no dependen de cómo se escribió el fichero, y un fichero que no es
# JSON válido detiene el guion.
#
# Uso: cmake -DFICHERO=results.json -P estados_de_resultados.cmake
file(READ "${FICHERO}" _json)
string(JSON _texto GET "${_json}" status)
string(JSON _casos LENGTH "${_json}" tests)
set(_k 0)
while(_k LESS _casos)
  string(JSON _estado GET "${_json}" tests ${_k} status)
  string(APPEND _texto "\n${_estado}")
  math(EXPR _k "${_k} + 1")
endwhile()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${_texto}")
