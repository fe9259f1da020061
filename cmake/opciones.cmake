# Opciones y avisos de todo lo que se compila del cuaderno: los programas,
# sus pruebas y las herramientas enlazan con estas bibliotecas INTERFACE.

# Avisos: cualquier aviso detiene la compilación, para que ninguno llegue al
# cuaderno (make test, la integración continua, cada preset). La excepción
# son los programas de CUADERNO_AVISOS_NO_FATALES, que pone con el que
# construye herramientas/lanzador/construir.sh (make run, make comparar, make figura
# y make comprobar): quien prueba un cambio (una variable que aún no usa) ve
# el aviso, en color, y ejecuta el programa o sus casos igual. Cada preset
# la vacía, así que make test vuelve a compilar ese programa con los avisos
# como errores. Es una propiedad de cada destino, y
# no una opción de todo el árbol, para que pasar de make run a make test
# solo vuelva a compilar el programa de make run.
set(CUADERNO_AVISOS_NO_FATALES "" CACHE STRING
  "Programas cuyos avisos no detienen la compilación (los pone herramientas/lanzador/construir.sh)")
set(_como_errores $<NOT:$<BOOL:$<TARGET_PROPERTY:CUADERNO_AVISOS_NO_FATALES>>>)
add_library(cuaderno_avisos INTERFACE)
if(MSVC)
  # /W4 avisa también de lo que en GCC son -Wconversion (C4244, C4267) y
  # -Wshadow (C4456 a C4459), que no se piden a las lecciones: tiposdemo
  # enseña justo esas conversiones implícitas.
  target_compile_options(cuaderno_avisos INTERFACE /W4 $<${_como_errores}:/WX>
    /wd4244 /wd4267 /wd4456 /wd4457 /wd4458 /wd4459)
else()
  # Con los avisos que no detienen, el color: la salida del compilador la
  # recoge el lanzador, que quita los colores si no escribe en un terminal.
  target_compile_options(cuaderno_avisos INTERFACE -Wall -Wextra -Wpedantic
    $<IF:${_como_errores},-Werror,-fdiagnostics-color=always>)
endif()

# Avisos más estrictos de las herramientas (comparador, latin1, apoyo de las
# pruebas): no son lecciones, así que no se les permite ninguna conversión
# implícita que pierda datos ni un molde al estilo de C. Con MSVC no hay más
# que /W4: las herramientas usan POSIX y no se construyen en Windows.
add_library(cuaderno_avisos_estrictos INTERFACE)
target_link_libraries(cuaderno_avisos_estrictos INTERFACE cuaderno_avisos)
if(NOT MSVC)
  target_compile_options(cuaderno_avisos_estrictos INTERFACE
    -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)
endif()

# Opciones del lenguaje, que cambian el código generado y no solo los avisos.
add_library(cuaderno_lenguaje INTERFACE)
if(MSVC)
  # El C++ del estándar y no el de las extensiones de MSVC; las fuentes son
  # UTF-8 (los literales, ASCII con escapes); excepciones de C++ con
  # destructores al desenrollar; y __cplusplus con su valor verdadero, que
  # sin /Zc:__cplusplus sigue valiendo 199711L. En MSVC char ya tiene signo.
  target_compile_options(cuaderno_lenguaje INTERFACE /permissive- /utf-8 /EHsc /Zc:__cplusplus)
else()
  # El cuaderno supone char con signo; en ARM el valor por omisión es sin signo.
  target_compile_options(cuaderno_lenguaje INTERFACE -fsigned-char)
endif()

# Qué biblioteca estándar se usa: libc++ (la de macOS) y libstdc++ difieren en
# alguna lectura, y las pruebas de esos casos esperan la respuesta de cada una.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("#include <version>
#ifndef _LIBCPP_VERSION
#error libstdc++ u otra
#endif
int main() {}" CUADERNO_LIBCXX)

# Opciones de todo lo que se compila del cuaderno: lenguaje, avisos y, si se
# piden, sanitizadores sin recuperación (el primer informe termina el proceso).
add_library(cuaderno_opciones INTERFACE)
target_link_libraries(cuaderno_opciones INTERFACE cuaderno_lenguaje cuaderno_avisos)
# En las construcciones de depuración, un índice fuera de rango en un cambio
# del estudiante se detiene con un mensaje en lugar de escribir basura (con
# libstdc++; MSVC ya lo hace en Debug).
target_compile_definitions(cuaderno_opciones INTERFACE $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
if(CUADERNO_SANITIZADORES AND MSVC)
  # MSVC solo ofrece AddressSanitizer, incompatible con las comprobaciones de
  # /RTC1 que CMake pone en Debug y con el enlazado incremental.
  string(REPLACE "/RTC1" "" CMAKE_CXX_FLAGS_DEBUG "${CMAKE_CXX_FLAGS_DEBUG}")
  target_compile_options(cuaderno_opciones INTERFACE /fsanitize=address)
  target_link_options(cuaderno_opciones INTERFACE /INCREMENTAL:NO)
elseif(CUADERNO_SANITIZADORES)
  # float-cast-overflow no forma parte del grupo undefined de GCC.
  set(_sanitizadores -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(cuaderno_opciones INTERFACE ${_sanitizadores})
  target_link_options(cuaderno_opciones INTERFACE ${_sanitizadores})
endif()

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
