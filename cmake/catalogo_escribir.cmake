# Escribe el catálogo del cuaderno (cmake/catalogo.cmake lo llama al
# construir); el formato lo explica DESARROLLO.md («El catálogo»).
#
# cmake -DBASE=catalogo/base/P.cmake -DDESTINO=catalogo/P -P este fichero
#   la parte de un programa: lo que sabe CMake más las rutinas de su
#   ejecutor, en DESTINO.json y DESTINO.txt.
# cmake -DPIEZAS=catalogo -DPROGRAMAS=p1,p2... -DDESTINO=catalogo -P este fichero
#   el catálogo entero, DESTINO.json y DESTINO.txt, con las partes en el
#   orden de PROGRAMAS.
cmake_minimum_required(VERSION 3.25)

# Un texto, con sus barras inversas ya escritas como en JSON, como cadena de
# JSON: entre comillas, con las suyas y los controles escapados.
function(_entre_comillas variable texto)
  string(REPLACE "\"" "\\\"" texto "${texto}")
  string(REPLACE "\n" "\\n" texto "${texto}")
  string(REPLACE "\r" "\\r" texto "${texto}")
  string(REPLACE "\t" "\\t" texto "${texto}")
  set(${variable} "\"${texto}\"" PARENT_SCOPE)
endfunction()

# Un texto como cadena de JSON.
function(_cadena variable texto)
  string(REPLACE "\\" "\\\\" texto "${texto}")
  _entre_comillas(_c "${texto}")
  set(${variable} "${_c}" PARENT_SCOPE)
endfunction()

# Una cadena, o null si el texto está vacío.
function(_cadena_o_nulo variable texto)
  if(texto STREQUAL "")
    set(${variable} null PARENT_SCOPE)
  else()
    _cadena(_c "${texto}")
    set(${variable} "${_c}" PARENT_SCOPE)
  endif()
endfunction()

# Añade a la variable un elemento de una lista de JSON, tras el separador
# si ya tiene otro. Los elementos se juntan como texto: en una lista de
# CMake, un «;» de una descripción partiría el elemento.
function(_juntar variable separador elemento)
  if(NOT ${variable} STREQUAL "")
    string(APPEND ${variable} "${separador}")
  endif()
  string(APPEND ${variable} "${elemento}")
  set(${variable} "${${variable}}" PARENT_SCOPE)
endfunction()

# Una lista de CMake como lista de JSON de cadenas.
function(_lista variable)
  set(_partes "")
  foreach(x IN LISTS ARGN)
    _cadena(_c "${x}")
    _juntar(_partes ", " "${_c}")
  endforeach()
  set(${variable} "[${_partes}]" PARENT_SCOPE)
endfunction()

# Una línea de la forma para bash: CLAVE PROGRAMA DE VALOR. Las tres
# primeras son palabras; el valor, el resto de la línea.
function(_linea clave de valor)
  foreach(x IN ITEMS "${de}" "${valor}")
    if(x MATCHES "\n")
      message(FATAL_ERROR "catálogo de ${PROGRAMA}: un salto de línea en «${x}»")
    endif()
  endforeach()
  if(de MATCHES "[ \t]" OR de STREQUAL "")
    message(FATAL_ERROR "catálogo de ${PROGRAMA}: «${de}» no es una palabra")
  endif()
  set_property(GLOBAL APPEND_STRING PROPERTY LINEAS "${clave} ${PROGRAMA} ${de} ${valor}\n")
endfunction()

if(DEFINED PIEZAS)
  string(REPLACE "," ";" _programas "${PROGRAMAS}")
  set(_json "")
  set(_txt "")
  foreach(p IN LISTS _programas)
    file(READ ${PIEZAS}/${p}.json _parte)
    file(READ ${PIEZAS}/${p}.txt _lineas)
    _juntar(_json ",\n" "${_parte}")
    string(APPEND _txt "${_lineas}")
  endforeach()
  file(WRITE ${DESTINO}.json.nuevo "{\"formato\": 1, \"programas\": [\n${_json}\n]}\n")
  file(WRITE ${DESTINO}.txt.nuevo "${_txt}")
  file(RENAME ${DESTINO}.json.nuevo ${DESTINO}.json)
  file(RENAME ${DESTINO}.txt.nuevo ${DESTINO}.txt)
  return()
endif()

include(${BASE})

