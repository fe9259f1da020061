#include "punteros.h"

#include <cstdint>
#include <iostream>

namespace {

// Bytes de a hasta b. Las direcciones se restan como enteros: restar
// punteros a objetos distintos no está definido.
int distanciaEnBytes(const void* a, const void* b) {
    std::uintptr_t desde = reinterpret_cast<std::uintptr_t>(a);
    std::uintptr_t hasta = reinterpret_cast<std::uintptr_t>(b);
    // La resta sin signo da la vuelta si b está por debajo de a; al pasarla a
    // un tipo con signo vuelve a ser negativa.
    return static_cast<int>(static_cast<std::intptr_t>(hasta - desde));
}

// Direcciones de la matriz de 10000 double y distancia entre sus extremos.
void mostrarDirecciones(const double* matriz) {
    std::cout << "Direcciones \n";
    std::cout << "matriz        " << matriz << "\n";
    std::cout << "elemento 0    " << &matriz[0] << "\n";
    std::cout << "elemento 9999 " << &matriz[9999] << "\n";
    int distancia = distanciaEnBytes(&matriz[0], &matriz[9999]);
    std::cout << "distancia en bytes:  " << distancia << " bytes\n";
    std::cout << "distancia en elementos: " << distancia / static_cast<int>(sizeof(double))
              << " elementos\n";
}

}  // namespace

void ej03entero() {
    std::cout << 257;
}

void ej03punteroEntero() {
    int k = 2;
    int* pak = &k;
    // El flujo escribe como dirección cualquier puntero a objeto que no sea
    // a char (un puntero a char lo escribe como cadena).
    std::cout << "Valor de &pak " << &pak << "\n";
    std::cout << "Valor de &k " << &k << "\n\n";
    std::cout << "Valor de *pak " << *pak << "\n\n";
    std::cout << "Valor de pak " << pak << "\n\n";
    std::cout << "Valor de k " << k << "\n\n";
    std::cout << "Distancia entre k y pak " << distanciaEnBytes(pak, &pak) << "\n\n";
}

void ej03matrizDinamica() {
    // Nunca se libera: queda reservada hasta que acaba el programa.
    double* matriz = new double[10000];
    matriz[0] = 35.9;
    matriz[9999] = 200.45;
    std::cout << "Valores \n";
    std::cout << "elemento 0    " << matriz[0] << "\n";
    std::cout << "elemento 9999 " << matriz[9999] << "\n\n";
    mostrarDirecciones(matriz);
}

void ej03matrizDinamica2() {
    double* matriz = new double[10000];
    matriz[0] = 35.9;
    double* nuevoptr = &matriz[9999];
    *nuevoptr = 200.45;
    std::cout << "Valores \n";
    std::cout << "elemento 0    " << matriz[0] << "\n";
    std::cout << "*nuevoptr     " << *nuevoptr << "\n\n";
    std::cout << "elemento 9999 " << matriz[9999] << "\n\n";
    mostrarDirecciones(matriz);
    delete[] matriz;
}

void ej03nombreMatriz() {
    char texto[18] = "Mi casa es blanca";
    // Sin nulo final: no es una cadena y no puede escribirse con <<.
    char pseudotexto[7] = {'T', 'u', ' ', 'c', 'a', 's', 'a'};
    int enteros[3] = {1, 34, 50};
    std::cout << "Salida cout usando el nombre de la matriz\n\n";
    std::cout << "texto:       " << texto << "\n";
    std::cout << "pseudotexto: ";
    std::cout.write(pseudotexto, sizeof pseudotexto);
    std::cout << "\n";
    std::cout << "enteros      " << enteros << "\n\n";
    std::cout << "Salida cout usando indireccionamiento\n\n";
    std::cout << *texto << "\n";
    std::cout << *pseudotexto << "\n";
    std::cout << *enteros << "\n\n";
}

void ej03punteroCadena() {
    const char* texto3 = "Azul";
    char texto4[5] = "Rojo";
    const char* ptr = texto3;
    std::cout << "texto3: " << texto3 << "\n";
    std::cout << "texto4: " << texto4 << "\n\n";
    std::cout << "ptr (asignado con texto3): " << ptr << "\n";
    ptr = texto4;
    std::cout << "ptr (asignado con texto4): " << ptr << "\n\n";
    // Un puntero a char se escribe como cadena: para ver la dirección hay que
    // convertirlo a puntero a void.
    std::cout << "Comprobando direcciones \n";
    std::cout << "dir. ptr:    " << static_cast<const void*>(ptr) << "\n";
    std::cout << "dir. texto3: " << static_cast<const void*>(texto3) << "\n";
    std::cout << "dir. texto4: " << &texto4 << "\n";
}

// La estructura que no se libera es la lección.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void ej03punteroEstructura() {
    DatosPersona pers1 = {"Blas", 444444};
    std::cout << "Nombre: " << pers1.nombre << " ,DNI: " << pers1.dni << "\n";

    // Nunca se libera: queda reservada hasta que acaba el programa.
    DatosPersona* pers2 = new DatosPersona;
    pers2->nombre = "Mateo";
    pers2->dni = 555555;
    std::cout << "Nombre: " << pers2->nombre << " ,DNI: " << pers2->dni << "\n";

    DatosPersona* ptr = &pers1;
    ptr->nombre = "Anibal";
    ptr->dni = 66666;
    std::cout << "Nombre: " << ptr->nombre << " ,DNI: " << ptr->dni;
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
