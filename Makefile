# Atajos del cuaderno. Los programas se construyen con CMake (CMakePresets.json);
# este fichero solo da nombre corto a las órdenes de cada día.
#
#   make run PROGRAMA=clasesdemo                  construye y ejecuta un programa
#   make run PROGRAMA=clasesdemo RUTINA=ej07...   una sola rutina, por su ejecutor
#   make rutinas PROGRAMA=clasesdemo              las rutinas del ejecutor (también
#                                                 make run PROGRAMA=... RUTINA=)
#   make comparar PROGRAMA=clasesdemo [RUTINA=...] en qué difiere su salida de la
#                                                 del cuaderno, línea a línea
#   make figura PROGRAMA=memoriademo [RUTINA=...]  sus figuras en SVG, en su carpeta
#                                                 de trabajo (necesita node)
#   make test                                     construye y ejecuta todas las pruebas
#   make web                                      el cuaderno en el navegador, en 127.0.0.1
#
# Los nombres llegan al lanzador por el entorno, no escritos dentro de la
# orden: el shell no vuelve a leerlos, así que un espacio, unas comillas o un
# «;» en ellos llegan tal cual, y tras «--» nunca son una opción del
# lanzador. Pero make sí expande lo que recibe en su línea de órdenes antes
# de pasarlo: «make run PROGRAMA='$(shell orden)'» ejecuta esa orden, igual
# que si se hubiera escrito en el shell.

export PROGRAMA RUTINA

.PHONY: run rutinas comparar figura test

# «make run clasesdemo», olvidando «PROGRAMA=»: para make, clasesdemo es otro
# objetivo. Los que no son órdenes de aquí llegan al lanzador, que dice qué
# escribir; su regla vacía evita que make hable de ellos antes.
SUELTOS := $(filter-out run rutinas comparar figura test web,$(MAKECMDGOALS))
ifneq ($(filter run rutinas comparar figura,$(MAKECMDGOALS)),)
ifneq ($(SUELTOS),)
.PHONY: $(SUELTOS)
$(SUELTOS):
	@:
endif
endif
export SUELTOS

# «RUTINA=» sin nada, en la línea de órdenes, pide la lista de las rutinas.
# Se mira su valor sin expandirlo: lo escrito no se ejecuta.
LISTAR := $(if $(filter command line,$(origin RUTINA)),$(if $(value RUTINA),,--rutinas))

run:
	@herramientas/lanzador/lanzar $(LISTAR) $${SUELTOS:+--sueltos "$$SUELTOS"} -- "$$PROGRAMA" $${RUTINA:+"$$RUTINA"}

rutinas:
	@herramientas/lanzador/lanzar --rutinas $${SUELTOS:+--sueltos "$$SUELTOS"} -- "$$PROGRAMA"

# Sale con 0 si la salida es la misma; si difiere, el lanzador sale con 1 y
# make, como con toda orden que falla, con 2.
comparar:
	@herramientas/lanzador/lanzar --comparar $${SUELTOS:+--sueltos "$$SUELTOS"} -- "$$PROGRAMA" $${RUTINA:+"$$RUTINA"}

# Las figuras de lo que hizo el programa, del mismo modo que make comparar
# lo ejecuta: la vida de los objetos y dónde vive cada cosa.
figura:
	@herramientas/lanzador/lanzar --figura $${SUELTOS:+--sueltos "$$SUELTOS"} -- "$$PROGRAMA" $${RUTINA:+"$$RUTINA"}

test:
	cmake --workflow --preset default

.PHONY: web

web:
	@web/servir

# Ejercicios con casos que se comprueban solos (ejercicios/PROGRAMA/N/).
#
#   make comprobar PROGRAMA=raizdemo EJERCICIO=1  construye el código y ejecuta
#                                                 los casos del ejercicio
#   make alumno                                   la copia del estudiante, sin
#                                                 soluciones, en build/alumno/
#   make paquete-windows                          los programas para Windows, en
#                                                 un zip (build/paquete-windows/)

export EJERCICIO

.PHONY: comprobar alumno paquete-windows

# Sale con 0 si pasan todos los casos; si no, comprobar sale con 1 o 2, y
# make, con 2.
comprobar:
	@herramientas/aula/comprobar -- "$$PROGRAMA" "$$EJERCICIO"

alumno:
	@herramientas/aula/alumno build/alumno

paquete-windows:
	@herramientas/aula/paquete-windows
