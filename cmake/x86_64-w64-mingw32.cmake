# Construcción cruzada para Windows de 64 bits con el MinGW-w64 de Debian
# (g++-mingw-w64-x86-64-posix, el de hilos POSIX, como el GCC de MSYS2); las
# transcripciones se ejecutan con wine. Enlazado estático: bajo wine, y en la
# máquina del estudiante, el programa no necesita ninguna DLL de GCC al lado.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Sin WINEDEBUG=-all, wine escribe sus avisos (fixme:...) en la salida de
# error del programa, y la transcripción no coincidiría. Con las direcciones
# al azar, alguna vez (una de cada pocos miles) el cargador de wine encuentra
# ocupado el sitio fijo de sus datos compartidos y termina con estado 1 sin
# llegar a ejecutar el programa (`failed to map the shared user data`):
# setarch -R lo ejecuta siempre con la misma disposición de la memoria.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all setarch -R wine)
