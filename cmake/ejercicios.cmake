# La regla que descubre los ejercicios del cuaderno: la única. La usan la
# construcción (el catálogo y las pruebas de ejercicios/) y, con cmake -P,
# los guiones que trabajan sin construir (herramientas/aula/ejercicios.sh).
#
# cmake -DRAIZ=. -P cmake/ejercicios.cmake
#   escribe una línea «PROGRAMA N» por ejercicio, en el orden de
#   programas.txt y, dentro de cada programa, por número.

# cuaderno_ejercicios(RAIZ PROGRAMA VARIABLE)
#
# Deja en VARIABLE los números de los ejercicios de PROGRAMA, de menor a
# mayor. Un ejercicio es una carpeta ejercicios/PROGRAMA/N/ con su
# ejercicio.txt, donde N es un número sin ceros delante (1, 2… 10, 11…).
# Otras carpetas (un 0, un 01, una copia de trabajo) no son ejercicios.
function(cuaderno_ejercicios raiz programa variable)
  # Al construir, ninja vuelve a mirar la carpeta: con un ejercicio nuevo
  # se configura de nuevo, y entra en las pruebas y en el catálogo.
  set(_vigilar "")
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(_vigilar CONFIGURE_DEPENDS)
  endif()
  file(GLOB _carpetas ${_vigilar} LIST_DIRECTORIES true RELATIVE ${raiz}/ejercicios/${programa}
    ${raiz}/ejercicios/${programa}/*)
  set(_numeros "")
  foreach(n IN LISTS _carpetas)
    if(n MATCHES "^[1-9][0-9]*$" AND EXISTS ${raiz}/ejercicios/${programa}/${n}/ejercicio.txt)
      list(APPEND _numeros ${n})
    endif()
  endforeach()
  list(SORT _numeros COMPARE NATURAL)
  set(${variable} ${_numeros} PARENT_SCOPE)
endfunction()

get_filename_component(_guion "${CMAKE_SCRIPT_MODE_FILE}" ABSOLUTE)
if(CMAKE_SCRIPT_MODE_FILE AND _guion STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED RAIZ)
    message(FATAL_ERROR "falta -DRAIZ=carpeta del cuaderno")
  endif()
  get_filename_component(RAIZ "${RAIZ}" ABSOLUTE)
  include(${CMAKE_CURRENT_LIST_DIR}/lista_de_programas.cmake)
  cuaderno_leer_programas(${RAIZ}/programas.txt)
  set(_lista "")
  foreach(programa IN LISTS CUADERNO_PROGRAMAS)
    cuaderno_ejercicios(${RAIZ} ${programa} _numeros)
    foreach(n IN LISTS _numeros)
      string(APPEND _lista "${programa} ${n}\n")
    endforeach()
  endforeach()
  # message() escribe en la salida de error; la lista va a la estándar.
  if(_lista)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${_lista}")
  endif()
endif()
