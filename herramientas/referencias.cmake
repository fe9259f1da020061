# Las órdenes de los casos de referencia de un programa, para make comparar
# (herramientas/lanzar): las mismas que ejecuta CTest.
#
# Uso: cmake -DCONSTRUCCION=build -DPROGRAMA=x [-DRUTINA=y] -DSALIDA=f
#          -P herramientas/referencias.cmake
#
# Sin RUTINA (o vacía), los casos del programa entero; con ella, los del
# ejecutor con esa rutina, se llame como se llame: OFF, NO o 0 son nombres de
# rutina, no el «falso» de CMake. SALIDA recibe, por cada rutina con
# referencia, una línea "rutina NOMBRE", y por cada caso elegido un bloque de
# líneas:
#   caso NOMBRE          el nombre del caso en CTest
#   entorno VAR=VALOR    una por variable de su entorno
#   orden PALABRA        una por palabra de la orden, en su orden
#   fin
# Una palabra con un salto de línea no cabría en una línea: es un error.

cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS CONSTRUCCION PROGRAMA SALIDA)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "falta -D${variable}=...")
  endif()
endforeach()
if(NOT DEFINED RUTINA)
  set(RUTINA "")
endif()

execute_process(
  COMMAND ${CMAKE_CTEST_COMMAND} --show-only=json-v1 -L referencia -R "^${PROGRAMA}\\."
  WORKING_DIRECTORY ${CONSTRUCCION}
  OUTPUT_VARIABLE _json
  RESULT_VARIABLE _estado)
if(NOT _estado EQUAL 0)
  message(FATAL_ERROR "ctest no pudo dar la lista de las pruebas de ${CONSTRUCCION}")
endif()

# Cada palabra va en su línea de la salida: un salto de línea dentro de una
# la partiría.
function(_palabra_de_una_linea palabra)
  if(palabra MATCHES "\n")
    message(FATAL_ERROR "una palabra con un salto de línea en una orden de referencia")
  endif()
endfunction()

# La rutina de un caso del ejecutor, o nada si es del programa entero: tras
# "--" va el destino, y tras el ejecutor, su rutina.
function(_destino_del_caso indice rutina_de_salida es_programa_de_salida)
  string(JSON _n LENGTH "${_json}" tests ${indice} command)
  math(EXPR _ultimo "${_n} - 1")
  set(_rutina "")
  set(_es_programa FALSE)
  foreach(k RANGE ${_ultimo})
    string(JSON _palabra GET "${_json}" tests ${indice} command ${k})
    if(_palabra STREQUAL "--")
      math(EXPR _k "${k} + 1")
      string(JSON _destino GET "${_json}" tests ${indice} command ${_k})
      get_filename_component(_destino "${_destino}" NAME_WE)
      if(_destino STREQUAL "${PROGRAMA}")
        set(_es_programa TRUE)
      elseif(_destino STREQUAL "${PROGRAMA}-ejercicios" AND _k LESS _ultimo)
        math(EXPR _k "${_k} + 1")
        string(JSON _rutina GET "${_json}" tests ${indice} command ${_k})
      endif()
      break()
    endif()
  endforeach()
  set(${rutina_de_salida} "${_rutina}" PARENT_SCOPE)
  set(${es_programa_de_salida} ${_es_programa} PARENT_SCOPE)
endfunction()

# El caso INDICE en la salida: su nombre tras «caso», cada variable de su
# entorno tras «entorno», cada palabra de su orden tras «orden», y «fin».
function(_escribir_caso indice)
  string(JSON _nombre GET "${_json}" tests ${indice} name)
  file(APPEND ${SALIDA} "caso ${_nombre}\n")
  string(JSON _propiedades ERROR_VARIABLE _sin GET "${_json}" tests ${indice} properties)
  if(NOT _sin)
    string(JSON _n LENGTH "${_propiedades}")
    foreach(k RANGE 1 ${_n})
      math(EXPR _p "${k} - 1")
      string(JSON _propiedad GET "${_propiedades}" ${_p} name)
      if(NOT _propiedad STREQUAL "ENVIRONMENT")
        continue()
      endif()
      string(JSON _m LENGTH "${_propiedades}" ${_p} value)
      foreach(j RANGE 1 ${_m})
        math(EXPR _v "${j} - 1")
        string(JSON _variable GET "${_propiedades}" ${_p} value ${_v})
        _palabra_de_una_linea("${_variable}")
        file(APPEND ${SALIDA} "entorno ${_variable}\n")
      endforeach()
    endforeach()
  endif()
  string(JSON _n LENGTH "${_json}" tests ${indice} command)
  foreach(k RANGE 1 ${_n})
    math(EXPR _p "${k} - 1")
    string(JSON _palabra GET "${_json}" tests ${indice} command ${_p})
    _palabra_de_una_linea("${_palabra}")
    file(APPEND ${SALIDA} "orden ${_palabra}\n")
  endforeach()
  file(APPEND ${SALIDA} "fin\n")
endfunction()

file(WRITE ${SALIDA} "")
string(JSON _casos LENGTH "${_json}" tests)
set(_rutinas "")
if(_casos GREATER 0)
  math(EXPR _ultimo "${_casos} - 1")
  foreach(i RANGE ${_ultimo})
    _destino_del_caso(${i} _rutina _es_programa)
    # Los nombres se comparan con "": if(_rutina) tomaría por vacía una
    # rutina que se llamara OFF, NO, 0 o x-NOTFOUND.
    if(NOT _rutina STREQUAL "" AND NOT _rutina IN_LIST _rutinas)
      list(APPEND _rutinas ${_rutina})
      file(APPEND ${SALIDA} "rutina ${_rutina}\n")
    endif()
    if((RUTINA STREQUAL "" AND _es_programa) OR (NOT RUTINA STREQUAL "" AND _rutina STREQUAL RUTINA))
      _escribir_caso(${i})
    endif()
  endforeach()
endif()
