# Atajos del cuaderno. Los programas se construyen con CMake (CMakePresets.json);
# este fichero solo da nombre corto a las dos ordenes de cada dia.
#
#   make run PROGRAMA=clasesdemo   construye y ejecuta un programa
#   make test                      construye y ejecuta todas las pruebas

# Capitulo, programa y tema, en el orden del curso.
define LISTA
   1  raizdemo          entrada y salida por consola, raiz cuadrada
   2  tiposdemo         tipos de datos, limites, conversiones y cast
   3  punterosdemo      punteros, direcciones, cadenas y lectura de lineas
   4  controldemo       sentencias de control y reloj del procesador
   5  funcionesdemo     funciones: valor, referencia, matrices, registros
   6  plantillasdemo    plantillas de funcion y especializaciones
   7  clasesdemo        clases: construccion, copia y destruccion de objetos
   8  operadoresdemo    sobrecarga de operadores y conversiones
   9  memoriademo       memoria dinamica, constructor copia y asignacion
  12  herenciademo      herencia, funciones virtuales, plantillas de clase
  13  excepcionesdemo   excepciones y la que ningun manejador acepta
  14  archivosdemo      ficheros de texto y binarios, acceso directo
  15  contenedoresdemo  contenedores, iteradores y algoritmos
endef
export LISTA

PROGRAMAS := $(notdir $(patsubst %/main.cpp,%,$(wildcard */main.cpp)))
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
	@echo "$$LISTA" >&2
	@exit 2
else
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target $(ELEGIDO) latin1 >/dev/null
	@$(CONVERTIR) ./build/bin/$(ELEGIDO)
endif

test:
	cmake --workflow --preset default
