#!/bin/sh
# Lo que hace un estudiante con la página de clasesdemo: declara en Empleado
# un constructor de copia que escribe su línea, y pregunta a make comparar qué
# cambió, en el programa entero, en una rutina y en una rutina que no existe.
# Cada estado va a la salida de error, tras lo que escriba make.
#
# Uso: constructor_copia.sh ÁRBOL MAKE
arbol=$1
make=$2
cd "$arbol/clasesdemo" || exit 2
cp empleado.h empleado.h.orig && cp empleado.cpp empleado.cpp.orig || exit 2
sed -i 's/^    Empleado(const char\* nombre, int horas, double valor);$/&\
    Empleado(const Empleado\& otro);\
    Empleado\& operator=(const Empleado\&) = default;/' empleado.h
cat >>empleado.cpp <<'FIN'

Empleado::Empleado(const Empleado& otro)
    : horasTrabajadas(otro.horasTrabajadas), valorHora(otro.valorHora),
      liquidacionPendiente(otro.liquidacionPendiente) {
    copiarNombre(nombre, tamanoNombre, otro.nombre, tamanoNombre);
    std::cout << "Se copia el objeto Empleado de " << nombre << "\n\n";
}
FIN
comparar() {
  env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS LC_ALL=C.UTF-8 PROGRAMA=clasesdemo \
    "$make" -s --no-print-directory -C "$arbol" comparar "$@"
  echo "estado $?" >&2
}
comparar
comparar RUTINA=ej07usoDeClases
comparar RUTINA=ej07nada
# La fuente restaurada es más antigua que lo construido con el cambio: se
# toca para que la construcción siguiente la vea.
mv empleado.h.orig empleado.h && mv empleado.cpp.orig empleado.cpp &&
  touch empleado.h empleado.cpp
