# Atajos del cuaderno. Los programas se construyen con CMake (CMakePresets.json);
# este fichero solo da nombre corto a las órdenes de cada día.
#
#   make run PROGRAMA=clasesdemo                  construye y ejecuta un programa
#   make run PROGRAMA=clasesdemo RUTINA=ej07...   una sola rutina, por su ejecutor
#   make test                                     construye y ejecuta todas las pruebas
#   make web                                      el cuaderno en el navegador, en 127.0.0.1
#
# Los nombres llegan al lanzador por el entorno, nunca dentro de la orden: lo
# que se escriba en ellos no puede cambiar lo que se ejecuta.

export PROGRAMA RUTINA

.PHONY: run test

run:
	@herramientas/lanzar "$$PROGRAMA" $${RUTINA:+"$$RUTINA"}

test:
	cmake --workflow --preset default

.PHONY: web

web:
	@web/servir
