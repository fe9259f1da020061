// transcripcion: ejecuta un programa del cuaderno en una carpeta temporal
// nueva, con una entrada estandar dada, y compara toda su salida estandar y su
// estado de salida con la transcripcion esperada.
//
//   transcripcion [opciones] -- programa [argumentos...]
//
//   --esperado F          salida estandar esperada; si se repite, lo esperado
//                         es la concatenacion; sin ella, ninguna salida
//   --esperado-error F    salida de error esperada; sin ella solo se exige
//                         que no haya informes de los sanitizadores
//   --entrada TEXTO       entrada estandar, con escapes
//   --entrada-fichero F   entrada estandar, los bytes de F tal cual
//   --entrada-aleatoria S:N  N bytes cualesquiera, los primeros del mt19937
//                         de semilla S (los mismos en toda plataforma)
//                         (si se dan varias, la entrada es su concatenacion
//                         en el orden dado)
//   --entrada-cerrada     el descriptor 0 cerrado
//                         (sin ninguna: entrada vacia, fin de entrada al leer)
//   --estado N            estado de salida esperado (0 por omision)
//   --senal N             se espera que termine por la senal N
//   --fichero F           copia F en la carpeta de trabajo antes de ejecutar
//   --comprobar NOMBRE=F  al terminar, el fichero NOMBRE de la carpeta de
//                         trabajo debe contener lo que describe F
//   --limite S            segundos que puede durar (10 por omision)
//   --salida-llena        la salida estandar va a /dev/full (toda escritura
//                         falla); no hay salida que comparar
//   --salida-cerrada      el descriptor 1 cerrado; tampoco hay que comparar
//   --sin-comparar        no se compara la salida estandar: solo el estado,
//                         el tiempo y los informes de los sanitizadores
//   --entrada-tras N      la entrada llega por un tubo, y solo cuando la
//                         salida ya coincide con los N primeros ficheros
//                         esperados: prueba que el aviso sale antes de leer
//                         y que el programa espera y lee su entrada
//   --envoltorio X        antepone X a la orden (se repite para cada palabra):
//                         un emulador o valgrind, por ejemplo
//
// Formato de los ficheros esperados: bytes tal cual, salvo los escapes \xHH
// (dos cifras hexadecimales), \\ y \{, y los marcadores de direccion:
//   {{nombre}}  una direccion (0x... hexadecimal, un entero decimal o (nil));
//               el mismo nombre, el mismo valor en toda la salida; nombres
//               distintos usados en un mismo fichero, valores distintos
//               (entre ficheros concatenados no se exige: lo que un tramo
//               libera, otro puede reutilizarlo)
//   {{*}}       una direccion o un numero cualquiera, sin condiciones
// Un numero decimal puede llevar signo menos (una distancia entre direcciones).
//
// Sale con 0 si todo coincide y con 1 si no, explicando la diferencia.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "proceso.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void abandonar(const std::string& mensaje) {
    std::cerr << "transcripcion: " << mensaje << "\n";
    std::exit(1);
}

std::string leerFichero(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        abandonar("no se puede leer " + ruta.string());
    }
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

int valorHex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Una pieza de lo esperado: bytes literales o un marcador de direccion.
struct Pieza {
    bool marcador;
    std::string texto;  // los bytes, o el nombre del marcador
    int ambito = 0;     // el fichero esperado del que viene
};

// Decodifica el formato de los ficheros esperados en piezas. Con
// conMarcadores falso, "{{" es literal.
std::vector<Pieza> decodificar(const std::string& fuente, bool conMarcadores,
                               bool escapesDeTexto = false) {
    std::vector<Pieza> piezas;
    std::string literal;
    auto cerrarLiteral = [&] {
        if (!literal.empty()) {
            piezas.push_back({false, literal});
            literal.clear();
        }
    };
    for (std::size_t i = 0; i < fuente.size(); ++i) {
        char c = fuente[i];
        if (c == '\\' && i + 1 < fuente.size()) {
            char s = fuente[i + 1];
            if (s == 'x' && i + 3 < fuente.size() && valorHex(fuente[i + 2]) >= 0 &&
                valorHex(fuente[i + 3]) >= 0) {
                literal +=
                    static_cast<char>(valorHex(fuente[i + 2]) * 16 + valorHex(fuente[i + 3]));
                i += 3;
                continue;
            }
            if (s == '\\' || s == '{') {
                literal += s;
                ++i;
                continue;
            }
            if (escapesDeTexto && (s == 'n' || s == 't')) {
                literal += s == 'n' ? '\n' : '\t';
                ++i;
                continue;
            }
            abandonar("escape desconocido en lo esperado: \\" + std::string(1, s));
        }
        if (conMarcadores && c == '{' && fuente.compare(i, 2, "{{") == 0) {
            std::size_t fin = fuente.find("}}", i + 2);
            if (fin == std::string::npos) {
                abandonar("marcador sin cerrar en lo esperado");
            }
            cerrarLiteral();
            piezas.push_back({true, fuente.substr(i + 2, fin - i - 2)});
            i = fin + 1;
            continue;
        }
        literal += c;
    }
    cerrarLiteral();
    return piezas;
}

