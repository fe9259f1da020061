# Atajos del cuaderno. Los programas se construyen con CMake (CMakePresets.json);
# este fichero solo da nombre corto a las dos ordenes de cada dia.
#
#   make run PROGRAMA=clasesdemo   construye y ejecuta un programa
#   make test                      construye y ejecuta todas las pruebas

PROGRAMAS := $(notdir $(patsubst %/main.cpp,%,$(wildcard */main.cpp)))
# Un solo nombre, y de la lista: nada mas llega a la orden.
ELEGIDO := $(if $(filter 1,$(words $(PROGRAMA))),$(filter $(PROGRAMA),$(PROGRAMAS)))

.PHONY: run test

run:
ifeq ($(ELEGIDO),)
	@echo "Uso: make run PROGRAMA=nombre" >&2
	@echo "Programas: $(sort $(PROGRAMAS))" >&2
	@exit 2
else
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target $(ELEGIDO) >/dev/null
	@./build/bin/$(ELEGIDO)
endif

test:
	cmake --workflow --preset default
