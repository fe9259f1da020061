# El sitio del cuaderno para el navegador (carpeta web/). Solo lo usa el
# preset web, que lo incluye tras project() con CMAKE_PROJECT_INCLUDE: al
# final de la carpeta raíz, cuando ya existen los programas y sus
# ejecutores, añade el sitio (build-web/sitio, un enlace simbólico a su
# última versión: construir.mjs explica por qué) y las pruebas con la
# etiqueta navegador. Las dependencias de npm las instala antes `npm ci` en
# web/.
find_program(CUADERNO_NODE node REQUIRED)
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/web/node_modules/marked/package.json)
  message(FATAL_ERROR "Faltan las dependencias de web/: ejecuta antes `npm ci` en web/ (make web lo hace).")
endif()
enable_testing()

# Lo que pesa cada programa en la página: con optimización en el enlace
# (`-flto`) y el malloc pequeño de emscripten (`emmalloc`), cada programa y cada
# ejecutor caben en 80 KB con gzip (.js y .wasm juntos) sin cambiar un byte
# de lo que escriben. Solo para el navegador: las demás construcciones
# quedan como están.
add_compile_options(-flto)
add_link_options(-flto -sMALLOC=emmalloc)

# El sitio y sus pruebas en el navegador; en una función, para que sus
# variables no salgan de ella.
function(_cuaderno_web)
  set(_web ${CMAKE_SOURCE_DIR}/web)
  set(_sitio ${CMAKE_BINARY_DIR}/sitio)
  set(_dependencias ${CMAKE_SOURCE_DIR}/programas.txt ${CMAKE_SOURCE_DIR}/GLOSARIO.md
    ${_web}/construir.mjs ${_web}/cabeceras.mjs ${_web}/lista.mjs
    ${_web}/pagina/capitulo.js ${_web}/pagina/consola.js ${_web}/pagina/estilo.css
    ${_web}/pagina/ficheros.js ${_web}/pagina/figuras.js ${_web}/pagina/figuras_pagina.js ${_web}/pagina/trabajador.js ${_web}/pagina/icono.svg ${_web}/pagina/servicio.js ${_web}/package-lock.json)
  # El código de cada capítulo está en su página: un cambio en un fuente
  # vuelve a enlazar su ejecutable, y con él el sitio.
  # herenciademo escribe nombres de tipo: en el navegador los decodifica el
  # __cxa_demangle pequeño de web/programa/decodificar.cpp, que pesa 20 KB
  # menos con gzip y escribe esos nombres igual (su prueba, en
  # web/CMakeLists.txt).
  foreach(e herenciademo herenciademo-ejercicios)
    target_sources(${e} PRIVATE ${_web}/programa/decodificar.cpp)
  endforeach()
  foreach(p IN LISTS CUADERNO_PROGRAMAS)
    set(_ejecutables ${p})
    if(TARGET ${p}-ejercicios)
      list(APPEND _ejecutables ${p}-ejercicios)
    endif()
    # El preámbulo de la página (--pre-js del preset) va dentro de cada
    # ejecutable: si cambia, se vuelven a enlazar.
    set_property(TARGET ${_ejecutables} APPEND PROPERTY LINK_DEPENDS ${_web}/programa/previo.js)
    list(APPEND _dependencias ${_ejecutables} ${CMAKE_SOURCE_DIR}/${p}/README.md)
  endforeach()
  # Las rutinas de cada página, del catálogo de esta construcción, que
  # escribe cmake/catalogo.cmake con los ejecutores de aquí, bajo node.
  set(_catalogo ${CMAKE_BINARY_DIR}/catalogo.json)
  add_custom_command(OUTPUT ${_sitio}/index.html
    COMMAND ${CUADERNO_NODE} ${_web}/construir.mjs --bin ${CMAKE_BINARY_DIR}/bin
      --catalogo ${_catalogo} --sitio ${_sitio}
    DEPENDS ${_dependencias} ${_catalogo} ${_web}/catalogo.mjs
    COMMENT "Sitio del cuaderno en ${_sitio}"
    VERBATIM)
  # Sin COMMENT: el objetivo no ejecuta nada, y el mensaje ya lo da la orden
  # que construye el sitio. (cmake-lint lo calla hasta el final de la
  # función: no sabe callar una sola orden.)
  # cmake-lint: disable=C0113
  add_custom_target(sitio ALL DEPENDS ${_sitio}/index.html)

  # Cada programa en su página, en el chromium del sistema, y lo que el
  # terminal hace además de leer líneas; las capturas quedan en
  # build-web/capturas. Los bytes y los ficheros los compara el comparador
  # del anfitrión: el de build/ (make test), si no se da otro en
  # CUADERNO_TRANSCRIPCION; las descripciones de las rutinas, los
  # ejecutores nativos de build/bin, si no se da otra carpeta en
  # CUADERNO_NATIVOS; los casos que se teclean, el catálogo de esa misma
  # construcción nativa (este no tiene transcripciones: aquí no hay pruebas
  # de CTest).
  set(_comparador ${CUADERNO_TRANSCRIPCION})
  if(NOT _comparador)
    set(_comparador ${CMAKE_SOURCE_DIR}/build/pruebas/comparar-salida)
  endif()
  set(_nativos ${CUADERNO_NATIVOS})
  if(NOT _nativos)
    set(_nativos ${CMAKE_SOURCE_DIR}/build/bin)
  endif()
  get_filename_component(_catalogo_nativo ${_nativos} DIRECTORY)
  set(_catalogo_nativo ${_catalogo_nativo}/catalogo.json)
  foreach(p IN LISTS CUADERNO_PROGRAMAS ITEMS terminal paginas sin-red figuras)
    add_test(NAME navegador.${p}
      COMMAND ${CUADERNO_NODE} ${_web}/pruebas/navegador.mjs --sitio ${_sitio} --catalogo ${_catalogo_nativo}
        --comparador ${_comparador} --nativos ${_nativos} --capturas ${CMAKE_BINARY_DIR}/capturas ${p})
    set_tests_properties(navegador.${p} PROPERTIES LABELS "navegador;${p}" TIMEOUT 120)
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _cuaderno_web)
