# Atajos del cuaderno. Los programas se construyen con CMake (CMakePresets.json);
# este fichero solo da nombre corto a las órdenes de cada día.
#
#   make run PROGRAMA=clasesdemo                  construye y ejecuta un programa
#   make run PROGRAMA=clasesdemo RUTINA=ej07...   una sola rutina, por su ejecutor
#   make comparar PROGRAMA=clasesdemo [RUTINA=...] en qué difiere su salida de la
#                                                 del cuaderno, línea a línea
#   make test                                     construye y ejecuta todas las pruebas
#   make web                                      el cuaderno en el navegador, en 127.0.0.1
#
# Los nombres llegan al lanzador por el entorno, nunca dentro de la orden: lo
# que se escriba en ellos no puede cambiar lo que se ejecuta.

export PROGRAMA RUTINA

.PHONY: run comparar test

run:
	@herramientas/lanzar "$$PROGRAMA" $${RUTINA:+"$$RUTINA"}

# Sale con 0 si la salida es la misma; si difiere, el lanzador sale con 1 y
# make, como con toda orden que falla, con 2.
comparar:
	@herramientas/lanzar --comparar "$$PROGRAMA" $${RUTINA:+"$$RUTINA"}

test:
	cmake --workflow --preset default

.PHONY: web

web:
	@web/servir
