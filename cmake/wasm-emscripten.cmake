# Construcción para WebAssembly con el emscripten de Debian (3.1.6), de los
# presets wasm y web. En wasm, las pruebas ejecutan cada programa con node, y
# el comparador es el del anfitrión. Las opciones de enlace propias de node,
# o del navegador, las pone cada preset; las de las excepciones,
# cmake/opciones.cmake.
set(CMAKE_CROSSCOMPILING_EMULATOR node)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Los enlaces optimizados pasan el JavaScript por módulos de node que Debian
# instala fuera de la ruta que node mira por omisión.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Casos que node no puede reproducir, por nombre (una expresión regular), y
# la razón; cuaderno_transcripcion los deja fuera, y la batería los lista
# entre los que no se ejecutaron.
#
# node abre /dev/null en el lugar de un descriptor estándar cerrado antes de
# arrancar el programa: con la salida cerrada, la escritura no falla, y el
# aviso de la salida perdida y el estado 1 no pueden darse. Con la entrada
# cerrada el programa lee el fin de la entrada, como ante el descriptor
# cerrado: esos casos sí se ejecutan.
set(CUADERNO_CASOS_EXCLUIDOS "_salida_cerrada$")
