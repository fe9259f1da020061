# Funciones de construccion comunes a todos los programas del cuaderno.
# Cada programa se describe en su propia carpeta con cuaderno_programa(), y
# sus pruebas con cuaderno_pruebas_unitarias() y cuaderno_transcripcion().

# Avisos: cualquier aviso detiene la compilación.
add_library(cuaderno_avisos INTERFACE)
target_compile_options(cuaderno_avisos INTERFACE -Wall -Wextra -Wpedantic -Werror)

# Avisos más estrictos de las herramientas (comparador, latin1, apoyo de las
# pruebas): no son lecciones, así que no se les permite ninguna conversión
# implícita que pierda datos ni un molde al estilo de C.
add_library(cuaderno_avisos_estrictos INTERFACE)
target_link_libraries(cuaderno_avisos_estrictos INTERFACE cuaderno_avisos)
target_compile_options(cuaderno_avisos_estrictos INTERFACE
  -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)

# Opciones del lenguaje, que cambian el código generado y no solo los avisos.
add_library(cuaderno_lenguaje INTERFACE)
# El cuaderno supone char con signo; en ARM el valor por omisión es sin signo.
target_compile_options(cuaderno_lenguaje INTERFACE -fsigned-char)

# emscripten desactiva por omisión la captura de excepciones. Una excepción
# sin manejador, además, sale del módulo sin pasar por std::terminate: el
# preámbulo emscripten-terminacion.js la lleva allí, al manejador que haya
# instalado el programa, y por eso se exporta std::terminate.
if(EMSCRIPTEN)
  target_compile_options(cuaderno_lenguaje INTERFACE -fexceptions)
  target_link_options(cuaderno_lenguaje INTERFACE -fexceptions
    "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/emscripten-terminacion.js"
    -sEXPORTED_FUNCTIONS=_main,__ZSt9terminatev)
endif()