std::string unir(const std::vector<Pieza>& piezas) {
    std::string s;
    for (const Pieza& p : piezas)
        s += p.texto;
    return s;
}

// Longitud de la direccion (o del numero con signo) que empieza en pos, o 0 si
// no hay ninguna.
std::size_t longitudDireccion(const std::string& s, std::size_t pos) {
    if (s.compare(pos, 5, "(nil)") == 0)
        return 5;
    if (s.compare(pos, 2, "0x") == 0 && pos + 2 < s.size() && valorHex(s[pos + 2]) >= 0) {
        std::size_t fin = pos + 2;
        while (fin < s.size() && valorHex(s[fin]) >= 0)
            ++fin;
        return fin - pos;
    }
    std::size_t inicio = pos < s.size() && s[pos] == '-' ? pos + 1 : pos;
    std::size_t fin = inicio;
    while (fin < s.size() && s[fin] >= '0' && s[fin] <= '9')
        ++fin;
    return fin == inicio ? 0 : fin - pos;
}

// Compara la salida con las piezas esperadas. Devuelve nada si coincide, o la
// posicion de la salida donde deja de coincidir y el motivo.
std::optional<std::pair<std::size_t, std::string>> comparar(const std::vector<Pieza>& esperado,
                                                            const std::string& salida) {
    std::map<std::string, std::string> valores;
    std::map<int, std::set<std::string>> usados;  // nombres de cada fichero
    std::size_t pos = 0;
    for (const Pieza& p : esperado) {
        if (!p.marcador) {
            std::size_t n = 0;
            while (n < p.texto.size() && pos + n < salida.size() && salida[pos + n] == p.texto[n])
                ++n;
            if (n < p.texto.size())
                return std::pair{pos + n, std::string("los bytes difieren")};
            pos += n;
            continue;
        }
        std::size_t n = longitudDireccion(salida, pos);
        if (n == 0)
            return std::pair{pos, "se esperaba una direccion {{" + p.texto + "}}"};
        std::string valor = salida.substr(pos, n);
        if (p.texto != "*") {
            auto [it, nuevo] = valores.emplace(p.texto, valor);
            if (!nuevo && it->second != valor) {
                return std::pair{
                    pos, "{{" + p.texto + "}} vale " + valor + " aqui y " + it->second + " antes"};
            }
            usados[p.ambito].insert(p.texto);
            for (const std::string& nombre : usados[p.ambito]) {
                if (nombre != p.texto && valores[nombre] == valor) {
                    return std::pair{pos, "{{" + p.texto + "}} y {{" + nombre +
                                              "}} deberian ser distintas y valen " + valor};
                }
            }
        }
        pos += n;
    }
    if (pos < salida.size())
        return std::pair{pos, std::string("sobra salida")};
    return std::nullopt;
}

// Texto legible de unos bytes: los no imprimibles, como escapes.
std::string visible(const std::string& s) {
    std::string r;
    for (unsigned char c : s) {
        if (c == '\n') {
            r += "\\n\n";
        } else if (c == '\\') {
            r += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            r += static_cast<char>(c);
        } else {
            static const char cifras[] = "0123456789ABCDEF";
            r += "\\x";
            r += cifras[c >> 4];
            r += cifras[c & 15];
        }
    }
    return r;
}

void informarDiferencia(const std::string& que, const std::string& esperadoFuente,
                        const std::string& salida, std::size_t pos, const std::string& motivo) {
    std::size_t linea = 1;
    for (std::size_t i = 0; i < pos && i < salida.size(); ++i) {
        if (salida[i] == '\n')
            ++linea;
    }
    std::size_t inicio = salida.rfind('\n', pos == 0 ? 0 : pos - 1);
    inicio = inicio == std::string::npos || pos == 0 ? 0 : inicio + 1;
    std::cerr << "transcripcion: " << que << " no coincide en la linea " << linea << ", byte "
              << pos << ": " << motivo << "\n"
              << "--- linea obtenida, desde su comienzo:\n"
              << visible(salida.substr(inicio, pos - inicio + 60)) << "\n"
              << "=== esperado (formato de los ficheros esperados) ===\n"
              << esperadoFuente << "\n"
              << "=== obtenido ===\n"
              << visible(salida) << "\n";
}

