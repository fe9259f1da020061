# Cómo se construye cada programa del cuaderno: cada carpeta se describe
# con cuaderno_programa().

# cuaderno_programa(NOMBRE FUENTES f... [EJECUTOR f] [FUGAS_PREVISTAS f]
#   [ENTRADA clase] [LEE f...])
#
# Crea la biblioteca NOMBRE_lib con las rutinas y clases del capítulo, el
# programa NOMBRE (main.cpp) y, con EJECUTOR, el ejecutor NOMBRE-ejercicios.
# FUGAS_PREVISTAS nombra el fichero de supresiones de LeakSanitizer con las
# funciones cuyos objetos no se liberan a propósito.
#
# ENTRADA y LEE dicen, para el catálogo (cmake/catalogo.cmake), lo que lee el
# programa entero: la clase de su entrada estándar, como la de una rutina en
# su ejecutor (por omisión, «pausa» si termina en la pausa final, según
# programas.txt, y ninguna si no), y los ficheros de la carpeta de trabajo.
function(cuaderno_programa nombre)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "EJECUTOR;FUGAS_PREVISTAS;ENTRADA" "FUENTES;LEE")
  add_library(${nombre}_lib STATIC ${ARG_FUENTES})
  target_include_directories(${nombre}_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${nombre}_lib PUBLIC cuaderno_opciones)

  add_executable(${nombre} main.cpp)
  target_link_libraries(${nombre} PRIVATE ${nombre}_lib)

  install(TARGETS ${nombre} RUNTIME DESTINATION bin)

  if(NOT DEFINED ARG_ENTRADA AND CUADERNO_FINAL_${nombre} STREQUAL "pausa")
    set(ARG_ENTRADA pausa)
  endif()
  set_target_properties(${nombre} PROPERTIES CUADERNO_ENTRADA "${ARG_ENTRADA}"
    CUADERNO_LEE "${ARG_LEE}")

  if(ARG_EJECUTOR)
    add_executable(${nombre}-ejercicios ${ARG_EJECUTOR})
    target_link_libraries(${nombre}-ejercicios PRIVATE ${nombre}_lib cuaderno_ejecutor)
    install(TARGETS ${nombre}-ejercicios RUNTIME DESTINATION bin)
  endif()

  # El programa que construyen make run y make comprobar: sus avisos no
  # detienen (opciones.cmake).
  if(nombre IN_LIST CUADERNO_AVISOS_NO_FATALES)
    set(_propios ${nombre}_lib ${nombre})
    if(ARG_EJECUTOR)
      list(APPEND _propios ${nombre}-ejercicios)
    endif()
    set_target_properties(${_propios} PROPERTIES CUADERNO_AVISOS_NO_FATALES ON)
  endif()

  set(_fugas "")
  if(ARG_FUGAS_PREVISTAS)
    set(_fugas
      "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FUGAS_PREVISTAS}:print_suppressions=0")
  endif()
  set_property(TARGET ${nombre}_lib PROPERTY CUADERNO_FUGAS "${_fugas}")

  # Las mismas fugas previstas, para memcheck, que compara nombres codificados:
  # "leak:f(" es exactamente la función libre f (_Z<largo>f...); "leak:f", toda
  # función cuyo nombre contenga f, como en LeakSanitizer.
  set(_valgrind "")
  if(ARG_FUGAS_PREVISTAS)
    set(_valgrind ${CMAKE_CURRENT_BINARY_DIR}/fugas-previstas.valgrind.supp)
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FUGAS_PREVISTAS} _lineas REGEX "^leak:")
    set(_texto "")
    foreach(linea IN LISTS _lineas)
      string(REGEX REPLACE "^leak:" "" _funcion "${linea}")
      if(_funcion MATCHES "\\($")
        string(REGEX REPLACE "\\($" "" _funcion "${_funcion}")
        string(LENGTH "${_funcion}" _largo)
        set(_patron "_Z${_largo}${_funcion}*")
      else()
        set(_patron "*${_funcion}*")
      endif()
      string(APPEND _texto "{\n   ${_funcion}\n   Memcheck:Leak\n   ...\n   fun:${_patron}\n   ...\n}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${_valgrind} CONTENT "${_texto}" @ONLY)
  endif()
  set_property(TARGET ${nombre}_lib PROPERTY CUADERNO_VALGRIND_SUPRESIONES "${_valgrind}")
endfunction()