# Opciones de todo lo que se compila del cuaderno: lenguaje, avisos y, si se
# piden, sanitizadores sin recuperación (el primer informe termina el proceso).
add_library(cuaderno_opciones INTERFACE)
target_link_libraries(cuaderno_opciones INTERFACE cuaderno_lenguaje cuaderno_avisos)
# En las construcciones de depuración, un índice fuera de rango en una edición
# del estudiante se detiene con un mensaje en lugar de escribir basura.
target_compile_definitions(cuaderno_opciones INTERFACE $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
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
#   [ENTRADA texto] [ENTRADA_FICHERO f] [ENTRADA_ALEATORIA s:n] [ENTRADA_CERRADA]
#   [ESPERADO f...] [ESPERADO_ERROR f] [ESTADO n | SENAL n]
#   [FICHEROS f...] [COMPROBAR nombre=f...] [LIMITE s] [ETIQUETAS e...]
#   [SALIDA_LLENA | SALIDA_CERRADA] [SIN_COMPARAR] [ENTRADA_TRAS n])
#
# Un caso de CTest que ejecuta el programa real en una carpeta temporal nueva,
# con la entrada dada, y compara toda su salida con la transcripcion escrita a
# mano (varios ficheros ESPERADO se concatenan; sin ESPERADO, el programa no
# debe escribir nada en la salida estandar). ENTRADA admite los escapes
# \n, \t, \\ y \xHH; ENTRADA_FICHERO (relativo a la carpeta de la llamada, o
# absoluto) y ENTRADA_ALEATORIA (n bytes del mt19937 de semilla s) siguen a
# ENTRADA en ese orden; sin entrada, el programa encuentra el fin de la
# entrada en la primera lectura; ENTRADA_CERRADA cierra el descriptor 0.
# SALIDA_LLENA y SALIDA_CERRADA mandan la salida estandar a /dev/full o la
# cierran; SIN_COMPARAR no mira la salida estandar, solo el estado, el tiempo
# y los informes de los sanitizadores.
# ENTRADA_TRAS n da la entrada por un tubo, y solo cuando la salida ya
# coincide con los n primeros ficheros ESPERADO: el aviso sale antes de leer,
# y el programa espera su entrada y la lee.
function(cuaderno_transcripcion programa caso)
  cmake_parse_arguments(PARSE_ARGV 2 ARG
    "ENTRADA_CERRADA;SALIDA_LLENA;SALIDA_CERRADA;SIN_COMPARAR"
    "EJECUTABLE;ENTRADA;ENTRADA_FICHERO;ENTRADA_ALEATORIA;ESPERADO_ERROR;ESTADO;SENAL;LIMITE;ENTRADA_TRAS"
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
  if(ARG_ENTRADA_TRAS)
    list(APPEND _orden --entrada-tras ${ARG_ENTRADA_TRAS})
  endif()
  foreach(f IN LISTS ARG_ESPERADO)
    list(APPEND _orden --esperado ${_dir}/${f})
  endforeach()
  if(DEFINED ARG_ENTRADA)
    list(APPEND _orden --entrada "${ARG_ENTRADA}")
  endif()
  if(ARG_ENTRADA_FICHERO)
    cmake_path(ABSOLUTE_PATH ARG_ENTRADA_FICHERO BASE_DIRECTORY ${_dir})
    list(APPEND _orden --entrada-fichero ${ARG_ENTRADA_FICHERO})
  endif()
  if(ARG_ENTRADA_ALEATORIA)
    list(APPEND _orden --entrada-aleatoria ${ARG_ENTRADA_ALEATORIA})
  endif()
  if(ARG_ENTRADA_CERRADA)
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
  # Lo que la plataforma no puede reproducir lo nombra, con la razón, su
  # fichero de cmake/; ctest lo lista entre lo que no se ejecutó.
  if(CUADERNO_CASOS_EXCLUIDOS AND _nombre_prueba MATCHES "${CUADERNO_CASOS_EXCLUIDOS}")
    set_tests_properties(${_nombre_prueba} PROPERTIES DISABLED TRUE)
  endif()
  get_property(_fugas TARGET ${programa}_lib PROPERTY CUADERNO_FUGAS)
  set(_entorno ${CUADERNO_ENTORNO_PRUEBAS} ${_fugas})
  math(EXPR _tiempo "${ARG_LIMITE} + 20")
  set_tests_properties(${_nombre_prueba} PROPERTIES
    LABELS "${programa};transcripcion;${ARG_ETIQUETAS}"
    TIMEOUT ${_tiempo}
    ENVIRONMENT "${_entorno}")
endfunction()

# cuaderno_pausa(PROGRAMA ESPERADO f...)
#
# Los casos del programa entero cuya unica lectura es la pausa final: la
# pausa acepta un numero, una letra, el fin de la entrada o la entrada
# cerrada, y en todos termina con estado 0 y la salida ESPERADO; ademas, la
# pausa espera de verdad: la entrada llega cuando ya salio todo, y se lee.
function(cuaderno_pausa programa)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "ESPERADO")
  list(LENGTH ARG_ESPERADO _ficheros)
  foreach(caso IN ITEMS "con_numero|7" "con_letra|x" "sin_entrada|" "con_entrada_cerrada|-")
    string(REPLACE "|" ";" caso "${caso}")
    list(GET caso 0 _nombre)
    list(GET caso 1 _valor)
    if(_valor STREQUAL "-")
      set(_entrada ENTRADA_CERRADA)
    elseif(_valor STREQUAL "")
      set(_entrada "")
    else()
      set(_entrada ENTRADA "${_valor}\\n")
    endif()
    cuaderno_transcripcion(${programa} pausa_${_nombre} EJECUTABLE ${programa}
      ${_entrada} ESPERADO ${ARG_ESPERADO})
  endforeach()
  cuaderno_transcripcion(${programa} pausa_espera_la_entrada EJECUTABLE ${programa}
    ENTRADA "7\\n" ENTRADA_TRAS ${_ficheros} ESPERADO ${ARG_ESPERADO})
endfunction()

# cuaderno_uso_del_ejecutor(PROGRAMA DESCONOCIDA nombre)
#
# El ejecutor sin rutina, o con la rutina DESCONOCIDA, escribe su uso y la
# lista de rutinas (pruebas/uso.error; con el aviso delante,
# pruebas/desconocida.error) en la salida de error y sale con 2.
function(cuaderno_uso_del_ejecutor programa)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "DESCONOCIDA" "")
  cuaderno_transcripcion(${programa} ejecutor_sin_rutina EJECUTABLE ${programa}-ejercicios
    ESPERADO_ERROR uso.error ESTADO 2)
  cuaderno_transcripcion(${programa} ejecutor_rutina_desconocida
    EJECUTABLE ${programa}-ejercicios ARGUMENTOS ${ARG_DESCONOCIDA}
    ESPERADO_ERROR desconocida.error ESTADO 2)
endfunction()