// N bytes del mt19937 de semilla S ("S:N"): el estandar fija su sucesion, asi
// que la entrada es la misma con cualquier compilador. Se toma el byte bajo
// de cada numero, sin distribuciones, cuyo resultado no esta fijado.
std::string bytesAleatorios(const std::string& semillaYLargo) {
    std::size_t dos = semillaYLargo.find(':');
    if (dos == std::string::npos)
        abandonar("--entrada-aleatoria espera SEMILLA:BYTES");
    std::mt19937 generador(
        static_cast<std::mt19937::result_type>(std::stoul(semillaYLargo.substr(0, dos))));
    std::string bytes(std::stoul(semillaYLargo.substr(dos + 1)), '\0');
    for (char& b : bytes)
        b = static_cast<char>(generador() & 0xFF);
    return bytes;
}

struct Opciones {
    std::vector<std::string> esperado;
    std::string esperadoError;
    std::optional<std::string> entrada;  // bytes de la entrada
    bool entradaCerrada = false;
    int estado = 0;
    int senal = 0;
    std::vector<std::string> ficheros;
    std::vector<std::pair<std::string, std::string>> comprobar;
    int limite = 10;
    cuaderno::Salida salida = cuaderno::Salida::tubo;
    bool comparar = true;
    std::size_t entradaTras = 0;  // ficheros esperados antes de la entrada
    std::vector<std::string> envoltorio;
    std::vector<std::string> orden;
};

Opciones leerOpciones(int argc, char** argv) {
    Opciones o;
    int i = 1;
    auto valor = [&](const char* opcion) -> std::string {
        if (i + 1 >= argc)
            abandonar(std::string("falta el valor de ") + opcion);
        return argv[++i];
    };
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--") {
            for (++i; i < argc; ++i)
                o.orden.push_back(argv[i]);
            break;
        }
        if (a == "--esperado") {
            o.esperado.push_back(valor("--esperado"));
        } else if (a == "--esperado-error") {
            o.esperadoError = valor("--esperado-error");
        } else if (a == "--entrada") {
            o.entrada = o.entrada.value_or("") + unir(decodificar(valor("--entrada"), false, true));
        } else if (a == "--entrada-fichero") {
            o.entrada = o.entrada.value_or("") + leerFichero(valor("--entrada-fichero"));
        } else if (a == "--entrada-aleatoria") {
            o.entrada = o.entrada.value_or("") + bytesAleatorios(valor("--entrada-aleatoria"));
        } else if (a == "--entrada-cerrada") {
            o.entradaCerrada = true;
        } else if (a == "--estado") {
            o.estado = std::stoi(valor("--estado"));
        } else if (a == "--senal") {
            o.senal = std::stoi(valor("--senal"));
        } else if (a == "--fichero") {
            o.ficheros.push_back(valor("--fichero"));
        } else if (a == "--comprobar") {
            std::string c = valor("--comprobar");
            std::size_t igual = c.find('=');
            if (igual == std::string::npos)
                abandonar("--comprobar espera NOMBRE=FICHERO");
            o.comprobar.emplace_back(c.substr(0, igual), c.substr(igual + 1));
        } else if (a == "--salida-llena") {
            o.salida = cuaderno::Salida::llena;
            o.comparar = false;
        } else if (a == "--salida-cerrada") {
            o.salida = cuaderno::Salida::cerrada;
            o.comparar = false;
        } else if (a == "--entrada-tras") {
            o.entradaTras = static_cast<std::size_t>(std::stoul(valor("--entrada-tras")));
        } else if (a == "--sin-comparar") {
            o.comparar = false;
        } else if (a == "--envoltorio") {
            o.envoltorio.push_back(valor("--envoltorio"));
        } else if (a == "--limite") {
            o.limite = std::stoi(valor("--limite"));
        } else {
            abandonar("opcion desconocida: " + a);
        }
    }
    if (o.orden.empty()) {
        abandonar("uso: transcripcion [opciones] -- programa [argumentos...]");
    }
    // El programa se ejecuta en otra carpeta: una ruta relativa dejaria de valer.
    if (o.orden[0].find('/') != std::string::npos) {
        o.orden[0] = fs::absolute(o.orden[0]).string();
    }
    return o;
}

