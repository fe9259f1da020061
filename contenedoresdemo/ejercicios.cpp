#include "ejercicios.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <iterator>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "funciones.h"

void ej15multiplicarVectores() {
    std::ostream_iterator<int> salida(std::cout, " ");
    int mat1[6] = {66, 13, 310, 2, 230, 11};
    int mat2[6] = {26, 2, 6, 8, 10, 15};
    std::vector<int> vector01(mat1, mat1 + 6);
    std::vector<int> vector02(mat2, mat2 + 6);

    std::cout << "\nMultiplica dos vectores: ";
    // La forma de dos rangos toma la longitud del primero: vector02 debe
    // tener al menos tantos elementos como vector01.
    std::transform(vector01.begin(), vector01.end(), vector02.begin(), salida,
                   std::multiplies<int>());
}

void ej15iteradoresFlujo() {
    std::vector<int> vec(3);
    std::vector<int>::iterator iter_entrada;

    std::cout << "Entrar  3 nros. separados por espacios en blanco \n";
    std::cout << "finalizar con cualquier letra para provocar el fin de la entrada\n";

    // El constructor ya hace la primera lectura; el iterador por omisión es
    // el fin de la secuencia, al que se llega en la primera lectura que falla.
    std::istream_iterator<int> miVector(std::cin);
    std::istream_iterator<int> finEntrada;
    // copy escribiría un cuarto número más allá del final de vec: se guardan
    // los tres primeros y el resto se lee hasta la letra, sin guardarlo.
    std::vector<int>::iterator destino = vec.begin();
    for (; miVector != finEntrada; ++miVector) {
        if (destino != vec.end()) {
            *destino = *miVector;
            ++destino;
        }
    }

    std::ostream_iterator<int> iter_salida(std::cout, "\n");
    std::cout << "Listado usando iter_salida como cout\n";
    std::copy(vec.begin(), vec.end(), iter_salida);

    std::cout << "Listado con iterador de entrada\n";
    for (iter_entrada = vec.begin(); iter_entrada != vec.end(); iter_entrada++) {
        std::cout << *iter_entrada << " ";
    }
    std::cout << std::endl;
}

void ej15vector() {
    int mat1[5] = {10, 20, 30, 40, 50};
    int mat2[4] = {100, 200, 300, 400};
    int mat3[3] = {0, 5, 15};
    std::vector<int> vector01(5);

    // copy sobrescribe: el destino ya tiene sus cinco elementos.
    std::copy(mat1, mat1 + 5, vector01.begin());
    std::ostream_iterator<int> salida(std::cout, " ");
    std::cout << "desp. de crear el vector\n";
    std::copy(vector01.begin(), vector01.end(), salida);
    std::cout << "\n\n";

    // El back_insert_iterator agrega al final: el vector crece.
    std::back_insert_iterator<std::vector<int>> miIterador1(vector01);
    std::copy(mat2, mat2 + 4, miIterador1);
    std::cout << "desp. de back_insert_iterator\n";
    std::copy(vector01.begin(), vector01.end(), salida);
    std::cout << "\n\n";

    // El insert_iterator avanza tras cada inserción: mat3 conserva su orden.
    std::insert_iterator<std::vector<int>> miIterador2(vector01, vector01.begin());
    std::copy(mat3, mat3 + 3, miIterador2);
    std::cout << "desp. de insert_iterator\n";
    std::copy(vector01.begin(), vector01.end(), salida);
    std::cout << "\n\n";

    std::cout << "lectura con reverse_iterator\n";
    std::vector<int>::reverse_iterator miIterador3;
    for (miIterador3 = vector01.rbegin(); miIterador3 != vector01.rend(); ++miIterador3) {
        std::cout << *miIterador3 << " ";
    }
    std::cout << "\n\n";
    std::cout << "Lista con for_each\n";
    std::for_each(vector01.begin(), vector01.end(), imprimir);
}

void ej15listas() {
    std::ostream_iterator<int> salida(std::cout, " ");
    std::list<int> list01(10, 4);
    int mat[6] = {10, 3, 30, 2, 30, 1};
    std::list<int> list02;
    std::list<int> list03(5, 7);

    std::cout << "insert list02\n";
    list02.insert(list02.begin(), mat, mat + 6);
    std::copy(list02.begin(), list02.end(), salida);
    std::cout << std::endl;

    // remove quita todas las apariciones, no solo la primera.
    std::cout << "remove list02\n";
    list02.remove(30);
    std::cout << std::endl;

    // list no tiene iteradores de acceso aleatorio: usa su propio sort.
    std::cout << "sort list02\n";
    list02.sort();
    std::copy(list02.begin(), list02.end(), salida);
    std::cout << std::endl;

    // merge mueve los nodos de list02, que queda vacía.
    std::cout << "merge list02 y list03\n";
    list03.merge(list02);
    std::copy(list03.begin(), list03.end(), salida);
    std::cout << std::endl;

    std::cout << "splice list01\n";
    std::list<int> list04(3, 99);
    std::copy(list01.begin(), list01.end(), salida);
    std::cout << std::endl;
    std::copy(list04.begin(), list04.end(), salida);
    std::cout << std::endl;
    // splice traslada los nodos sin copiarlos: list04 queda vacía.
    list01.splice(list01.begin(), list04);
    std::copy(list01.begin(), list01.end(), salida);
    std::cout << std::endl;
}