# Entradas hostiles de cuaderno_robustez: nombre y argumentos de
# cuaderno_transcripcion. Las largas se escriben al configurar, en la carpeta
# de construccion; los bytes cualesquiera los genera el comparador.
if(CUADERNO_PRUEBAS)
  set(_entradas ${CMAKE_BINARY_DIR}/entradas-hostiles)
  string(REPEAT "x" 100000 _palabra)
  file(WRITE ${_entradas}/palabra_larga "${_palabra}\n")
  # 12500 veces "palabra ": una linea de 100000 caracteres con blancos.
  string(REPEAT "palabra " 12500 _linea)
  file(WRITE ${_entradas}/linea_larga "${_linea}\n")
  set(CUADERNO_ENTRADAS_HOSTILES
    "texto|ENTRADA|abc xyz\\n"
    "blancos|ENTRADA|  \\t \\n\\n\\x0B\\x0C\\x0D\\n   \\n"
    "palabra_larga|ENTRADA_FICHERO|${_entradas}/palabra_larga"
    "linea_larga|ENTRADA_FICHERO|${_entradas}/linea_larga"
    "aleatoria_1|ENTRADA_ALEATORIA|1:4096"
    "aleatoria_2|ENTRADA_ALEATORIA|2:4096"
    "aleatoria_3|ENTRADA_ALEATORIA|3:65536")
  # Los numeros extremos se repiten: llegan a cada lectura que sigue.
  foreach(n IN ITEMS "int_max|2147483647" "int_min|-2147483648" "int_max_mas_1|2147483648"
      "once_cifras|99999999999" "real_enorme|1e400" "real_enorme_negativo|-1e400"
      "nan|nan" "inf|inf")
    string(REPLACE "|" ";" n "${n}")
    list(GET n 0 _nombre)
    list(GET n 1 _valor)
    string(REPEAT "${_valor}\\n" 8 _valor)
    list(APPEND CUADERNO_ENTRADAS_HOSTILES "${_nombre}|ENTRADA|${_valor}")
  endforeach()
endif()

# cuaderno_robustez(PROGRAMA EJECUTABLE destino [ARGUMENTOS a...] [NOMBRE n]
#   [ESTADO e] [PREFIJOS p...] [FICHEROS f...] [ESPERADO f...])
#
# Casos de CTest con la etiqueta robustez: el programa, o la rutina de
# ARGUMENTOS, ante cada entrada hostil (texto donde va un numero, blancos,
# una palabra y una linea de 100000 caracteres, bytes cualesquiera, enteros
# y reales extremos), la entrada vacia y la cerrada. Cada PREFIJO es una
# entrada que contesta bien a las primeras lecturas: se prueba solo (la
# entrada se acaba tras ellas) y seguido de cada entrada hostil. Cada caso
# debe terminar por si mismo, sin senal ni informe de los sanitizadores y
# con el estado ESTADO (0 por omision). La salida no se compara, salvo que
# no dependa de la entrada (un programa que solo lee la pausa): entonces
# ESPERADO la da, la misma para todos los casos. NOMBRE (por omision, la
# rutina o "programa") nombra los casos. Bajo valgrind no se generan: los
# sanitizadores ya vigilan la memoria en ellos, y memcheck los haria durar
# demasiado.
function(cuaderno_robustez programa)
  if(CUADERNO_VALGRIND)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "EJECUTABLE;NOMBRE;ESTADO"
    "ARGUMENTOS;PREFIJOS;FICHEROS;ESPERADO")
  if(NOT ARG_NOMBRE)
    if(ARG_ARGUMENTOS)
      list(GET ARG_ARGUMENTOS 0 ARG_NOMBRE)
    else()
      set(ARG_NOMBRE programa)
    endif()
  endif()
  if(NOT DEFINED ARG_ESTADO)
    set(ARG_ESTADO 0)
  endif()
  set(_comun EJECUTABLE ${ARG_EJECUTABLE} ARGUMENTOS ${ARG_ARGUMENTOS}
    FICHEROS ${ARG_FICHEROS} ESTADO ${ARG_ESTADO} LIMITE 10 ETIQUETAS robustez)
  if(ARG_ESPERADO)
    list(APPEND _comun ESPERADO ${ARG_ESPERADO})
  else()
    list(APPEND _comun SIN_COMPARAR)
  endif()
  set(_base robustez.${ARG_NOMBRE})
  cuaderno_transcripcion(${programa} ${_base}.vacia ${_comun})
  cuaderno_transcripcion(${programa} ${_base}.cerrada ${_comun} ENTRADA_CERRADA)
  # La vuelta 0, sin prefijo: la entrada hostil en la primera lectura.
  list(LENGTH ARG_PREFIJOS _n)
  foreach(i RANGE ${_n})
    set(_caso ${_base})
    set(_delante "")
    if(i GREATER 0)
      math(EXPR _indice "${i} - 1")
      list(GET ARG_PREFIJOS ${_indice} _prefijo)
      set(_caso ${_base}.tras_${i})
      set(_delante ENTRADA "${_prefijo}")
      cuaderno_transcripcion(${programa} ${_caso}.fin ${_comun} ${_delante})
    endif()
    foreach(e IN LISTS CUADERNO_ENTRADAS_HOSTILES)
      string(REPLACE "|" ";" e "${e}")
      list(GET e 0 _nombre)
      list(GET e 1 _clase)
      list(GET e 2 _valor)
      # Tras un prefijo, el texto hostil se le anade.
      if(i GREATER 0 AND _clase STREQUAL "ENTRADA")
        set(_entrada ENTRADA "${_prefijo}${_valor}")
      else()
        set(_entrada ${_delante} ${_clase} "${_valor}")
      endif()
      cuaderno_transcripcion(${programa} ${_caso}.${_nombre} ${_comun} ${_entrada})
    endforeach()
  endforeach()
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