bool hayInformeDeSanitizador(const std::string& error) {
    for (const char* marca : {"Sanitizer", "runtime error:", "SUMMARY: "}) {
        if (error.find(marca) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Si CI nos deja sin entrada estandar, los tubos no deben ocupar 0, 1 o 2.
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) < 0)
            open("/dev/null", O_RDWR);
    }
    Opciones o = leerOpciones(argc, argv);
    std::string fuenteEsperada;
    std::vector<Pieza> esperado;
    std::vector<Pieza> antes;  // lo que debe salir antes de la entrada
    for (std::size_t i = 0; i < o.esperado.size(); ++i) {
        std::string fuente = leerFichero(o.esperado[i]);
        fuenteEsperada += fuente;
        for (Pieza& p : decodificar(fuente, true)) {
            p.ambito = static_cast<int>(i);
            if (i < o.entradaTras)
                antes.push_back(p);
            esperado.push_back(std::move(p));
        }
    }
    if (o.entradaTras > 0 && (o.entradaTras > o.esperado.size() || o.entradaCerrada))
        abandonar("--entrada-tras N necesita N ficheros esperados y una entrada");

    std::string plantilla = (fs::temp_directory_path() / "transcripcion-XXXXXX").string();
    if (mkdtemp(plantilla.data()) == nullptr)
        abandonar("no se puede crear la carpeta temporal");
    fs::path carpeta = plantilla;
    for (const std::string& f : o.ficheros) {
        fs::copy_file(f, carpeta / fs::path(f).filename());
    }

    cuaderno::Orden orden;
    orden.argumentos = o.envoltorio;
    orden.argumentos.insert(orden.argumentos.end(), o.orden.begin(), o.orden.end());
    orden.carpeta = carpeta.string();
    orden.limiteSegundos = o.limite;
    orden.salida = o.salida;
    if (o.entradaCerrada) {
        orden.entrada.reset();
    } else {
        orden.entrada = o.entrada.value_or("");
    }
    if (o.entradaTras > 0) {
        orden.entregarEntradaCuando = [&antes](const std::string& salida) {
            return !comparar(antes, salida).has_value();
        };
    }
    cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
    bool bien = true;
    if (o.entradaTras > 0 && !r.entradaEntregada) {
        std::cerr << "transcripcion: la salida no llego a coincidir con los " << o.entradaTras
                  << " primeros ficheros esperados mientras el programa esperaba su entrada\n";
        bien = false;
    } else if (o.entradaTras > 0 && r.entradaSinLeer > 0) {
        std::cerr << "transcripcion: el programa termino sin leer su entrada (" << r.entradaSinLeer
                  << " bytes)\n";
        bien = false;
    }

    if (r.agotado) {
        std::cerr << "transcripcion: el programa no termino en " << o.limite << " s\n";
        bien = false;
    } else if (r.senal != o.senal || (o.senal == 0 && r.estado != o.estado)) {
        std::cerr << "transcripcion: se esperaba ";
        if (o.senal != 0) {
            std::cerr << "la senal " << o.senal;
        } else {
            std::cerr << "el estado " << o.estado;
        }
        std::cerr << " y termino ";
        if (r.senal != 0) {
            std::cerr << "por la senal " << r.senal << " (" << strsignal(r.senal) << ")\n";
        } else {
            std::cerr << "con el estado " << r.estado << "\n";
        }
        bien = false;
    }

    auto diferencia = o.comparar ? comparar(esperado, r.salida) : std::nullopt;
    if (diferencia) {
        informarDiferencia("la salida estandar", fuenteEsperada, r.salida, diferencia->first,
                           diferencia->second);
        bien = false;
    }
    if (!o.esperadoError.empty()) {
        std::string fuente = leerFichero(o.esperadoError);
        if (auto d = comparar(decodificar(fuente, true), r.error)) {
            informarDiferencia("la salida de error", fuente, r.error, d->first, d->second);
            bien = false;
        }
    } else if (hayInformeDeSanitizador(r.error)) {
        std::cerr << "transcripcion: informe de un sanitizador:\n" << r.error;
        bien = false;
    }
    for (const auto& [nombre, ruta] : o.comprobar) {
        fs::path obtenido = carpeta / nombre;
        std::string fuente = leerFichero(ruta);
        if (!fs::exists(obtenido)) {
            std::cerr << "transcripcion: no existe el fichero " << nombre << "\n";
            bien = false;
        } else {
            std::string contenido = leerFichero(obtenido);
            if (auto d = comparar(decodificar(fuente, false), contenido)) {
                informarDiferencia("el fichero " + nombre, fuente, contenido, d->first, d->second);
                bien = false;
            }
        }
    }
    if (!bien && !r.error.empty() && o.esperadoError.empty()) {
        std::cerr << "=== salida de error del programa ===\n" << r.error;
    }

    std::error_code ignorado;
    fs::remove_all(carpeta, ignorado);
    return bien ? 0 : 1;
}
