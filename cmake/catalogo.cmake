# El catálogo del cuaderno: lo que las herramientas saben de cada programa,
# escrito en un solo sitio de la construcción. De cada programa, lo que dice
# programas.txt, lo que lee su programa entero (cuaderno_programa), sus
# rutinas tal como las da su ejecutor (--catalogo), sus transcripciones
# (cuaderno_transcripcion), cuáles son de referencia (cuaderno_referencias)
# y sus ejercicios (cmake/ejercicios.cmake). El formato lo explica
# DESARROLLO.md («El catálogo»).
#
# Al configurar se escribe, por programa, catalogo/base/PROGRAMA.cmake (lo que
# sabe CMake); al construir, cmake/catalogo_escribir.cmake le añade las
# rutinas del ejecutor y deja catalogo/PROGRAMA.json y .txt. El objetivo de
# cada programa depende de su parte (make run solo construye la suya), y el
# objetivo catalogo las junta en catalogo.json y catalogo.txt.
#
# Las construcciones para WebAssembly (wasm, web) lo escriben con node, su
# emulador: el sitio lee el suyo. Las otras cruzadas (mingw, aarch64) no:
# sus ejecutores solo corren bajo wine o qemu, y lo que dicen es lo mismo que
# en la construcción del anfitrión, build/, que es la que leen las
# herramientas. Tampoco lo escribe una construcción con varias
# configuraciones (Visual Studio), donde las rutas de los casos dependen de
# la configuración.
include(${CMAKE_CURRENT_LIST_DIR}/ejercicios.cmake)

