# Construcción cruzada para ARM64 con el compilador cruzado de Debian
# (g++-aarch64-linux-gnu); las pruebas se ejecutan con qemu-aarch64
# (qemu-user). En ARM char no tiene signo y las conversiones de reales fuera
# de rango saturan: el cuaderno debe escribir lo mismo que en x86-64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
