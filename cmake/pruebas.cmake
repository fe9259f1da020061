# Las pruebas del cuaderno: sus opciones y las funciones con que cada
# carpeta describe las suyas (cuaderno_pruebas_unitarias(),
# cuaderno_transcripcion() y las tablas de casos que se apoyan en ella).

# Prefijo de cada ejecución de las transcripciones: el emulador de una
# construcción cruzada, o valgrind.
set(_envoltorio "")
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(_envoltorio ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()
set(CUADERNO_ENVOLTORIO "${_envoltorio}" CACHE STRING
  "Orden que antecede a cada programa en las transcripciones (lista de CMake)")
# En una construcción cruzada el comparador debe ser del anfitrión.
set(CUADERNO_TRANSCRIPCION "" CACHE FILEPATH
  "Comparador de transcripciones ya construido (si no, se construye aquí)")
option(CUADERNO_PRUEBAS_UNITARIAS "Compila las pruebas de GoogleTest" ON)
option(CUADERNO_VALGRIND "Ejecuta cada transcripción bajo valgrind (memcheck)" OFF)

if(CUADERNO_PRUEBAS)
  enable_testing()
  if(CUADERNO_PRUEBAS_UNITARIAS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
  endif()
  if(CUADERNO_TRANSCRIPCION)
    set(CUADERNO_ORDEN_TRANSCRIPCION ${CUADERNO_TRANSCRIPCION})
  else()
    set(CUADERNO_ORDEN_TRANSCRIPCION $<TARGET_FILE:comparar-salida>)
  endif()
endif()

# Entorno de todas las pruebas: los sanitizadores informan con pila y fallan.
set(CUADERNO_ENTORNO_PRUEBAS
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")

# cuaderno_pruebas_unitarias(PROGRAMA f... [NOMBRE n] [ETIQUETA e])
#
# Pruebas de GoogleTest de las clases y rutinas de PROGRAMA; cada prueba es un
# caso de CTest con la etiqueta del programa, o ETIQUETA si se da (por
# ejemplo lento). NOMBRE distingue varios ejecutables de un mismo programa.
# Las rutas del programa y, si lo tiene, de su ejecutor llegan a las pruebas
# en las macros CUADERNO_PROGRAMA y CUADERNO_EJECUTOR, para ejecutarlos en
# otro proceso (herramientas/procesos/proceso.h).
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
  # Una prueba con tipos se nombra por su índice (ListaTest/3), no por el
  # tipo entero: la línea de progreso de make test cabe en un terminal de 120
  # columnas, y si falla, GoogleTest escribe el tipo (TypeParam).
  gtest_discover_tests(${_destino}
    TEST_PREFIX "${programa}."
    NO_PRETTY_TYPES
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${_propiedades})
endfunction()

# _cuaderno_separar(PREFIJO PALABRAS argumentos...)
#
# Reparte los argumentos de las funciones de abajo, que tienen la forma
#   [PALABRA valor]... [opciones del comparador...] -- destino [argumentos...]
# Cada PALABRA (de la lista PALABRAS) es de CMake, puede repetirse y deja sus
# valores en PREFIJO_PALABRA; lo demás antes de "--" va tal cual al
# comparador (PREFIJO_OPCIONES), que es quien lo documenta
# (`comparar-salida --ayuda`); tras "--", PREFIJO_DESTINO es el ejecutable del cuaderno y
# PREFIJO_ARGUMENTOS sus argumentos. Un valor vacío se perdería al formar la
# orden: sin entrada se escribe sin ninguna opción de entrada.
function(_cuaderno_separar prefijo palabras)
  set(_opciones "")
  set(_tras "")
  set(_pendiente "")
  set(_modo opciones)
  foreach(p IN LISTS palabras)
    set(_${p} "")
  endforeach()
  foreach(x IN LISTS ARGN)
    if(x STREQUAL "")
      message(FATAL_ERROR "un argumento vacío en ${ARGN}")
    elseif(_modo STREQUAL "orden")
      list(APPEND _tras "${x}")
    elseif(_pendiente)
      list(APPEND _${_pendiente} "${x}")
      set(_pendiente "")
    elseif(x STREQUAL "--")
      set(_modo orden)
    elseif(x IN_LIST palabras)
      set(_pendiente ${x})
    else()
      list(APPEND _opciones "${x}")
    endif()
  endforeach()
  if(NOT _tras)
    message(FATAL_ERROR "falta \"-- destino\" en ${ARGN}")
  endif()
  list(POP_FRONT _tras _destino)
  foreach(p IN LISTS palabras)
    set(${prefijo}_${p} "${_${p}}" PARENT_SCOPE)
  endforeach()
  set(${prefijo}_OPCIONES "${_opciones}" PARENT_SCOPE)
  set(${prefijo}_DESTINO ${_destino} PARENT_SCOPE)
  set(${prefijo}_ARGUMENTOS "${_tras}" PARENT_SCOPE)
endfunction()

# cuaderno_transcripcion(PROGRAMA CASO [LIMITE s] [ETIQUETA e]...
#   [opciones del comparador...] -- destino [argumentos...])
#
# Un caso de CTest, PROGRAMA.CASO, que ejecuta con el comparador de
# transcripciones el destino del cuaderno (el programa o su ejecutor) con sus
# argumentos y compara lo que hace con lo que piden las opciones (--esperado,
# --entrada, --estado...: `comparar-salida --ayuda` las explica), que se le pasan
# tal cual; sus rutas relativas parten de la carpeta de la llamada. CMake
# pone lo que solo él sabe: la ruta del destino, el envoltorio (emulador o
# valgrind), el límite LIMITE (10 s por omisión), que también fija el tiempo
# de CTest, las etiquetas (el programa, `transcripcion` y cada ETIQUETA), el
# entorno de los sanitizadores y --diferencias con el nombre del caso.
function(cuaderno_transcripcion programa caso)
  _cuaderno_separar(ARG "LIMITE;ETIQUETA" ${ARGN})
  if(NOT ARG_LIMITE)
    set(ARG_LIMITE 10)
  endif()
  set(_envoltorio ${CUADERNO_ENVOLTORIO})
  if(CUADERNO_VALGRIND)
    # memcheck hace todo más lento; los errores y las fugas no previstas dan
    # el estado 99, que ninguna transcripción espera.
    math(EXPR ARG_LIMITE "${ARG_LIMITE} * 4")
    list(APPEND _envoltorio valgrind --quiet --error-exitcode=99 --leak-check=full
      --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect)
    get_property(_supresiones TARGET ${programa}_lib PROPERTY CUADERNO_VALGRIND_SUPRESIONES)
    if(_supresiones)
      list(APPEND _envoltorio --suppressions=${_supresiones})
    endif()
  endif()
  # Si falla, las líneas que cambiaron, como en make comparar: tras un cambio
  # del estudiante, lo que cambió y no la transcripción entera.
  set(_orden ${CUADERNO_ORDEN_TRANSCRIPCION} --relativo-a ${CMAKE_CURRENT_SOURCE_DIR}
    --limite ${ARG_LIMITE} --diferencias ${programa}.${caso})
  # Un programa para Windows escribe CR LF en sus flujos de texto: el
  # comparador lo lee como salto de línea, sin cambiar lo esperado.
  if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    list(APPEND _orden --destino windows)
  endif()
  foreach(palabra IN LISTS _envoltorio)
    list(APPEND _orden --envoltorio ${palabra})
  endforeach()
  list(APPEND _orden ${ARG_OPCIONES} -- $<TARGET_FILE:${ARG_DESTINO}> ${ARG_ARGUMENTOS})

  set(_nombre_prueba ${programa}.${caso})
  add_test(NAME ${_nombre_prueba} COMMAND ${_orden})
  # Lo que la plataforma no puede reproducir lo nombra, con la razón, su
  # fichero de cmake/; la batería lo lista entre lo que no se ejecutó.
  if(CUADERNO_CASOS_EXCLUIDOS AND _nombre_prueba MATCHES "${CUADERNO_CASOS_EXCLUIDOS}")
    set_tests_properties(${_nombre_prueba} PROPERTIES DISABLED TRUE)
  endif()
  get_property(_fugas TARGET ${programa}_lib PROPERTY CUADERNO_FUGAS)
  set(_entorno ${CUADERNO_ENTORNO_PRUEBAS} ${_fugas})
  math(EXPR _tiempo "${ARG_LIMITE} + 20")
  set_tests_properties(${_nombre_prueba} PROPERTIES
    LABELS "${programa};transcripcion;${ARG_ETIQUETA}"
    TIMEOUT ${_tiempo}
    ENVIRONMENT "${_entorno}")
  # Lo que el catálogo dirá del caso si es de referencia (cmake/catalogo.cmake).
  set(_rutina "")
  if(ARG_DESTINO STREQUAL "${programa}-ejercicios" AND ARG_ARGUMENTOS)
    list(GET ARG_ARGUMENTOS 0 _rutina)
  endif()
  set_property(GLOBAL PROPERTY CUADERNO_CASO_ORDEN_${_nombre_prueba} "${_orden}")
  set_property(GLOBAL PROPERTY CUADERNO_CASO_ENTORNO_${_nombre_prueba} "${_entorno}")
  set_property(GLOBAL PROPERTY CUADERNO_CASO_OPCIONES_${_nombre_prueba} "${ARG_OPCIONES}")
  set_property(GLOBAL PROPERTY CUADERNO_CASO_RUTINA_${_nombre_prueba} "${_rutina}")
  set_property(GLOBAL PROPERTY CUADERNO_CASO_CARPETA_${_nombre_prueba} "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY CUADERNO_CASOS_${programa} ${_nombre_prueba})
endfunction()

# cuaderno_entrada(VARIABLE TEXTO)
#
# Las opciones del comparador para la columna de entrada de una tabla de
# casos, que se escribe siempre igual: el texto que se teclea (con los
# escapes del comparador), NINGUNA para la entrada vacía, que da el fin de
# la entrada en la primera lectura, o CERRADA para el descriptor 0 cerrado.
function(cuaderno_entrada variable texto)
  if(texto STREQUAL "NINGUNA")
    set(${variable} "" PARENT_SCOPE)
  elseif(texto STREQUAL "CERRADA")
    set(${variable} --entrada-cerrada PARENT_SCOPE)
  else()
    set(${variable} --entrada "${texto}" PARENT_SCOPE)
  endif()
endfunction()

# cuaderno_pausa(PROGRAMA --esperado f...)
#
# Los casos del programa entero cuya única lectura es la pausa final: la
# pausa acepta un número, una letra, el fin de la entrada o la entrada
# cerrada, y en todos termina con estado 0 y la salida de los ficheros
# esperados; además, la pausa espera de verdad: la entrada llega cuando ya
# salió todo, y se lee.
function(cuaderno_pausa programa)
  set(_esperado ${ARGN})
  list(POP_FRONT _esperado _opcion)
  if(NOT _opcion STREQUAL "--esperado")
    message(FATAL_ERROR "cuaderno_pausa(${programa}): se esperaba --esperado f...")
  endif()
  list(LENGTH _esperado _ficheros)
  set(_casos
    con_numero          "7\\n"
    con_letra           "x\\n"
    sin_entrada         NINGUNA
    con_entrada_cerrada CERRADA)
  while(_casos)
    list(POP_FRONT _casos _caso _texto)
    cuaderno_entrada(_entrada "${_texto}")
    cuaderno_transcripcion(${programa} pausa_${_caso} ${_entrada} ${ARGN} -- ${programa})
  endwhile()
  cuaderno_transcripcion(${programa} pausa_espera_la_entrada
    --entrada "7\\n" --entrada-tras ${_ficheros} ${ARGN} -- ${programa})
endfunction()

# cuaderno_uso_del_ejecutor(PROGRAMA DESCONOCIDA nombre)
#
# El ejecutor sin rutina, o con la rutina DESCONOCIDA, escribe su uso y la
# lista de rutinas (pruebas/uso.error; con el aviso delante,
# pruebas/desconocida.error) en la salida de error y sale con 2.
function(cuaderno_uso_del_ejecutor programa)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "DESCONOCIDA" "")
  cuaderno_transcripcion(${programa} ejecutor_sin_rutina
    --esperado-error uso.error --estado 2 -- ${programa}-ejercicios)
  cuaderno_transcripcion(${programa} ejecutor_rutina_desconocida
    --esperado-error desconocida.error --estado 2
    -- ${programa}-ejercicios ${ARG_DESCONOCIDA})
endfunction()

# Entradas hostiles de cuaderno_robustez: nombre y opciones de entrada del
# comparador. Las largas se escriben al configurar, en la carpeta de
# construcción; los bytes cualesquiera los genera el comparador.
if(CUADERNO_PRUEBAS)
  set(_entradas ${CMAKE_BINARY_DIR}/entradas-hostiles)
  string(REPEAT "x" 100000 _palabra)
  file(WRITE ${_entradas}/palabra_larga "${_palabra}\n")
  # 12500 veces "palabra ": una línea de 100000 caracteres con blancos.
  string(REPEAT "palabra " 12500 _linea)
  file(WRITE ${_entradas}/linea_larga "${_linea}\n")
  set(CUADERNO_ENTRADAS_HOSTILES
    texto         --entrada           "abc xyz\\n"
    blancos       --entrada           "  \\t \\n\\n\\x0B\\x0C\\x0D\\n   \\n"
    palabra_larga --entrada-fichero   ${_entradas}/palabra_larga
    linea_larga   --entrada-fichero   ${_entradas}/linea_larga
    aleatoria_1   --entrada-aleatoria 1:4096
    aleatoria_2   --entrada-aleatoria 2:4096
    aleatoria_3   --entrada-aleatoria 3:65536)
  # Los números extremos se repiten: llegan a cada lectura que sigue.
  set(_extremos
    int_max              2147483647
    int_min              -2147483648
    int_max_mas_1        2147483648
    once_cifras          99999999999
    real_enorme          1e400
    real_enorme_negativo -1e400
    nan                  nan
    inf                  inf)
  while(_extremos)
    list(POP_FRONT _extremos _nombre _valor)
    string(REPEAT "${_valor}\\n" 8 _valor)
    list(APPEND CUADERNO_ENTRADAS_HOSTILES ${_nombre} --entrada "${_valor}")
  endwhile()
endif()

# cuaderno_robustez(PROGRAMA [NOMBRE n] [PREFIJO p]...
#   [opciones del comparador...] -- destino [argumentos...])
#
# Casos de CTest con la etiqueta robustez: el destino ante cada entrada
# hostil (texto donde va un número, blancos, una palabra y una línea de
# 100000 caracteres, bytes cualesquiera, enteros y reales extremos), la
# entrada vacía y la cerrada. Cada PREFIJO es una entrada que contesta bien a
# las primeras lecturas: se prueba solo (la entrada se acaba tras él) y
# seguido de cada entrada hostil. Cada caso debe terminar por sí mismo, sin
# señal ni informe de los sanitizadores, y con el estado que pidan las
# opciones (--estado; 0 por omisión). La salida no se compara, salvo que no
# dependa de la entrada (un programa que solo lee la pausa): entonces las
# opciones la dan con --esperado, la misma para todos los casos. NOMBRE (por
# omisión, el primer argumento, la rutina, o "programa") nombra los casos.
# Bajo valgrind no se generan: los sanitizadores ya vigilan la memoria en
# ellos, y memcheck los haría durar demasiado.
function(cuaderno_robustez programa)
  if(CUADERNO_VALGRIND)
    return()
  endif()
  _cuaderno_separar(ARG "NOMBRE;PREFIJO" ${ARGN})
  if(NOT ARG_NOMBRE)
    if(ARG_ARGUMENTOS)
      list(GET ARG_ARGUMENTOS 0 ARG_NOMBRE)
    else()
      set(ARG_NOMBRE programa)
    endif()
  endif()
  set(_comun ${ARG_OPCIONES} ETIQUETA robustez)
  if(NOT "--esperado" IN_LIST ARG_OPCIONES)
    list(APPEND _comun --sin-comparar)
  endif()
  list(APPEND _comun -- ${ARG_DESTINO} ${ARG_ARGUMENTOS})
  set(_base robustez.${ARG_NOMBRE})
  cuaderno_transcripcion(${programa} ${_base}.vacia ${_comun})
  cuaderno_transcripcion(${programa} ${_base}.cerrada --entrada-cerrada ${_comun})
  # La vuelta 0, sin prefijo: la entrada hostil en la primera lectura. Tras
  # un prefijo, la entrada hostil lo sigue: el comparador concatena.
  list(LENGTH ARG_PREFIJO _n)
  foreach(i RANGE ${_n})
    set(_caso ${_base})
    set(_delante "")
    if(i GREATER 0)
      math(EXPR _indice "${i} - 1")
      list(GET ARG_PREFIJO ${_indice} _prefijo)
      set(_caso ${_base}.tras_${i})
      set(_delante --entrada "${_prefijo}")
      cuaderno_transcripcion(${programa} ${_caso}.fin ${_delante} ${_comun})
    endif()
    set(_hostiles ${CUADERNO_ENTRADAS_HOSTILES})
    while(_hostiles)
      list(POP_FRONT _hostiles _nombre _opcion _valor)
      cuaderno_transcripcion(${programa} ${_caso}.${_nombre} ${_delante} ${_opcion} "${_valor}"
        ${_comun})
    endwhile()
  endforeach()
endfunction()

# cuaderno_salida_perdida(PROGRAMA CASO [ETIQUETA e]...
#   [opciones del comparador...] -- destino [argumentos...])
#
# Dos casos con la etiqueta robustez, CASO_salida_llena y CASO_salida_cerrada:
# con la salida estándar en /dev/full o cerrada, el destino termina con
# estado 1 y su salida de error es exactamente la del --esperado-error de las
# opciones (el aviso de que la salida se perdió).
function(cuaderno_salida_perdida programa caso)
  if(NOT "--esperado-error" IN_LIST ARGN)
    message(FATAL_ERROR "cuaderno_salida_perdida(${programa} ${caso}): falta --esperado-error")
  endif()
  foreach(modo IN ITEMS llena cerrada)
    cuaderno_transcripcion(${programa} ${caso}_salida_${modo} --salida-${modo} --estado 1
      ETIQUETA robustez ${ARGN})
  endforeach()
endfunction()

# cuaderno_referencias(PROGRAMA caso...)
#
# Los casos de referencia de PROGRAMA, que ya existen: el programa entero con
# una entrada normal y cada rutina del ejecutor con las suyas, sin los de
# robustez ni los de salida perdida. Llevan la etiqueta referencia y van al
# catálogo (cmake/catalogo.cmake), en el orden en que se crearon: make
# comparar los ejecuta y muestra en qué difiere de ellos la salida de ahora,
# y make figura dibuja el primero.
function(cuaderno_referencias programa)
  foreach(caso IN LISTS ARGN)
    if(NOT TEST ${programa}.${caso})
      message(FATAL_ERROR "cuaderno_referencias(${programa}): no hay ningún caso ${caso}")
    endif()
    set_property(TEST ${programa}.${caso} APPEND PROPERTY LABELS referencia)
    set_property(GLOBAL PROPERTY CUADERNO_REFERENCIA_${programa}.${caso} TRUE)
  endforeach()
endfunction()