void ej15eliminarPares() {
    std::ostream_iterator<int> salida(std::cout, " ");
    int mat[6] = {10, 3, 30, 2, 30, 1};
    std::list<int> list01(1);

    // El 0 con que se construyó list01 queda detrás de lo insertado.
    std::cout << "copiar mat en list01\n";
    list01.insert(list01.begin(), mat, mat + 6);
    std::cout << std::endl;
    std::cout << "Antes de eliminar de los pares :";
    std::copy(list01.begin(), list01.end(), salida);
    std::cout << std::endl << std::endl;

    list01.remove_if(esPar);
    std::cout << "Desp. de eliminar los pares :";
    std::copy(list01.begin(), list01.end(), salida);
    std::cout << std::endl << std::endl;
}

void ej15ordenar() {
    std::ostream_iterator<int> salida(std::cout, " ");
    int mat[6] = {66, 13, 310, 2, 230, 11};
    std::vector<int> vector01(6);
    std::copy(mat, mat + 6, vector01.begin());

    std::cout << "Antes del sort: ";
    std::copy(vector01.begin(), vector01.end(), salida);

    std::sort(vector01.begin(), vector01.end(), menorQue);
    std::cout << "\n\nDesp. del sort ascendente: ";
    std::copy(vector01.begin(), vector01.end(), salida);

    std::sort(vector01.begin(), vector01.end(), mayorQue);
    std::cout << "\n\nDesp. del sort descendente: ";
    std::copy(vector01.begin(), vector01.end(), salida);

    // Un objeto función de la biblioteca da el mismo orden que mayorQue.
    std::sort(vector01.begin(), vector01.end(), std::greater<int>());
    std::cout << "\n\nDesp. del sort descendente greater<int>(): ";
    std::copy(vector01.begin(), vector01.end(), salida);
}

void ej15conjuntos() {
    std::ostream_iterator<int> salida(std::cout, " ");
    int mat1[5] = {10, 3, 30, 2, 30};
    int mat2[5] = {10, 2, 50, 2, 70};
    // multiset conserva los repetidos: los algoritmos los cuentan uno a uno.
    std::multiset<int> set1(mat1, mat1 + 5);
    std::multiset<int> set2(mat2, mat2 + 5);

    std::cout << "Contenido de set1: ";
    std::copy(set1.begin(), set1.end(), salida);
    std::cout << std::endl << std::endl;
    std::cout << "Contenido de set2: ";
    std::copy(set2.begin(), set2.end(), salida);
    std::cout << std::endl << std::endl;

    std::cout << "set_difference set1 y set2: ";
    std::set_difference(set1.begin(), set1.end(), set2.begin(), set2.end(), salida);
    std::cout << std::endl << std::endl;
    std::cout << "set_symmetric_difference set1 y set2: ";
    std::set_symmetric_difference(set1.begin(), set1.end(), set2.begin(), set2.end(), salida);
    std::cout << std::endl << std::endl;
    std::cout << "Intersection set1 y set2: ";
    std::set_intersection(set1.begin(), set1.end(), set2.begin(), set2.end(), salida);
    std::cout << std::endl << std::endl;
    std::cout << "Union set1 y set2: ";
    std::set_union(set1.begin(), set1.end(), set2.begin(), set2.end(), salida);
    std::cout << std::endl << std::endl;

    // En un conjunto ordenado la posición del inserter es solo una pista:
    // cada valor queda en su lugar.
    std::cout << "Crear set3: ";
    std::multiset<int> set3;
    std::insert_iterator<std::multiset<int>> miIterador(set3, set3.begin());
    std::set_intersection(set1.begin(), set1.end(), set2.begin(), set2.end(), miIterador);
    std::copy(set3.begin(), set3.end(), salida);
    std::cout << std::endl << std::endl;

    // lower_bound da el primer elemento no menor que 5, aunque 5 no esté.
    std::cout << "Listar un rango de valores de set3: ";
    std::copy(set3.lower_bound(5), set3.end(), salida);
    std::cout << std::endl << std::endl;
}

void ej15mapa() {
    using Mapa = std::multimap<int, std::string>;
    // multimap admite claves repetidas; los iguales quedan en el orden en que
    // se insertaron. Con map el segundo 17480 se rechazaría.
    Mapa miMapa;
    Mapa::iterator it1;

    miMapa.insert(Mapa::value_type(std::pair<int, std::string>(17480, "Roses")));
    miMapa.insert(Mapa::value_type(std::pair<int, std::string>(17480, "Santa Margarida")));
    miMapa.insert(Mapa::value_type(std::pair<int, std::string>(8860, "Castelldefels")));
    miMapa.insert(Mapa::value_type(std::pair<int, std::string>(8007, "BCN")));
    miMapa.insert(Mapa::value_type(std::pair<int, std::string>(28000, "Madrid")));

    for (it1 = miMapa.begin(); it1 != miMapa.end(); ++it1) {
        std::cout << it1->first << " : " << it1->second << std::endl;
    }
    std::cout << "Cantidad de ciudades c.p. 17480 = " << miMapa.count(17480) << std::endl;
}
