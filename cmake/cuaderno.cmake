# Funciones de construccion comunes a todos los programas del cuaderno.
# Cada programa se describe en su propia carpeta con cuaderno_programa(), y
# sus pruebas con cuaderno_pruebas_unitarias() y cuaderno_transcripcion().

# Avisos: cualquier aviso detiene la compilacion.
add_library(cuaderno_avisos INTERFACE)
target_compile_options(cuaderno_avisos INTERFACE -Wall -Wextra -Wpedantic -Werror
  # El cuaderno supone char con signo; en ARM el valor por omision es sin signo.
  -fsigned-char)

# Opciones de todo lo que se compila del cuaderno: avisos y, si se piden,
# sanitizadores sin recuperacion (el primer informe termina el proceso).
add_library(cuaderno_opciones INTERFACE)
target_link_libraries(cuaderno_opciones INTERFACE cuaderno_avisos)
if(CUADERNO_SANITIZADORES)
  # float-cast-overflow no forma parte del grupo undefined de GCC.
  set(_sanitizadores -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(cuaderno_opciones INTERFACE ${_sanitizadores})
  target_link_options(cuaderno_opciones INTERFACE ${_sanitizadores})
endif()

# Prefijo de cada ejecucion de las transcripciones: el emulador de una
# construccion cruzada, o valgrind.
set(_envoltorio "")
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(_envoltorio ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()
set(CUADERNO_ENVOLTORIO "${_envoltorio}" CACHE STRING
  "Orden que antecede a cada programa en las transcripciones (lista de CMake)")
# En una construccion cruzada el comparador debe ser del anfitrion.
set(CUADERNO_TRANSCRIPCION "" CACHE FILEPATH
  "Comparador de transcripciones ya construido (si no, se construye aqui)")
option(CUADERNO_PRUEBAS_UNITARIAS "Compila las pruebas de GoogleTest" ON)
option(CUADERNO_VALGRIND "Ejecuta cada transcripcion bajo valgrind (memcheck)" OFF)

if(CUADERNO_PRUEBAS)
  enable_testing()
  if(CUADERNO_PRUEBAS_UNITARIAS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
  endif()
  if(CUADERNO_TRANSCRIPCION)
    set(CUADERNO_ORDEN_TRANSCRIPCION ${CUADERNO_TRANSCRIPCION})
  else()
    set(CUADERNO_ORDEN_TRANSCRIPCION $<TARGET_FILE:transcripcion>)
  endif()
endif()

# Entorno de todas las pruebas: los sanitizadores informan con pila y fallan.
set(CUADERNO_ENTORNO_PRUEBAS
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")

# cuaderno_programa(NOMBRE FUENTES f... [EJECUTOR f] [FUGAS_PREVISTAS f])
#
# Crea la biblioteca NOMBRE_lib con las rutinas y clases del capitulo, el
# programa NOMBRE (main.cpp) y, con EJECUTOR, el ejecutor NOMBRE-ejercicios.
# FUGAS_PREVISTAS nombra el fichero de supresiones de LeakSanitizer con las
# funciones cuyos objetos no se liberan a proposito.
function(cuaderno_programa nombre)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "EJECUTOR;FUGAS_PREVISTAS" "FUENTES")
  add_library(${nombre}_lib STATIC ${ARG_FUENTES})
  target_include_directories(${nombre}_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${nombre}_lib PUBLIC cuaderno_opciones)

  add_executable(${nombre} main.cpp)
  target_link_libraries(${nombre} PRIVATE ${nombre}_lib)

  install(TARGETS ${nombre} RUNTIME DESTINATION bin)

  if(ARG_EJECUTOR)
    add_executable(${nombre}-ejercicios ${ARG_EJECUTOR})
    target_link_libraries(${nombre}-ejercicios PRIVATE ${nombre}_lib cuaderno_ejecutor)
    install(TARGETS ${nombre}-ejercicios RUNTIME DESTINATION bin)
  endif()

  set(_fugas "")
  if(ARG_FUGAS_PREVISTAS)
    set(_fugas
      "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FUGAS_PREVISTAS}:print_suppressions=0")
  endif()
  set_property(TARGET ${nombre}_lib PROPERTY CUADERNO_FUGAS "${_fugas}")

  # Las mismas fugas previstas, para memcheck, que compara nombres codificados:
  # "leak:f(" es exactamente la funcion libre f (_Z<largo>f...); "leak:f", toda
  # funcion cuyo nombre contenga f, como en LeakSanitizer.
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

# cuaderno_pruebas_unitarias(PROGRAMA f... [NOMBRE n] [ETIQUETA e])
#
# Pruebas de GoogleTest de las clases y rutinas de PROGRAMA; cada prueba es un
# caso de CTest con la etiqueta del programa, o ETIQUETA si se da (por
# ejemplo lento). NOMBRE distingue varios ejecutables de un mismo programa.
# Las rutas del programa y, si lo tiene, de su ejecutor llegan a las pruebas
# en las macros CUADERNO_PROGRAMA y CUADERNO_EJECUTOR, para ejecutarlos en
# otro proceso (herramientas/proceso.h).
function(cuaderno_pruebas_unitarias programa)
  if(NOT CUADERNO_PRUEBAS_UNITARIAS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "NOMBRE;ETIQUETA" "")
  set(_destino ${programa}_pruebas${ARG_NOMBRE})
  if(NOT ARG_ETIQUETA)
    set(ARG_ETIQUETA ${programa})
  endif()
  add_executable(${_destino} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${_destino} PRIVATE ${programa}_lib cuaderno_apoyo_pruebas GTest::gtest_main)
  set_target_properties(${_destino} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pruebas)
  target_compile_definitions(${_destino} PRIVATE CUADERNO_PROGRAMA="$<TARGET_FILE:${programa}>")
  add_dependencies(${_destino} ${programa})
  if(TARGET ${programa}-ejercicios)
    target_compile_definitions(${_destino} PRIVATE
      CUADERNO_EJECUTOR="$<TARGET_FILE:${programa}-ejercicios>")
    add_dependencies(${_destino} ${programa}-ejercicios)
  endif()
  # gtest_discover_tests parte cualquier lista de PROPERTIES: solo cabe una
  # variable de entorno. Basta la de las fugas previstas, pues los
  # sanitizadores ya detectan fugas y se detienen en el primer informe.
  get_property(_fugas TARGET ${programa}_lib PROPERTY CUADERNO_FUGAS)
  set(_propiedades LABELS ${ARG_ETIQUETA} TIMEOUT 60)
  if(_fugas)
    list(APPEND _propiedades ENVIRONMENT "${_fugas}")
  endif()
  gtest_discover_tests(${_destino}
    TEST_PREFIX "${programa}."
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${_propiedades})
endfunction()

# cuaderno_transcripcion(PROGRAMA CASO EJECUTABLE destino [ARGUMENTOS a...]
#   [ENTRADA texto | ENTRADA_FICHERO f | ENTRADA_CERRADA]
#   [ESPERADO f...] [ESPERADO_ERROR f] [ESTADO n | SENAL n]
#   [FICHEROS f...] [COMPROBAR nombre=f...] [LIMITE s] [ETIQUETAS e...]
#   [SALIDA_LLENA | SALIDA_CERRADA] [SIN_COMPARAR] [ENTRADA_TRAS_PRIMERO])
#
# Un caso de CTest que ejecuta el programa real en una carpeta temporal nueva,
# con la entrada dada, y compara toda su salida con la transcripcion escrita a
# mano (varios ficheros ESPERADO se concatenan; sin ESPERADO, el programa no
# debe escribir nada en la salida estandar). ENTRADA admite los escapes
# \n, \t, \\ y \xHH; sin entrada, el programa encuentra el fin de la entrada
# en la primera lectura. SALIDA_LLENA y SALIDA_CERRADA mandan la salida
# estandar a /dev/full o la cierran; SIN_COMPARAR no mira la salida estandar,
# solo el estado, el tiempo y los informes de los sanitizadores.
# ENTRADA_TRAS_PRIMERO da la entrada por un tubo, y solo cuando la salida ya
# coincide con el primer fichero ESPERADO: el aviso sale antes de leer y el
# programa espera su entrada.
function(cuaderno_transcripcion programa caso)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "ENTRADA_CERRADA;SALIDA_LLENA;SALIDA_CERRADA;SIN_COMPARAR;ENTRADA_TRAS_PRIMERO"
    "EJECUTABLE;ENTRADA;ENTRADA_FICHERO;ESPERADO_ERROR;ESTADO;SENAL;LIMITE"
    "ARGUMENTOS;ESPERADO;FICHEROS;COMPROBAR;ETIQUETAS")
  if(NOT ARG_EJECUTABLE)
    message(FATAL_ERROR "cuaderno_transcripcion(${programa} ${caso}): falta EJECUTABLE")
  endif()
  if(NOT ARG_LIMITE)
    set(ARG_LIMITE 10)
  endif()
  set(_dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(_envoltorio ${CUADERNO_ENVOLTORIO})
  if(CUADERNO_VALGRIND)
    # memcheck hace todo mas lento; los errores y las fugas no previstas dan
    # el estado 99, que ninguna transcripcion espera.
    math(EXPR ARG_LIMITE "${ARG_LIMITE} * 4")
    list(APPEND _envoltorio valgrind --quiet --error-exitcode=99 --leak-check=full
      --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect)
    get_property(_supresiones TARGET ${programa}_lib PROPERTY CUADERNO_VALGRIND_SUPRESIONES)
    if(_supresiones)
      list(APPEND _envoltorio --suppressions=${_supresiones})
    endif()
  endif()
  set(_orden ${CUADERNO_ORDEN_TRANSCRIPCION} --limite ${ARG_LIMITE})
  foreach(palabra IN LISTS _envoltorio)
    list(APPEND _orden --envoltorio ${palabra})
  endforeach()
  if(ARG_SALIDA_LLENA)
    list(APPEND _orden --salida-llena)
  elseif(ARG_SALIDA_CERRADA)
    list(APPEND _orden --salida-cerrada)
  endif()
  if(ARG_SIN_COMPARAR)
    list(APPEND _orden --sin-comparar)
  endif()
  if(ARG_ENTRADA_TRAS_PRIMERO)
    list(APPEND _orden --entrada-tras-primero)
  endif()
  foreach(f IN LISTS ARG_ESPERADO)
    list(APPEND _orden --esperado ${_dir}/${f})
  endforeach()
  if(DEFINED ARG_ENTRADA)
    list(APPEND _orden --entrada "${ARG_ENTRADA}")
  elseif(ARG_ENTRADA_FICHERO)
    list(APPEND _orden --entrada-fichero ${_dir}/${ARG_ENTRADA_FICHERO})
  elseif(ARG_ENTRADA_CERRADA)
    list(APPEND _orden --entrada-cerrada)
  endif()
  if(ARG_ESPERADO_ERROR)
    list(APPEND _orden --esperado-error ${_dir}/${ARG_ESPERADO_ERROR})
  endif()
  if(DEFINED ARG_SENAL)
    list(APPEND _orden --senal ${ARG_SENAL})
  elseif(DEFINED ARG_ESTADO)
    list(APPEND _orden --estado ${ARG_ESTADO})
  endif()
  foreach(f IN LISTS ARG_FICHEROS)
    list(APPEND _orden --fichero ${_dir}/${f})
  endforeach()
  foreach(c IN LISTS ARG_COMPROBAR)
    string(REPLACE "=" ";" _partes "${c}")
    list(GET _partes 0 _nombre)
    list(GET _partes 1 _ruta)
    list(APPEND _orden --comprobar ${_nombre}=${_dir}/${_ruta})
  endforeach()
  list(APPEND _orden -- $<TARGET_FILE:${ARG_EJECUTABLE}> ${ARG_ARGUMENTOS})

  set(_nombre_prueba ${programa}.${caso})
  add_test(NAME ${_nombre_prueba} COMMAND ${_orden})
  get_property(_fugas TARGET ${programa}_lib PROPERTY CUADERNO_FUGAS)
  set(_entorno ${CUADERNO_ENTORNO_PRUEBAS} ${_fugas})
  math(EXPR _tiempo "${ARG_LIMITE} + 20")
  set_tests_properties(${_nombre_prueba} PROPERTIES
    LABELS "${programa};transcripcion;${ARG_ETIQUETAS}"
    TIMEOUT ${_tiempo}
    ENVIRONMENT "${_entorno}")
endfunction()

# cuaderno_salida_perdida(PROGRAMA CASO EJECUTABLE destino ESPERADO_ERROR f
#   [ETIQUETAS e...] [otras opciones de cuaderno_transcripcion])
#
# Dos casos con la etiqueta robustez, CASO_salida_llena y CASO_salida_cerrada:
# con la salida estandar en /dev/full o cerrada, el programa termina con
# estado 1 y su salida de error es exactamente la de ESPERADO_ERROR (el aviso
# de que la salida se perdio).
function(cuaderno_salida_perdida programa caso)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "ESPERADO_ERROR" "ETIQUETAS")
  if(NOT ARG_ESPERADO_ERROR)
    message(FATAL_ERROR "cuaderno_salida_perdida(${programa} ${caso}): falta ESPERADO_ERROR")
  endif()
  foreach(modo IN ITEMS llena cerrada)
    string(TOUPPER ${modo} _opcion)
    cuaderno_transcripcion(${programa} ${caso}_salida_${modo} ${ARG_UNPARSED_ARGUMENTS}
      SALIDA_${_opcion} ESPERADO_ERROR ${ARG_ESPERADO_ERROR} ESTADO 1
      ETIQUETAS robustez ${ARG_ETIQUETAS})
  endforeach()
endfunction()
