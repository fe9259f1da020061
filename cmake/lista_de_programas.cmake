# La lista de los programas (programas.txt) para CMake, en la construcción y
# en los guiones de cmake -P. El formato lo explica la cabecera de la lista.
#
# cuaderno_leer_programas(FICHERO)
#
# Deja en CUADERNO_PROGRAMAS los nombres, en el orden del curso, y de cada
# programa P, CUADERNO_CAPITULO_P, CUADERNO_TEMA_P y CUADERNO_FINAL_P
# («pausa» o «sin-pausa»). Una línea mal escrita detiene la configuración.
function(cuaderno_leer_programas fichero)
  # Sin ENCODING UTF-8, file(STRINGS) corta las líneas en cada letra con tilde.
  file(STRINGS ${fichero} _lineas REGEX "^[0-9]" ENCODING UTF-8)
  # file(STRINGS) quita todos los CR: el de CR LF (una copia sacada en
  # Windows) es parte del salto de línea, pero otro, dentro de la línea de un
  # capítulo, la deja mal escrita, como para bash y la web.
  file(READ ${fichero} _texto)
  if(_texto MATCHES "(^|\n)([0-9][^\n]*\r[^\n][^\n]*)")
    message(FATAL_ERROR "${fichero}: línea mal escrita:\n  ${CMAKE_MATCH_2}")
  endif()
  set(_programas "")
  foreach(linea IN LISTS _lineas)
    # Un tema acaba en su último carácter que no es un espacio; lo sigue el
    # final, tras dos espacios o más.
    if(NOT linea MATCHES "^([0-9]+) +([a-z]+) +(.*[^ ])  +(pausa|sin-pausa)$")
      message(FATAL_ERROR "${fichero}: línea mal escrita:\n  ${linea}")
    endif()
    list(APPEND _programas ${CMAKE_MATCH_2})
    set(CUADERNO_CAPITULO_${CMAKE_MATCH_2} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(CUADERNO_TEMA_${CMAKE_MATCH_2} "${CMAKE_MATCH_3}" PARENT_SCOPE)
    set(CUADERNO_FINAL_${CMAKE_MATCH_2} ${CMAKE_MATCH_4} PARENT_SCOPE)
  endforeach()
  set(CUADERNO_PROGRAMAS ${_programas} PARENT_SCOPE)
endfunction()
