// herenciademo: listas con typedef y con plantillas, una plantilla con una
// clase amiga, y herencia con tipos en tiempo de ejecución (capítulo 12).
#include <cstdio>
#include <iostream>

#include "caja.h"
#include "ejercicios.h"
#include "listas.h"
#include "texto.h"

int main() {
    const char* const separador = "********************\n\n";

    std::cout << "Caso ListaT (typedef) \n";
    ListaT lst1;
    lst1.agregar(6.0);
    lst1.agregar(5.0);
    lst1.agregar(7.0);
    double x1 = 5.0;
    lst1.eliminar(x1);
    lst1.mostrar();
    std::cout << separador;

    std::cout << "Caso ListaG (template con double) \n";
    ListaG<double> lst2;
    lst2.agregar(6.0);
    lst2.agregar(5.0);
    lst2.agregar(7.0);
    double x2 = 5.0;
    lst2.eliminar(x2);
    lst2.mostrar();
    std::cout << separador;

    std::cout << "Caso ListaG (template con int) \n";
    ListaG<int> lst3;
    lst3.agregar(6);
    lst3.agregar(5);
    lst3.agregar(7);
    // La llamada convierte el double 5.0 en el int 5.
    double x3 = 5.0;
    lst3.eliminar(x3);  // NOLINT(bugprone-narrowing-conversions): la lección
    lst3.mostrar();
    std::cout << separador;

    std::cout << "Caso ListaG (template con Texto) \n";
    Texto txt("Hola");
    ListaG<Texto> lst4;
    lst4.agregar(txt);
    // Cada temporal muere al terminar su sentencia.
    lst4.agregar(Texto("Chau"));
    lst4.agregar(Texto("Chau2"));
    lst4.agregar(Texto("Chau3"));
    lst4.eliminar(txt);
    // El literal se convierte en Texto por el constructor no explicit.
    lst4.eliminar("Chau2");
    lst4.mostrar();
    std::cout << separador;

    std::cout << "Caso ListaG (template con puntero a int) \n";
    ListaG<int*> lst5;
    int x = 9;
    int y = 5;
    int z = 8;
    lst5.agregar(&y);
    lst5.agregar(&z);
    lst5.eliminar(&z);
    lst5.agregar(&x);
    // Se escriben las direcciones, no los valores.
    lst5.mostrar();
    std::cout << separador;

    std::cout << "Caso ListaG2 (template con dos argumentos) \n";
    ListaG2<int, 8> lst6;
    lst6.agregar(2222);
    lst6.agregar(3333);
    lst6.agregar(4444);
    lst6.eliminar(3333);
    lst6.mostrar();
    std::cout << separador;

    std::cout << "Caso template y friend \n";
    Caja<int> xa;
    Amiga xb;
    xb.poner(xa, 6);
    std::cout << xa.getValor() << "\n";

    casosHerencia();

    // Pausa final: cualquier cosa, o el fin de la entrada, termina el programa.
    int j = 0;
    std::cin >> j;

    // Una ejecución cuya salida se perdió no es un éxito. std::cout y stdio
    // (printf, puts) guardan lo escrito en su búfer, y el fallo puede no verse
    // hasta vaciarlo.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "herenciademo: no se pudo escribir la salida est\xE1ndar\n";
        return 1;
    }
    return 0;
}