# Las rutinas, de su ejecutor: nombre, descripción, entrada, lee y escribe.
set(_rutinas "")
if(EJECUTOR)
  execute_process(COMMAND ${EMULADOR} ${RUTA_EJECUTOR} --catalogo
    OUTPUT_VARIABLE _tabla RESULT_VARIABLE _estado)
  if(NOT _estado EQUAL 0)
    message(FATAL_ERROR "${RUTA_EJECUTOR} --catalogo terminó con estado ${_estado}")
  endif()
  string(JSON _n LENGTH "${_tabla}" rutinas)
  math(EXPR _ultima "${_n} - 1")
  foreach(i RANGE ${_ultima})
    string(JSON _nombre GET "${_tabla}" rutinas ${i} nombre)
    list(APPEND _rutinas ${_nombre})
    string(JSON R_${_nombre}_DESCRIPCION GET "${_tabla}" rutinas ${i} descripcion)
    string(JSON _tipo TYPE "${_tabla}" rutinas ${i} entrada)
    set(R_${_nombre}_ENTRADA "")
    if(_tipo STREQUAL "STRING")
      string(JSON R_${_nombre}_ENTRADA GET "${_tabla}" rutinas ${i} entrada)
    endif()
    foreach(clave IN ITEMS lee escribe)
      string(TOUPPER ${clave} _clave)
      set(R_${_nombre}_${_clave} "")
      string(JSON _m LENGTH "${_tabla}" rutinas ${i} ${clave})
      if(_m GREATER 0)
        math(EXPR _m "${_m} - 1")
        foreach(j RANGE ${_m})
          string(JSON _f GET "${_tabla}" rutinas ${i} ${clave} ${j})
          list(APPEND R_${_nombre}_${_clave} ${_f})
        endforeach()
      endif()
    endforeach()
  endforeach()
endif()

# Quién escribe un fichero que se lee: la rutina que lo escribe sin leerlo
# (la que lo crea desde nada), o nadie.
function(_escritora variable fichero)
  foreach(r IN LISTS _rutinas)
    if(fichero IN_LIST R_${r}_ESCRIBE AND NOT fichero IN_LIST R_${r}_LEE)
      set(${variable} ${r} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${variable} "" PARENT_SCOPE)
endfunction()

# Los ficheros que lee (una lista), como lista de JSON de objetos y como
# líneas «lee».
function(_lecturas variable de)
  set(_partes "")
  foreach(f IN LISTS ARGN)
    _escritora(_e ${f})
    _cadena(_cf "${f}")
    _cadena_o_nulo(_ce "${_e}")
    _juntar(_partes ", " "{\"fichero\": ${_cf}, \"escritora\": ${_ce}}")
    if(_e STREQUAL "")
      set(_e -)
    endif()
    _linea(lee ${de} "${f} ${_e}")
  endforeach()
  set(${variable} "[${_partes}]" PARENT_SCOPE)
endfunction()

_linea(capitulo - "${CAPITULO}")
_linea(tema - "${TEMA}")
_linea(final - "${FINAL}")
if(EJECUTOR)
  _linea(ejecutor - "${EJECUTOR}")
endif()
if(NOT ENTRADA_PRINCIPAL STREQUAL "")
  _linea(entrada - "${ENTRADA_PRINCIPAL}")
endif()
_lecturas(_lee_principal - ${LEE_PRINCIPAL})

set(_json_rutinas "")
foreach(r IN LISTS _rutinas)
  _linea(rutina ${r} "${R_${r}_DESCRIPCION}")
  if(NOT R_${r}_ENTRADA STREQUAL "")
    _linea(entrada ${r} "${R_${r}_ENTRADA}")
  endif()
  _lecturas(_lee ${r} ${R_${r}_LEE})
  foreach(f IN LISTS R_${r}_ESCRIBE)
    _linea(escribe ${r} "${f}")
  endforeach()
  _cadena(_cn "${r}")
  _cadena(_cd "${R_${r}_DESCRIPCION}")
  _cadena_o_nulo(_ce "${R_${r}_ENTRADA}")
  _lista(_ces ${R_${r}_ESCRIBE})
  _juntar(_json_rutinas ",\n" "      {\"nombre\": ${_cn}, \"descripcion\": ${_cd}, \"entrada\": ${_ce}, \"lee\": ${_lee}, \"escribe\": ${_ces}}")
endforeach()

