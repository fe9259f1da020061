#include "archivos.h"

#include <algorithm>
#include <fstream>
#include <ios>
#include <iostream>

namespace {

constexpr const char* ficheroTexto = "TestTexto";
constexpr const char* ficheroBinario = "TestBin";
constexpr const char* ficheroBloque = "TestBinBloque";

// Los bloques se muestran solo en parte: bastan 100 caracteres.
constexpr std::streamsize caracteresMostrados = 100;

// Se informa de dos fallos: el fichero no se abrió, o lo escrito no llegó a él.
int noSePudoAbrir(const char* nombre) {
    std::cout << "No se pudo abrir el archivo " << nombre << "\n";
    return 4;
}

int noSePudoEscribir(const char* nombre) {
    std::cout << "No se pudo escribir el archivo " << nombre << "\n";
    return 4;
}

// <<, put y write solo llenan el búfer del flujo: un disco lleno no los hace
// fallar a ellos, sino al vaciado del búfer en el fichero. Por eso, tras la
// última escritura, se vacía y se mira el flujo; y se vuelve a mirar tras
// cerrar, que también puede fallar. Devuelve 0 si todo llegó al fichero, o 4
// tras decir que no.
int cerrarEscrito(std::ofstream& archivo, const char* nombre) {
    archivo.flush();
    if (archivo.fail()) {
        archivo.close();
        return noSePudoEscribir(nombre);
    }
    archivo.close();
    if (archivo.fail()) {
        return noSePudoEscribir(nombre);
    }
    return 0;
}

// Los primeros caracteres de un bloque, de los que tiene de verdad.
void mostrarPrincipio(const char* buf, std::streamsize cuantos) {
    const std::streamsize n = std::min(cuantos, caracteresMostrados);
    for (std::streamsize i = 0; i < n; ++i) {
        std::cout << buf[i];
    }
    std::cout << "\n";
}

}  // namespace

int grabarArchivoTexto() {
    std::cout << "grabarArchivoTexto\n";
    std::ofstream archivo(ficheroTexto);
    if (archivo.fail()) {
        return noSePudoAbrir(ficheroTexto);
    }
    // flush vacía el búfer del flujo en el fichero sin cerrarlo.
    archivo << "Este es un texto...\n" << std::flush;
    archivo << "de prueba1...\n";
    archivo << "de prueba2...\n";
    archivo << "de prueba3...\n";
    return cerrarEscrito(archivo, ficheroTexto);
}

int leerArchivoTexto() {
    std::cout << "leerArchivoTexto\n";
    std::ifstream archivo(ficheroTexto);
    if (!archivo.is_open()) {
        return noSePudoAbrir(ficheroTexto);
    }
    char str[50];
    // El error clásico: eof se pregunta antes de leer, así que la lectura que
    // halla el fin también se muestra, como una línea vacía.
    while (!archivo.eof()) {
        archivo.getline(str, sizeof str);
        std::cout << str;
        // getline falla sin llegar al fin cuando la línea no cabe en str: se
        // limpia el fallo y la línea sigue en la lectura siguiente. Sin esto,
        // el flujo fallido nunca llegaría al fin y el bucle no acabaría.
        if (archivo.fail() && !archivo.eof() && !archivo.bad()) {
            archivo.clear();
            continue;
        }
        std::cout << "\n";
        // Un error de lectura (una carpeta con ese nombre) tampoco llega al fin.
        if (archivo.bad()) {
            break;
        }
    }
    archivo.close();
    return 0;
}

int grabarArchivoBinario() {
    std::cout << "grabarArchivoBinario\n";
    std::ofstream archivo(ficheroBinario, std::ios::out | std::ios::binary);
    if (!archivo.is_open()) {
        return noSePudoAbrir(ficheroBinario);
    }
    std::cout << "Uso de put\n";
    // El terminador detiene el bucle y no llega al fichero.
    for (const char* p = "Texto que se escribe en modo binario"; *p != '\0'; ++p) {
        std::cout << *p;
        archivo.put(*p);
    }
    std::cout << "\n";
    return cerrarEscrito(archivo, ficheroBinario);
}

