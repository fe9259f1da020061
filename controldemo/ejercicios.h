// Rutinas del capítulo 4: sentencias de control.
#ifndef CONTROLDEMO_EJERCICIOS_H
#define CONTROLDEMO_EJERCICIOS_H

#include <ctime>
#include <istream>

// Caracteres de texto en ej0405 a ej0407: una palabra de hasta 19 y el nulo.
inline constexpr int capacidadTexto = 20;

// Compara dos cadenas iguales como direcciones (nunca son iguales: son dos
// matrices distintas) y por su contenido con strcmp.
void ej0401();

// Lo que hace ej0401 con dos matrices distintas dadas: "1. Son iguales" no se
// escribe nunca; "2. Son iguales" solo si su contenido coincide.
void compararCadenas(const char (&texto1)[12], const char (&texto2)[12]);

// Escribe "Hola" y luego sus letras al revés con while.
void ej0402();

// Espera ocho segundos del reloj del procesador, uno a uno, y mide con ese
// reloj un bucle vacío de 1000000000 vueltas; escribe también con printf.
void ej0403();

// Lo que hace ej0403, con cada espera de ticsDeEspera tics del reloj y un
// bucle de iteraciones vueltas (iteraciones >= 0). El bucle se ejecuta a
// cualquier nivel de optimización; su tiempo se da en segundos del reloj.
void controlDelTiempo(std::clock_t ticsDeEspera, int iteraciones);

// El cuerpo de un do-while se ejecuta una vez aunque la condición sea falsa.
void ej0404();

// Lee una palabra y dice si empieza por la A mayúscula (if sin else).
void ej0405();

// Lee una palabra y dice si empieza o no por la A mayúscula (if-else).
void ej0406();

// Lee una palabra y la clasifica por sus dos primeras letras: AX, A, B o
// ninguna de ellas (if anidados).
void ej0407();

// Lee en texto una palabra: salta los blancos iniciales, se detiene en un
// blanco y guarda a lo sumo 19 caracteres y el nulo; lo que sobra de una
// palabra más larga queda en la entrada. Sin palabra (fin de la entrada, o
// la entrada ya en error) texto queda vacío.
void leerPalabra(std::istream& entrada, char (&texto)[capacidadTexto]);

// Cuatro condiciones con ||, && y ! cuyos efectos secundarios y cortocircuito
// deciden el resultado; solo la tercera y la cuarta son verdaderas.
void ej0408();

// switch con break, un bucle con dos contadores y un if-else encadenado.
void ej0409();

// El switch de ej0409 con el selector dado: el caso 1 sigue en el 2, el 2
// sale con break, el 3 sigue en default; después, "fun4() ejercicios \n".
void seleccionarFunciones(int selector);

// El if-else encadenado de ej0409: "10" si valor < 11, "20" si valor < 21,
// "21" si no; después "todos", sin salto de línea.
void clasificar(int valor);

#endif