# Si esta construcción escribe catálogo: las pruebas que lo leen solo se
# registran donde lo hay.
get_property(_varias GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(_varias OR (CMAKE_CROSSCOMPILING AND NOT CMAKE_SYSTEM_NAME STREQUAL "Emscripten"))
  set(CUADERNO_CATALOGO OFF)
else()
  set(CUADERNO_CATALOGO ON)
endif()

# El valor de CMake entre corchetes, que deja pasar cualquier texto.
function(_cuaderno_corchetes variable texto)
  if(texto MATCHES "]==]")
    message(FATAL_ERROR "catálogo: un texto con «]==]»: ${texto}")
  endif()
  set(${variable} "[==[${texto}]==]" PARENT_SCOPE)
endfunction()

# Las entradas, los ficheros esperados, los que encuentra un caso, cómo deben
# quedar («FICHERO=esperado»), cuáles de ellos se comparan como texto y el
# estado, de las opciones del comparador: cada opción
# toma las palabras que la siguen hasta la siguiente que empieza por «--».
function(_cuaderno_opciones_del_caso prefijo carpeta opciones)
  set(_entrada "")
  set(_esperado "")
  set(_ficheros "")
  set(_quedan "")
  set(_texto "")
  set(_estado 0)
  set(_opcion "")
  foreach(palabra IN LISTS opciones)
    if(palabra MATCHES "^--")
      set(_opcion ${palabra})
    elseif(_opcion STREQUAL "--entrada")
      string(APPEND _entrada "${palabra}")
    elseif(_opcion STREQUAL "--estado")
      set(_estado ${palabra})
    elseif(_opcion MATCHES "^--comprobar(-texto)?$" AND palabra MATCHES "^([^=]+)=(.*)$")
      set(_f ${CMAKE_MATCH_1})
      set(palabra ${CMAKE_MATCH_2})
      if(NOT IS_ABSOLUTE "${palabra}")
        set(palabra ${carpeta}/${palabra})
      endif()
      list(APPEND _quedan "${_f}=${palabra}")
      if(_opcion STREQUAL "--comprobar-texto")
        list(APPEND _texto ${_f})
      endif()
    elseif(_opcion STREQUAL "--esperado" OR _opcion STREQUAL "--fichero")
      if(NOT IS_ABSOLUTE "${palabra}")
        set(palabra ${carpeta}/${palabra})
      endif()
      if(_opcion STREQUAL "--esperado")
        list(APPEND _esperado "${palabra}")
      else()
        list(APPEND _ficheros "${palabra}")
      endif()
    endif()
  endforeach()
  set(${prefijo}_ENTRADA "${_entrada}" PARENT_SCOPE)
  set(${prefijo}_ESPERADO "${_esperado}" PARENT_SCOPE)
  set(${prefijo}_FICHEROS "${_ficheros}" PARENT_SCOPE)
  set(${prefijo}_QUEDAN "${_quedan}" PARENT_SCOPE)
  set(${prefijo}_ESTADO ${_estado} PARENT_SCOPE)
  set(${prefijo}_TEXTO "${_texto}" PARENT_SCOPE)
endfunction()

# Lo que CMake sabe de los casos del programa P, como texto de la parte base
# de su catálogo, en VARIABLE: cada transcripción, en el orden en que CTest
# las tiene, con sus datos, y cuáles son de referencia.
function(_cuaderno_casos_del_catalogo variable p)
  get_property(_casos GLOBAL PROPERTY CUADERNO_CASOS_${p})
  set(_texto "")
  set(_referencias "")
  foreach(caso IN LISTS _casos)
    get_property(_es GLOBAL PROPERTY CUADERNO_REFERENCIA_${caso})
    if(_es)
      list(APPEND _referencias ${caso})
    endif()
    get_property(_carpeta GLOBAL PROPERTY CUADERNO_CASO_CARPETA_${caso})
    get_property(_opciones GLOBAL PROPERTY CUADERNO_CASO_OPCIONES_${caso})
    _cuaderno_opciones_del_caso(_caso ${_carpeta} "${_opciones}")
    foreach(clave IN ITEMS ORDEN ENTORNO RUTINA)
      get_property(_caso_${clave} GLOBAL PROPERTY CUADERNO_CASO_${clave}_${caso})
    endforeach()
    foreach(clave IN ITEMS RUTINA ORDEN ENTORNO ENTRADA ESPERADO FICHEROS QUEDAN TEXTO ESTADO)
      _cuaderno_corchetes(_valor "${_caso_${clave}}")
      string(APPEND _texto "set(CASO_${caso}_${clave} ${_valor})\n")
    endforeach()
  endforeach()
  string(APPEND _texto "set(CASOS \"${_casos}\")\nset(REFERENCIAS \"${_referencias}\")\n")
  set(${variable} "${_texto}" PARENT_SCOPE)
endfunction()

# La parte del catálogo del programa P: su base, que se escribe al
# configurar (con EMULADOR delante del ejecutor, si hace falta), y la orden
# que la completa al construir, en DIR/P.json y DIR/P.txt, con el objetivo
# catalogo_P, del que depende el programa.
function(_cuaderno_parte_del_catalogo p dir emulador)
  set(_escribir ${CMAKE_SOURCE_DIR}/cmake/catalogo_escribir.cmake)
  set(_texto "")
  foreach(clave IN ITEMS CAPITULO TEMA FINAL)
    _cuaderno_corchetes(_valor "${CUADERNO_${clave}_${p}}")
    string(APPEND _texto "set(${clave} ${_valor})\n")
  endforeach()
  _cuaderno_corchetes(_valor "${emulador}")
  string(APPEND _texto "set(PROGRAMA ${p})\nset(EMULADOR ${_valor})\n")
  get_property(_entrada TARGET ${p} PROPERTY CUADERNO_ENTRADA)
  get_property(_lee TARGET ${p} PROPERTY CUADERNO_LEE)
  string(APPEND _texto "set(ENTRADA_PRINCIPAL \"${_entrada}\")\nset(LEE_PRINCIPAL \"${_lee}\")\n")
  set(_depende ${_escribir} ${dir}/base/${p}.cmake)
  if(TARGET ${p}-ejercicios)
    string(APPEND _texto "set(EJECUTOR ${p}-ejercicios)\n"
      "set(RUTA_EJECUTOR [==[$<TARGET_FILE:${p}-ejercicios>]==])\n")
    list(APPEND _depende ${p}-ejercicios)
  else()
    string(APPEND _texto "set(EJECUTOR \"\")\n")
  endif()
  _cuaderno_casos_del_catalogo(_casos ${p})
  cuaderno_ejercicios(${CMAKE_SOURCE_DIR} ${p} _ejercicios)
  string(APPEND _texto "${_casos}set(EJERCICIOS \"${_ejercicios}\")\n")
  file(GENERATE OUTPUT ${dir}/base/${p}.cmake CONTENT "${_texto}")

  add_custom_command(OUTPUT ${dir}/${p}.json ${dir}/${p}.txt
    COMMAND ${CMAKE_COMMAND} -DBASE=${dir}/base/${p}.cmake -DDESTINO=${dir}/${p} -P ${_escribir}
    DEPENDS ${_depende}
    COMMENT "Catálogo de ${p}"
    VERBATIM)
  add_custom_target(catalogo_${p} DEPENDS ${dir}/${p}.json ${dir}/${p}.txt
    COMMENT "Catálogo de ${p}, al día")
  # Construir un programa deja al día su parte del catálogo: la que lee
  # make run.
  add_dependencies(${p} catalogo_${p})
endfunction()

# El catálogo entero, al final de la configuración, cuando ya existen los
# programas y sus casos: cada parte y el objetivo catalogo, que las junta.
function(_cuaderno_catalogo)
  if(NOT CUADERNO_CATALOGO)
    return()
  endif()
  set(_emulador "")
  if(CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
    set(_emulador ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  set(_dir ${CMAKE_BINARY_DIR}/catalogo)
  set(_partes "")
  foreach(p IN LISTS CUADERNO_PROGRAMAS)
    _cuaderno_parte_del_catalogo(${p} ${_dir} "${_emulador}")
    list(APPEND _partes ${_dir}/${p}.json ${_dir}/${p}.txt)
  endforeach()
  list(JOIN CUADERNO_PROGRAMAS "," _lista)
  set(_escribir ${CMAKE_SOURCE_DIR}/cmake/catalogo_escribir.cmake)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/catalogo.json ${CMAKE_BINARY_DIR}/catalogo.txt
    COMMAND ${CMAKE_COMMAND} -DPIEZAS=${_dir} -DPROGRAMAS=${_lista}
      -DDESTINO=${CMAKE_BINARY_DIR}/catalogo -P ${_escribir}
    DEPENDS ${_partes} ${_escribir}
    COMMENT "Catálogo del cuaderno en ${CMAKE_BINARY_DIR}/catalogo.json"
    VERBATIM)
  add_custom_target(catalogo ALL
    DEPENDS ${CMAKE_BINARY_DIR}/catalogo.json ${CMAKE_BINARY_DIR}/catalogo.txt
    COMMENT "Catálogo del cuaderno, al día")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _cuaderno_catalogo)