int leerArchivoBinario() {
    std::cout << "leerArchivoBinario\n";
    std::ifstream archivo(ficheroBinario, std::ios::in | std::ios::binary);
    if (!archivo.is_open()) {
        return noSePudoAbrir(ficheroBinario);
    }
    std::cout << "Uso de get\n";
    char c = 0;
    // El get que encuentra el fin falla: ese no se muestra.
    while (!archivo.fail()) {
        archivo.get(c);
        if (!archivo.fail()) {
            std::cout << c;
        }
    }
    std::cout << "\n";
    archivo.close();
    return 0;
}

int grabarArchivoBinarioBloque() {
    std::cout << "grabarArchivoBinarioBloque\n";
    std::ofstream archivo(ficheroBloque, std::ios::out | std::ios::binary);
    if (archivo.fail()) {
        return noSePudoAbrir(ficheroBloque);
    }
    char buf[1000];
    for (std::size_t i = 0; i < sizeof buf; ++i) {
        buf[i] = static_cast<char>('A' + i % 26);
    }
    std::cout << "Uso de write\n";
    // Un solo write: los bytes de la memoria pasan tal cual, sin formato.
    archivo.write(buf, sizeof buf);
    mostrarPrincipio(buf, sizeof buf);
    return cerrarEscrito(archivo, ficheroBloque);
}

int leerArchivoBinarioBloque() {
    std::cout << "leerArchivoBinarioBloque\n";
    std::ifstream archivo(ficheroBloque, std::ios::in | std::ios::binary);
    if (archivo.fail()) {
        return noSePudoAbrir(ficheroBloque);
    }
    std::cout << "Uso de read\n";
    char buf[1000];
    archivo.read(buf, sizeof buf);
    // De un fichero corto, read trae menos bytes: el resto de buf no se leyó
    // y no se muestra.
    mostrarPrincipio(buf, archivo.gcount());
    archivo.close();
    return 0;
}

int accesoDirecto() {
    std::cout << "accesoDirecto\n";
    // in con out abre sin vaciar y sin crear: si falta, falla.
    std::fstream archivo(ficheroBloque, std::ios::in | std::ios::out | std::ios::binary);
    if (archivo.fail()) {
        return noSePudoAbrir(ficheroBloque);
    }
    std::cout << "Elegir pos. de lectura directa: ";
    int pos = 0;
    // Una extracción fallida deja 0 en pos: seguir cambiaría el primer byte
    // sin que nadie lo haya pedido.
    if (!(std::cin >> pos)) {
        archivo.close();
        return 0;
    }
    // Cada posición se fija desde el principio antes de usarla. Una posición
    // negativa hace fallar seekg, y una fuera del fichero, el primer get: sin
    // byte que mostrar, no se escribe nada.
    char c = 0;
    archivo.seekg(pos, std::ios::beg);
    archivo.get(c);
    if (archivo.fail()) {
        archivo.close();
        return 0;
    }
    std::cout << "Encuentra este valor: " << c << "\n";
    archivo.seekp(pos, std::ios::beg);
    archivo.put('9');
    // El '9' espera en el búfer: se vacía y se mira antes de releerlo, para no
    // anunciar como nuevo un valor que no llegó al fichero.
    archivo.flush();
    if (archivo.fail()) {
        archivo.close();
        return noSePudoEscribir(ficheroBloque);
    }
    archivo.seekg(pos, std::ios::beg);
    archivo.get(c);
    if (!archivo.fail()) {
        std::cout << "Nuevo valor " << c << "\n";
    }
    archivo.close();
    if (archivo.fail()) {
        return noSePudoEscribir(ficheroBloque);
    }
    return 0;
}