# La entrada de un caso, escrita con los escapes del comparador (\n, \t, \\
# y \xHH), como cadena de JSON con el texto que se teclea: los tres primeros
# ya son escapes de JSON, y \xHH es el carácter \u00HH (el byte HH en
# Latin-1).
function(_cadena_de_entrada variable texto)
  string(ASCII 1 _barra)
  string(REPLACE "\\\\" "${_barra}" texto "${texto}")
  string(REGEX REPLACE "\\\\x([0-9A-Fa-f][0-9A-Fa-f])" "\\\\u00\\1" texto "${texto}")
  string(REPLACE "${_barra}" "\\\\" texto "${texto}")
  _entre_comillas(_c "${texto}")
  set(${variable} "${_c}" PARENT_SCOPE)
endfunction()

# Los casos de referencia, también en la forma de líneas; en JSON, todas las
# transcripciones, con su marca.
foreach(c IN LISTS REFERENCIAS)
  set(_r "${CASO_${c}_RUTINA}")
  set(_de -)
  if(NOT _r STREQUAL "")
    set(_de ${_r})
  endif()
  _linea(caso ${c} "${_de}")
  foreach(x IN LISTS CASO_${c}_ENTORNO)
    _linea(entorno ${c} "${x}")
  endforeach()
  foreach(x IN LISTS CASO_${c}_ORDEN)
    _linea(orden ${c} "${x}")
  endforeach()
endforeach()
set(_json_casos "")
foreach(c IN LISTS CASOS)
  set(_r "${CASO_${c}_RUTINA}")
  set(_referencia false)
  if(c IN_LIST REFERENCIAS)
    set(_referencia true)
  endif()
  _cadena(_cn "${c}")
  _cadena_o_nulo(_cr "${_r}")
  _lista(_co ${CASO_${c}_ORDEN})
  _lista(_cen ${CASO_${c}_ENTORNO})
  _cadena_de_entrada(_cin "${CASO_${c}_ENTRADA}")
  _lista(_ct ${CASO_${c}_TEXTO})
  _lista(_ces ${CASO_${c}_ESPERADO})
  _lista(_cf ${CASO_${c}_FICHEROS})
  set(_cq "")
  foreach(x IN LISTS CASO_${c}_QUEDAN)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${x}")
    _cadena(_cqf "${CMAKE_MATCH_1}")
    _cadena(_cqe "${CMAKE_MATCH_2}")
    _juntar(_cq ", " "${_cqf}: ${_cqe}")
  endforeach()
  _juntar(_json_casos ",\n" "      {\"nombre\": ${_cn}, \"referencia\": ${_referencia}, \"rutina\": ${_cr}, \"entrada\": ${_cin}, \"esperado\": ${_ces}, \"ficheros\": ${_cf}, \"quedan\": {${_cq}}, \"texto\": ${_ct}, \"estado\": ${CASO_${c}_ESTADO}, \"entorno\": ${_cen}, \"orden\": ${_co}}")
endforeach()

set(_json_ejercicios "")
foreach(n IN LISTS EJERCICIOS)
  _linea(ejercicio ${n} "ejercicios/${PROGRAMA}/${n}")
  _juntar(_json_ejercicios ", " "{\"numero\": ${n}, \"carpeta\": \"ejercicios/${PROGRAMA}/${n}\"}")
endforeach()

_cadena(_cp "${PROGRAMA}")
_cadena(_ct "${TEMA}")
_cadena(_cf "${FINAL}")
_cadena_o_nulo(_cej "${EJECUTOR}")
_cadena_o_nulo(_cen "${ENTRADA_PRINCIPAL}")
string(CONCAT _json
  "  {\"nombre\": ${_cp}, \"capitulo\": ${CAPITULO}, \"tema\": ${_ct}, \"final\": ${_cf},\n"
  "    \"ejecutor\": ${_cej},\n"
  "    \"principal\": {\"entrada\": ${_cen}, \"lee\": ${_lee_principal}},\n"
  "    \"rutinas\": [\n${_json_rutinas}\n    ],\n"
  "    \"casos\": [\n${_json_casos}\n    ],\n"
  "    \"ejercicios\": [${_json_ejercicios}]}")
get_property(_lineas GLOBAL PROPERTY LINEAS)
file(WRITE ${DESTINO}.json "${_json}")
file(WRITE ${DESTINO}.txt "${_lineas}")
