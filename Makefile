# Atajos del cuaderno. Los programas se construyen con CMake (CMakePresets.json);
# este fichero solo da nombre corto a las dos ordenes de cada dia.
#
#   make run PROGRAMA=clasesdemo   construye y ejecuta un programa
#   make test                      construye y ejecuta todas las pruebas

# Capítulo, programa y tema, en el orden del curso: los da programas.txt.
PROGRAMAS := $(shell awk '/^[0-9]/ { print $$2 }' programas.txt)
# Un solo nombre, y de la lista: nada mas llega a la orden.
ELEGIDO := $(if $(filter 1,$(words $(PROGRAMA))),$(filter $(PROGRAMA),$(PROGRAMAS)))
# Los programas escriben Latin-1; en una terminal UTF-8 pasan por latin1.
ifeq ($(shell locale charmap 2>/dev/null),UTF-8)
CONVERTIR := ./build/bin/latin1
endif

.PHONY: run test

run:
ifeq ($(ELEGIDO),)
	@echo "Uso: make run PROGRAMA=nombre" >&2
	@echo >&2
	@echo "Cap. Programa          Tema" >&2
	@awk '/^[0-9]/ { c = $$1; p = $$2; sub(/^[0-9]+ +[a-z]+ +/, ""); printf "%4d  %-18s%s\n", c, p, $$0 }' programas.txt >&2
	@exit 2
else
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target $(ELEGIDO) latin1 >/dev/null
	@$(CONVERTIR) ./build/bin/$(ELEGIDO)
endif

test:
	cmake --workflow --preset default
