// operadoresdemo: sobrecarga de operadores y conversiones (capítulo 8).
// Todo el capítulo está en main: diez casos sobre objetos Hora.
#include <cstdio>
#include <iostream>

#include "conversion.h"
#include "hora.h"

int main() {
    Hora H1;
    Hora H2(20, 50, 55);
    Hora H3(4, 77, 99);
    std::cout << "Caso Inicializaciones \n";
    H1.mostrar();
    H2.mostrar();
    // Mostrar normaliza: desde aquí H3 vale 5:18:39.
    H3.mostrar();

    H2.sumar(H3);
    std::cout << "Caso Hora::sumar(Hora) \n";
    H2.mostrar();

    Hora H4;
    // La asignación implícita copia el temporal campo a campo en H4; el
    // temporal muere al acabar la sentencia.
    H4 = Hora(100, 400, 500);
    std::cout << "Caso reasigna objeto \n";
    H4.mostrar();

    H4.sumar(5, 1, 1);
    std::cout << "Caso Hora::sumar(h,m,s) \n";
    H4.mostrar();

    H4 = Hora(10, 40, 50);
    Hora H5(20, 40, 0);
    Hora H7 = H4 + H5;
    std::cout << "Caso operador+ (1) \n";
    H7.mostrar();

    H7 = H5 + H5;
    std::cout << "Caso operador+ (2) \n";
    H7.mostrar();

    int n1 = 4;
    // Operador miembro: la Hora a la izquierda, el factor a la derecha.
    H7 = H7 * n1;
    std::cout << "Caso operador* \n";
    H7.mostrar();
    H7 = H7 * 4;
    H7.mostrar();

    int n2 = 2;
    // Con el int a la izquierda solo sirve la función amiga.
    H7 = n2 * H7;
    std::cout << "Caso operador* con friend\n";
    H7.mostrar();

    std::cout << "Caso conversiones autom.de C++\n";
    double d1 = 1.5e300;
    // 1.5e300 no cabe en int: la conversión implícita sería indefinida, y
    // truncarAEntero da siempre el menor int, como el procesador x86.
    int j1 = truncarAEntero(d1);
    std::cout << "j1 " << j1 << " d1 " << d1 << "\n\n";

    std::cout << "Caso conversiones de tipos \n";
    Hora H8;
    // El constructor con minutos y segundos por omisión convierte 20 en 20:0:0.
    H8 = 20;
    H8.mostrar();
    std::cout << "Convierte a int " << static_cast<int>(H8) << " segundos\n\n";

    Hora H9(20, 50, 55);
    std::cout << "Convierte a double " << static_cast<double>(H9) << " horas con decimales\n\n";

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int final = 0;
    std::cin >> final;

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en su búfer, y el fallo puede no verse
    // hasta vaciarlo.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "operadoresdemo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
