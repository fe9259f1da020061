// `comparar-salida`: ejecuta un programa del cuaderno en una carpeta temporal
// nueva, con una entrada estándar dada, y compara toda su salida estándar y su
// estado de salida con la transcripción esperada. El uso completo está en
// textoDeUso, y es lo que escribe --ayuda.

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "comparacion.h"
#include "proceso.h"

namespace fs = std::filesystem;
using cuaderno::Diferencia;
using cuaderno::Formato;
using cuaderno::Pieza;

namespace {

constexpr const char* textoDeUso =
    R"(Uso: comparar-salida [opciones] -- programa [argumentos...]

  --esperado F...        salida estándar esperada: la concatenación de los
                         ficheros dados; sin ella, ninguna salida
  --esperado-error F     salida de error esperada; sin ella solo se exige
                         que no haya informes de los sanitizadores
  --entrada TEXTO        entrada estándar, con los escapes \n, \t, \\ y \xHH
  --entrada-fichero F    entrada estándar, los bytes de F tal cual
  --entrada-aleatoria S:N  N bytes cualesquiera (como mucho 16 MiB), los
                         bajos de las primeras salidas del mt19937 de
                         semilla S (el estándar fija esa sucesión: los
                         mismos en toda plataforma)
                         (varias entradas se concatenan en el orden dado; sin
                         ninguna, la entrada está vacía: fin de la entrada
                         en la primera lectura)
  --entrada-cerrada      el descriptor 0 cerrado
  --estado N             estado de salida esperado (0 por omisión)
  --senal N              se espera que termine por la señal N
  --fichero F...         copia cada F en la carpeta de trabajo antes de
                         ejecutar el programa (dos F no pueden llamarse igual)
  --comprobar NOMBRE=F...  al terminar, el fichero NOMBRE de la carpeta de
                         trabajo (una ruta relativa, sin ..) debe contener
                         lo que describe F, byte a byte (un fichero binario)
  --comprobar-texto NOMBRE=F...  igual, para un fichero de texto: en Windows,
                         CR LF vale como salto de línea
  --destino SISTEMA      el sistema para el que se construyó el programa:
                         posix (por omisión) o windows; en windows, CR LF
                         vale como \n en la salida estándar, en la de error
                         y en los ficheros de texto (un CR suelto sigue
                         siendo un byte más)
  --relativo-a CARPETA   las rutas relativas de las demás opciones parten de
                         CARPETA (por omisión, de la carpeta actual)
  --limite S             segundos que puede durar (10 por omisión; al
                         menos 1)
  --salida-llena         la salida estándar va a /dev/full (toda escritura
                         falla); no hay salida que comparar
  --salida-cerrada       el descriptor 1 cerrado; tampoco hay que comparar
  --sin-comparar         no se compara la salida estándar: solo el estado, el
                         tiempo y los informes de los sanitizadores
  --entrada-tras N       la entrada llega por una tubería, y solo cuando la
                         salida ya coincide con los N primeros ficheros
                         esperados: el aviso sale antes de leer, y el
                         programa espera y lee su entrada
  --usuario N            como root: el programa se ejecuta con el usuario y
                         el grupo N (65534, «nobody», por ejemplo), dueño solo
                         de su carpeta de trabajo: no puede escribir nada
                         del comparador ni de quien lo ejecuta
  --envoltorio X         antepone la palabra X a la orden (se repite para
                         cada palabra): un emulador o valgrind, por ejemplo
  --guardar-salida F     escribe en F, tal cual, lo que el programa escribió
                         en su salida estándar, coincida o no
  --diferencias TÍTULO   en lugar del informe, si algo no coincide, escribe en
                         la salida estándar, en UTF-8, TÍTULO y la entrada, y
                         las líneas que difieren, con dos de contexto: con -
                         las esperadas (las direcciones, como {{nombre}}), con
                         + las obtenidas; si todo coincide, nada
  --escribir-esperado F...  no ejecuta nada (sin -- programa): escribe en la
                         salida estándar, tal cual, los bytes que describen
                         los ficheros esperados F, concatenados, con cada
                         marcador cambiado por su valor de --valor; falta un
                         valor, o con ellos la salida no casaría con F (un
                         valor que no es una dirección, dos nombres de un
                         fichero con el mismo valor): error de la orden
  --escribir-piezas F...  no ejecuta nada (sin -- programa): escribe en la
                         salida estándar lo esperado de F, concatenados, como
                         piezas en JSON: [{"texto": "..."}, {"marcador":
                         "nombre", "fichero": N}, {"lineas": "..."}, ...], cada
                         byte del texto como el carácter de su número (0xF3 es
                         \u00f3), N el número del fichero (desde 0); "lineas",
                         un {{...}}, que salta líneas enteras
  --valor NOMBRE=V       con --escribir-esperado, V en lugar de {{NOMBRE}}; con
                         *=V, de un {{*}}: cada uno toma el siguiente, en el
                         orden dado (se repite para cada valor)
  --ayuda                este texto

Las opciones marcadas F... toman una o más palabras, hasta la siguiente que
empiece por --.

Formato de los ficheros esperados: bytes tal cual, salvo los escapes \xHH
(dos cifras hexadecimales), \\ y \{, y los marcadores de dirección:
  {{nombre}}  una dirección: 0x... hexadecimal, 16 cifras hexadecimales en
              mayúsculas sin 0x (como las escribe MSVC), un entero decimal o
              (nil); el mismo nombre, el mismo valor en toda la salida; nombres
              distintos usados en un mismo fichero, valores distintos (entre
              ficheros concatenados no se exige: lo que un tramo libera,
              otro puede reutilizarlo)
  {{*}}       una dirección o un número cualquiera, sin condiciones
  {{...}}     solo en su línea: cualesquiera líneas enteras de la salida,
              ninguna o varias; lo que sigue casa desde el comienzo de una
              línea. Así un caso comprueba un tramo seguido de líneas (las de
              un ejercicio) en la salida de un programa entero, y no lo demás;
              con --escribir-esperado, no escribe ninguna línea
Un número decimal puede llevar signo menos (una distancia entre direcciones).
Un marcador sin nombre, {{}}, es un error de la orden.
Los ficheros de --comprobar y --comprobar-texto son bytes con los mismos
escapes, sin marcadores.

De cada salida del programa se recogen como mucho 16 MiB: si escribe más (un
bucle sin fin, por ejemplo), se le detiene y se dice en una línea. Si el
comparador recibe SIGINT, SIGTERM o SIGHUP, detiene el programa, borra su
carpeta temporal y termina por esa señal.

Si el comparador se detiene (Ctrl+Z, SIGTSTP), detiene también el programa;
al continuar, lo reanuda, y el tiempo detenido no cuenta para --limite. Lo
que el programa deje vivo al terminar, aunque sea en otra sesión («setsid»),
se mata.

Sale con 0 si todo coincide; con 1 si no, explicando la diferencia; con 2 si
la orden está mal (una opción desconocida, un valor no válido, un fichero que
no existe), con una línea en la salida de error; con 3 si falla la máquina y
no el programa: no se pudo ejecutar, no se puede crear la carpeta temporal o
copiar en ella sus ficheros, o se quedó sin espacio (TMPDIR lleno).
)";

// Un error de la orden: termina con el estado de uso, 2.
struct ErrorDeUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int estadoDeUso = 2;

// La máquina o la herramienta fallaron, no el programa: el estado 3. Quien
// califica no debe contarlo como un fallo del estudiante.
struct FalloDelSistema : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int estadoDeFalloDelSistema = 3;

// Todo el fichero; si no se puede leer (no existe, es una carpeta), un error
// de uso.
std::string leerFichero(const fs::path& ruta) {
    std::error_code error;
    if (fs::is_directory(ruta, error))
        throw ErrorDeUso("no se puede leer " + ruta.string() + ": es una carpeta");
    std::ifstream f(ruta, std::ios::binary);
    if (!f)
        throw ErrorDeUso("no se puede leer " + ruta.string());
    try {
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    } catch (const std::ios_base::failure&) {
        throw ErrorDeUso("no se puede leer " + ruta.string());
    }
}

// Cuántos bytes puede pedir --entrada-aleatoria: como la salida que se
// recoge, más que cualquier prueba, y sin agotar la memoria.
constexpr std::size_t maxEntradaAleatoria = cuaderno::kLimiteDeSalidaPorOmision;

// Cómo se nombra el límite de salida en los mensajes.
constexpr const char* limiteDeSalida = "16 MiB";
static_assert(cuaderno::kLimiteDeSalidaPorOmision == std::size_t{16} << 20U);

// Un número entero, sin nada detrás; si no, un error de uso.
template <typename Entero>
Entero leerNumero(const std::string& texto, const std::string& opcion) {
    Entero n{};
    const char* fin = texto.data() + texto.size();
    auto [resto, error] = std::from_chars(texto.data(), fin, n);
    if (texto.empty() || error != std::errc() || resto != fin) {
        throw ErrorDeUso("valor no válido para " + opcion + ": " + texto);
    }
    return n;
}

// Adónde van los avisos de las comprobaciones: a la salida de error, con el
// nombre del comparador delante; o, con --diferencias, a un texto legible que
// solo se escribe si algo no coincide.
void informarDiferencia(const std::string& que, const std::string& esperadoFuente,
                        const std::string& salida, const Diferencia& d) {
    std::size_t inicio = d.pos == 0 ? std::string::npos : salida.rfind('\n', d.pos - 1);
    inicio = inicio == std::string::npos ? 0 : inicio + 1;
    std::cerr << "comparar-salida: " << que << " no coincide en la línea "
              << cuaderno::lineaDe(salida, d.pos) << ", byte " << d.pos << ": " << d.motivo << "\n"
              << "--- línea obtenida, desde su comienzo:\n"
              << cuaderno::visible(salida.substr(inicio, d.pos - inicio + 60)) << "\n"
              << "=== esperado (formato de los ficheros esperados) ===\n"
              << esperadoFuente << "\n"
              << "=== obtenido ===\n"
              << cuaderno::visible(salida) << "\n";
}

class Informe {
public:
    explicit Informe(bool legible) : legible_(legible) {}

    std::ostream& aviso() {
        if (legible_)
            return texto_;
        return std::cerr << "comparar-salida: ";
    }

    void diferencia(const std::string& que, const std::string& fuente,
                    const std::vector<Pieza>& esperado, const std::string& salida,
                    const Diferencia& d) {
        if (!legible_) {
            informarDiferencia(que, fuente, salida, d);
            return;
        }
        texto_ << "En " << que << ":\n" << cuaderno::diferenciasPorLineas(esperado, salida, d);
    }

    void errorDelPrograma(const std::string& error) {
        if (!legible_) {
            std::cerr << "=== salida de error del programa ===\n" << error;
            return;
        }
        texto_ << "Salida de error del programa:\n";
        std::size_t desde = 0;
        while (desde < error.size()) {
            const std::size_t fin = std::min(error.find('\n', desde), error.size());
            texto_ << "  " << cuaderno::legible(error.substr(desde, fin - desde)) << "\n";
            desde = fin + 1;
        }
    }

    // Con --diferencias, el título y lo escrito, si hay algo.
    void publicar(const std::string& titulo, const std::string& entrada) {
        if (!legible_ || texto_.str().empty())
            return;
        std::cout << "== " << titulo << ", " << entrada << " ==\n" << texto_.str();
    }

private:
    bool legible_;
    std::ostringstream texto_;
};

// N bytes del mt19937 de semilla S ("S:N"). Se toma el byte bajo de cada
// número, sin distribuciones, cuyo resultado no está fijado.
std::string bytesAleatorios(const std::string& semillaYLargo) {
    const std::size_t dos = semillaYLargo.find(':');
    if (dos == std::string::npos)
        throw ErrorDeUso("--entrada-aleatoria espera SEMILLA:BYTES: " + semillaYLargo);
    std::mt19937 generador(
        leerNumero<std::mt19937::result_type>(semillaYLargo.substr(0, dos), "--entrada-aleatoria"));
    const auto largo =
        leerNumero<std::size_t>(semillaYLargo.substr(dos + 1), "--entrada-aleatoria");
    if (largo > maxEntradaAleatoria) {
        throw ErrorDeUso("--entrada-aleatoria: como mucho " + std::to_string(maxEntradaAleatoria) +
                         " bytes: " + semillaYLargo);
    }
    std::string bytes(largo, '\0');
    for (char& b : bytes)
        b = static_cast<char>(generador() & 0xFFU);
    return bytes;
}

enum class ClaseDeEntrada { texto, fichero, aleatoria };

// Un fichero que se mira al terminar: su nombre, lo que describe lo esperado
// y si es de texto (en Windows, con CR LF).
struct Comprobacion {
    std::string nombre;
    std::string esperado;
    bool texto;
};

struct Opciones {
    std::vector<std::string> esperado;
    std::string esperadoError;
    std::vector<std::pair<ClaseDeEntrada, std::string>> entradas;  // en su orden
    bool entradaCerrada = false;
    int estado = 0;
    int senal = 0;
    int usuario = -1;  // con --usuario
    std::vector<std::string> ficheros;
    std::vector<Comprobacion> comprobar;
    bool windows = false;  // CR LF vale como salto de línea
    fs::path relativoA;
    int limite = 10;
    cuaderno::Salida salida = cuaderno::Salida::tubo;
    bool comparar = true;
    std::size_t entradaTras = 0;  // ficheros esperados antes de la entrada
    std::vector<std::string> envoltorio;
    std::optional<std::string> diferencias;  // el título, con --diferencias
    std::string guardarSalida;               // con --guardar-salida
    std::vector<std::string> orden;
    std::vector<std::string> escribirEsperado;  // con --escribir-esperado
    std::vector<std::string> escribirPiezas;    // con --escribir-piezas
    cuaderno::Valores valores;                  // sus --valor
    bool ayuda = false;
};

// Recorre las palabras de la orden de una en una.
class Lector {
public:
    Lector(int argc, char** argv) : palabras_(argv + 1, argv + argc) {}
    bool quedan() const { return i_ < palabras_.size(); }
    std::string siguiente() { return palabras_[i_++]; }
    std::string valor(const std::string& opcion) {
        if (!quedan())
            throw ErrorDeUso("falta el valor de " + opcion);
        return siguiente();
    }
    // Una o más palabras, hasta la siguiente opción.
    std::vector<std::string> valores(const std::string& opcion) {
        std::vector<std::string> v{valor(opcion)};
        while (quedan() && palabras_[i_].rfind("--", 0) != 0)
            v.push_back(siguiente());
        return v;
    }

private:
    std::vector<std::string> palabras_;
    std::size_t i_ = 0;
};

using Accion = std::function<void(Opciones&, Lector&)>;

void leerComprobaciones(Opciones& o, Lector& l, bool texto) {
    const std::string opcion = texto ? "--comprobar-texto" : "--comprobar";
    for (const std::string& c : l.valores(opcion)) {
        const std::size_t igual = c.find('=');
        if (igual == std::string::npos) {
            std::string motivo = opcion;
            motivo += " espera NOMBRE=FICHERO: ";
            throw ErrorDeUso(motivo += c);
        }
        const fs::path nombre = c.substr(0, igual);
        // El programa solo escribe en su carpeta de trabajo: fuera de ella no
        // hay nada suyo que mirar.
        if (nombre.empty() || nombre.is_absolute() ||
            std::find(nombre.begin(), nombre.end(), "..") != nombre.end()) {
            std::string motivo = opcion;
            motivo += ": NOMBRE debe estar dentro de la carpeta de trabajo: ";
            throw ErrorDeUso(motivo += c);
        }
        o.comprobar.push_back({c.substr(0, igual), c.substr(igual + 1), texto});
    }
}

// NOMBRE=V, de --valor: el de {{NOMBRE}}, o, con *, el siguiente de {{*}}.
void leerValor(Opciones& o, const std::string& v) {
    const std::size_t igual = v.find('=');
    if (igual == std::string::npos || igual == 0)
        throw ErrorDeUso("--valor espera NOMBRE=VALOR: " + v);
    const std::string nombre = v.substr(0, igual);
    if (nombre == "*") {
        o.valores.cualquiera.push_back(v.substr(igual + 1));
    } else if (!o.valores.porNombre.emplace(nombre, v.substr(igual + 1)).second) {
        throw ErrorDeUso("dos --valor para " + nombre);
    }
}

// Qué hace cada opción con lo que le sigue.
const std::map<std::string, Accion>& acciones() {
    static const std::map<std::string, Accion> tabla = {
        {"--esperado",
         [](Opciones& o, Lector& l) {
             for (std::string& f : l.valores("--esperado"))
                 o.esperado.push_back(std::move(f));
         }},
        {"--esperado-error",
         [](Opciones& o, Lector& l) { o.esperadoError = l.valor("--esperado-error"); }},
        {"--entrada",
         [](Opciones& o, Lector& l) {
             o.entradas.emplace_back(ClaseDeEntrada::texto, l.valor("--entrada"));
         }},
        {"--entrada-fichero",
         [](Opciones& o, Lector& l) {
             o.entradas.emplace_back(ClaseDeEntrada::fichero, l.valor("--entrada-fichero"));
         }},
        {"--entrada-aleatoria",
         [](Opciones& o, Lector& l) {
             o.entradas.emplace_back(ClaseDeEntrada::aleatoria, l.valor("--entrada-aleatoria"));
         }},
        {"--entrada-cerrada", [](Opciones& o, Lector&) { o.entradaCerrada = true; }},
        {"--estado",
         [](Opciones& o, Lector& l) {
             o.estado = leerNumero<int>(l.valor("--estado"), "--estado");
         }},
        {"--senal",
         [](Opciones& o, Lector& l) { o.senal = leerNumero<int>(l.valor("--senal"), "--senal"); }},
        {"--fichero",
         [](Opciones& o, Lector& l) {
             for (std::string& f : l.valores("--fichero"))
                 o.ficheros.push_back(std::move(f));
         }},
        {"--comprobar", [](Opciones& o, Lector& l) { leerComprobaciones(o, l, false); }},
        {"--comprobar-texto", [](Opciones& o, Lector& l) { leerComprobaciones(o, l, true); }},
        {"--destino",
         [](Opciones& o, Lector& l) {
             const std::string sistema = l.valor("--destino");
             if (sistema != "posix" && sistema != "windows")
                 throw ErrorDeUso("valor no válido para --destino: " + sistema);
             o.windows = sistema == "windows";
         }},
        {"--relativo-a", [](Opciones& o, Lector& l) { o.relativoA = l.valor("--relativo-a"); }},
        {"--limite",
         [](Opciones& o, Lector& l) {
             o.limite = leerNumero<int>(l.valor("--limite"), "--limite");
         }},
        {"--salida-llena",
         [](Opciones& o, Lector&) {
             o.salida = cuaderno::Salida::llena;
             o.comparar = false;
         }},
        {"--salida-cerrada",
         [](Opciones& o, Lector&) {
             o.salida = cuaderno::Salida::cerrada;
             o.comparar = false;
         }},
        {"--sin-comparar", [](Opciones& o, Lector&) { o.comparar = false; }},
        {"--entrada-tras",
         [](Opciones& o, Lector& l) {
             o.entradaTras = leerNumero<std::size_t>(l.valor("--entrada-tras"), "--entrada-tras");
         }},
        {"--usuario",
         [](Opciones& o, Lector& l) {
             o.usuario = leerNumero<int>(l.valor("--usuario"), "--usuario");
         }},
        {"--envoltorio",
         [](Opciones& o, Lector& l) { o.envoltorio.push_back(l.valor("--envoltorio")); }},
        {"--diferencias", [](Opciones& o, Lector& l) { o.diferencias = l.valor("--diferencias"); }},
        {"--guardar-salida",
         [](Opciones& o, Lector& l) { o.guardarSalida = l.valor("--guardar-salida"); }},
        {"--escribir-esperado",
         [](Opciones& o, Lector& l) {
             for (std::string& f : l.valores("--escribir-esperado"))
                 o.escribirEsperado.push_back(std::move(f));
         }},
        {"--escribir-piezas",
         [](Opciones& o, Lector& l) { o.escribirPiezas = l.valores("--escribir-piezas"); }},
        {"--valor", [](Opciones& o, Lector& l) { leerValor(o, l.valor("--valor")); }},
        {"--ayuda", [](Opciones& o, Lector&) { o.ayuda = true; }},
    };
    return tabla;
}

Opciones leerOpciones(int argc, char** argv) {
    Opciones o;
    Lector lector(argc, argv);
    while (lector.quedan()) {
        const std::string palabra = lector.siguiente();
        if (palabra == "--") {
            while (lector.quedan())
                o.orden.push_back(lector.siguiente());
            break;
        }
        const auto accion = acciones().find(palabra);
        if (accion == acciones().end())
            throw ErrorDeUso("opción desconocida: " + palabra);
        accion->second(o, lector);
    }
    if (o.ayuda)
        return o;
    if (!o.escribirEsperado.empty()) {
        if (!o.orden.empty())
            throw ErrorDeUso("--escribir-esperado no ejecuta nada: sobra la orden");
        return o;
    }
    if (!o.escribirPiezas.empty()) {
        if (!o.orden.empty())
            throw ErrorDeUso("--escribir-piezas no ejecuta nada: sobra la orden");
        return o;
    }
    if (o.orden.empty())
        throw ErrorDeUso("falta la orden: comparar-salida [opciones] -- programa [argumentos...]");
    if (o.entradaTras > 0 && (o.entradaTras > o.esperado.size() || o.entradaCerrada))
        throw ErrorDeUso("--entrada-tras N necesita N ficheros esperados y una entrada");
    if (o.limite <= 0)
        throw ErrorDeUso("valor no válido para --limite: " + std::to_string(o.limite));
    // Cada --fichero se copia con su nombre: dos iguales se pisarían.
    std::set<fs::path> nombres;
    for (const std::string& f : o.ficheros) {
        if (!nombres.insert(fs::path(f).filename()).second)
            throw ErrorDeUso("dos --fichero con el mismo nombre: " +
                             fs::path(f).filename().string());
    }
    // El programa se ejecuta en otra carpeta: una ruta relativa dejaría de valer.
    if (o.orden[0].find('/') != std::string::npos) {
        o.orden[0] = fs::absolute(o.orden[0]).string();
    }
    return o;
}

// La carpeta de trabajo del programa: nueva, y borrada se salga por donde se
// salga.
class CarpetaTemporal {
public:
    CarpetaTemporal() {
        std::string plantilla = cuaderno::carpetaTemporal() + "/comparar-salida-XXXXXX";
        if (mkdtemp(plantilla.data()) == nullptr) {
            throw FalloDelSistema("no se puede crear la carpeta temporal en " +
                                  cuaderno::carpetaTemporal() +
                                  " (TMPDIR): " + std::strerror(errno));
        }
        ruta_ = plantilla;
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
    ~CarpetaTemporal() {
        std::error_code ignorado;
        fs::remove_all(ruta_, ignorado);
    }
    const fs::path& ruta() const { return ruta_; }

private:
    fs::path ruta_;
};

// Un fichero de lo esperado, ya leído y decodificado: su texto, para el
// informe, y sus piezas.
struct Descrito {
    std::string fuente;
    std::vector<Pieza> piezas;
};

Descrito leerDescrito(const fs::path& ruta, Formato formato, int ambito = 0) {
    Descrito d{leerFichero(ruta), {}};
    d.piezas = cuaderno::decodificar(d.fuente, formato, ambito);
    return d;
}

// Lo esperado en la salida estándar, ya leído.
struct Esperado {
    std::string fuente;        // el texto de los ficheros, para el informe
    std::vector<Pieza> todo;   // todas las piezas
    std::vector<Pieza> antes;  // las que deben salir antes de la entrada
};

// Los ficheros dados, cada uno en su ámbito (los de --esperado o los de
// --escribir-esperado).
Esperado leerEsperado(const Opciones& o, const std::vector<std::string>& ficheros) {
    Esperado e;
    for (std::size_t i = 0; i < ficheros.size(); ++i) {
        Descrito d =
            leerDescrito(o.relativoA / ficheros[i], Formato::esperado, static_cast<int>(i));
        e.fuente += d.fuente;
        for (Pieza& p : d.piezas) {
            if (i < o.entradaTras)
                e.antes.push_back(p);
            e.todo.push_back(std::move(p));
        }
    }
    return e;
}

std::optional<std::string> leerEntrada(const Opciones& o) {
    if (o.entradaCerrada)
        return std::nullopt;
    std::string bytes;
    for (const auto& [clase, valor] : o.entradas) {
        switch (clase) {
            case ClaseDeEntrada::texto:
                bytes += cuaderno::unir(cuaderno::decodificar(valor, Formato::entrada));
                break;
            case ClaseDeEntrada::fichero:
                bytes += leerFichero(o.relativoA / valor);
                break;
            case ClaseDeEntrada::aleatoria:
                bytes += bytesAleatorios(valor);
                break;
        }
    }
    return bytes;
}

void copiarFicheros(const Opciones& o, const fs::path& carpeta) {
    for (const std::string& f : o.ficheros) {
        const fs::path origen = o.relativoA / f;
        if (!fs::is_regular_file(origen))
            throw ErrorDeUso("no existe el fichero " + origen.string());
        std::error_code error;
        if (!fs::copy_file(origen, carpeta / origen.filename(), error))
            throw FalloDelSistema("no se pudo copiar " + origen.string() +
                                  " en la carpeta temporal: " + error.message());
    }
}

// Con --usuario, la carpeta de trabajo y lo copiado en ella pasan a ser del
// programa: solo ahí puede escribir.
void cederCarpeta(const Opciones& o, const fs::path& carpeta) {
    if (o.usuario < 0)
        return;
    const auto id = static_cast<uid_t>(o.usuario);
    bool bien = chown(carpeta.c_str(), id, id) == 0;
    for (const std::string& f : o.ficheros) {
        const fs::path copia = carpeta / fs::path(f).filename();
        bien = bien && lchown(copia.c_str(), id, id) == 0;
    }
    if (!bien)
        throw FalloDelSistema("no se puede dar la carpeta temporal al usuario " +
                              std::to_string(o.usuario) + ": " + std::strerror(errno));
}

// Sin espacio libre donde el programa trabaja, lo que falle no es culpa suya.
void exigirEspacio(const fs::path& carpeta) {
    struct statvfs datos = {};
    if (statvfs(carpeta.c_str(), &datos) == 0 && (datos.f_bavail == 0 || datos.f_favail == 0))
        throw FalloDelSistema("no queda espacio en " + cuaderno::carpetaTemporal() + " (TMPDIR)");
}

// Un programa que no llegó a ejecutarse no falló: falló la máquina.
void exigirArranque(const cuaderno::Orden& orden, const cuaderno::ResultadoProceso& r) {
    if (!r.arrancado()) {
        throw FalloDelSistema("no se pudo ejecutar «" + orden.argumentos[0] +
                              "»: " + std::strerror(r.errorAlArrancar));
    }
}

bool hayInformeDeSanitizador(const std::string& error) {
    for (const char* marca : {"Sanitizer", "runtime error:", "SUMMARY: "}) {
        if (error.find(marca) != std::string::npos)
            return true;
    }
    return false;
}

// Cada comprobación informa de lo que falle y dice si todo fue bien.

bool comprobarEntradaTras(const Opciones& o, const cuaderno::ResultadoProceso& r,
                          Informe& informe) {
    if (o.entradaTras == 0)
        return true;
    if (!r.entradaEntregada) {
        informe.aviso()
            << "la salida no llegó a coincidir con los " << o.entradaTras
            << " primeros ficheros esperados mientras el programa esperaba su entrada\n";
        return false;
    }
    if (r.entradaSinLeer > 0) {
        informe.aviso() << "el programa terminó sin leer su entrada (" << r.entradaSinLeer
                        << " bytes)\n";
        return false;
    }
    return true;
}

bool comprobarFinal(const Opciones& o, const cuaderno::ResultadoProceso& r, Informe& informe) {
    if (r.agotado) {
        informe.aviso() << "el programa no terminó en " << o.limite << " s\n";
        return false;
    }
    if (r.senal == o.senal && (o.senal != 0 || r.estado == o.estado))
        return true;
    std::ostream& os = informe.aviso() << "se esperaba ";
    if (o.senal != 0) {
        os << "la señal " << o.senal;
    } else {
        os << "el estado " << o.estado;
    }
    os << " y terminó ";
    if (r.senal != 0) {
        os << "por la señal " << r.senal << " (" << strsignal(r.senal) << ")\n";
    } else {
        os << "con el estado " << r.estado << "\n";
    }
    return false;
}

bool comprobarError(const Opciones& o, const Descrito& esperado,
                    const cuaderno::ResultadoProceso& r, Informe& informe) {
    if (o.esperadoError.empty()) {
        if (!hayInformeDeSanitizador(r.error))
            return true;
        informe.aviso() << "informe de un sanitizador:\n" << r.error;
        return false;
    }
    if (auto d = cuaderno::comparar(esperado.piezas, r.error)) {
        informe.diferencia("la salida de error", esperado.fuente, esperado.piezas, r.error, *d);
        return false;
    }
    return true;
}

bool comprobarFicheros(const Opciones& o, const std::vector<Descrito>& descritos,
                       const fs::path& carpeta, Informe& informe) {
    bool bien = true;
    for (std::size_t i = 0; i < o.comprobar.size(); ++i) {
        const std::string& nombre = o.comprobar[i].nombre;
        const Descrito& esperado = descritos[i];
        const fs::path obtenido = carpeta / nombre;
        if (!fs::exists(obtenido)) {
            informe.aviso() << "no existe el fichero " << nombre << "\n";
            bien = false;
            continue;
        }
        if (!fs::is_regular_file(obtenido)) {
            informe.aviso() << nombre << " no es un fichero\n";
            bien = false;
            continue;
        }
        std::string contenido = leerFichero(obtenido);
        if (o.windows && o.comprobar[i].texto)
            contenido = cuaderno::finesDeLineaPosix(contenido);
        if (auto d = cuaderno::comparar(esperado.piezas, contenido)) {
            informe.diferencia("el fichero " + nombre, esperado.fuente, esperado.piezas, contenido,
                               *d);
            bien = false;
        }
    }
    return bien;
}

// La herramienta recibió SIGINT, SIGTERM o SIGHUP: se deshace la pila (y con
// ella la carpeta temporal) y main termina por la señal.
struct Interrumpida {};

// Un programa que escribe sin parar: una sola línea, pues lo demás (su
// estado, su salida cortada) no dice nada.
bool comprobarEjecucion(const cuaderno::ResultadoProceso& r, Informe& informe) {
    if (r.desbordado()) {
        informe.aviso() << "el programa escribió más de " << limiteDeSalida << " por su "
                        << (r.desborde == cuaderno::ResultadoProceso::Desborde::salida
                                ? "salida estándar"
                                : "salida de error")
                        << " y se le detuvo: ¿un bucle sin fin?\n";
        return false;
    }
    return true;
}

// Lo escrito por el programa, para quien lo quiera mirar después (las
// figuras de make figura): un fichero que no se puede escribir es un error
// de la orden.
void guardar(const fs::path& ruta, const std::string& bytes) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.close();
    if (!f)
        throw ErrorDeUso("no se pudo escribir " + ruta.string());
}

// Con --escribir-esperado: los bytes de lo esperado, con sus valores.
void escribirEsperado(const Opciones& o) {
    std::cout << cuaderno::rellenar(leerEsperado(o, o.escribirEsperado).todo, o.valores);
}

// Ejecuta la orden y comprueba todo; true si todo coincide.
bool transcribir(const Opciones& o) {
    // Todo lo esperado se lee y se decodifica antes: un fichero que falta, o
    // mal escrito, es un error de la orden, no del programa.
    const Esperado esperado = leerEsperado(o, o.esperado);
    const Descrito esperadoError =
        o.esperadoError.empty() ? Descrito{}
                                : leerDescrito(o.relativoA / o.esperadoError, Formato::esperado);
    std::vector<Descrito> comprobados;
    for (const Comprobacion& c : o.comprobar)
        comprobados.push_back(leerDescrito(o.relativoA / c.esperado, Formato::fichero));
    cuaderno::Orden orden;
    orden.entrada = leerEntrada(o);
    const CarpetaTemporal carpeta;
    copiarFicheros(o, carpeta.ruta());
    cederCarpeta(o, carpeta.ruta());
    orden.usuario = o.usuario;

    orden.argumentos = o.envoltorio;
    orden.argumentos.insert(orden.argumentos.end(), o.orden.begin(), o.orden.end());
    orden.carpeta = carpeta.ruta().string();
    orden.limiteSegundos = o.limite;
    orden.salida = o.salida;
    if (o.entradaTras > 0) {
        orden.entregarEntradaCuando = [&esperado, &o](const std::string& salida) {
            return !cuaderno::comparar(esperado.antes,
                                       o.windows ? cuaderno::finesDeLineaPosix(salida) : salida)
                        .has_value();
        };
    }
    cuaderno::ResultadoProceso r = cuaderno::ejecutarProceso(orden);
    if (r.interrumpido)
        throw Interrumpida{};
    if (o.windows) {
        r.salida = cuaderno::finesDeLineaPosix(r.salida);
        r.error = cuaderno::finesDeLineaPosix(r.error);
    }

    if (!o.guardarSalida.empty())
        guardar(o.relativoA / o.guardarSalida, r.salida);

    exigirArranque(orden, r);
    Informe informe(o.diferencias.has_value());
    bool bien = comprobarEjecucion(r, informe);
    // Todas las comprobaciones, aunque falle una: el informe las da juntas.
    if (bien) {
        if (o.comparar) {
            if (auto d = cuaderno::comparar(esperado.todo, r.salida)) {
                informe.diferencia("la salida estándar", esperado.fuente, esperado.todo, r.salida,
                                   *d);
                bien = false;
            }
        }
        bien = comprobarEntradaTras(o, r, informe) && bien;
        bien = comprobarFinal(o, r, informe) && bien;
        bien = comprobarError(o, esperadoError, r, informe) && bien;
        bien = comprobarFicheros(o, comprobados, carpeta.ruta(), informe) && bien;
        if (!bien && !r.error.empty() && o.esperadoError.empty())
            informe.errorDelPrograma(r.error);
    }
    if (!bien)
        exigirEspacio(carpeta.ruta());
    if (o.diferencias)
        informe.publicar(*o.diferencias, cuaderno::entradaLegible(orden.entrada));
    return bien;
}

// El estado de la comparación, o el de uso.
int ejecutar(int argc, char** argv) {
    try {
        const Opciones o = leerOpciones(argc, argv);
        if (o.ayuda) {
            std::cout << textoDeUso;
            return 0;
        }
        if (!o.escribirEsperado.empty()) {
            escribirEsperado(o);
            return 0;
        }
        if (!o.escribirPiezas.empty()) {
            std::cout << cuaderno::piezasEnJson(leerEsperado(o, o.escribirPiezas).todo);
            return 0;
        }
        return transcribir(o) ? 0 : 1;
    } catch (const ErrorDeUso& e) {
        std::cerr << "comparar-salida: " << e.what() << "\n";
        return estadoDeUso;
    } catch (const cuaderno::ErrorDeFormato& e) {
        std::cerr << "comparar-salida: " << e.what() << "\n";
        return estadoDeUso;
    } catch (const Interrumpida&) {
        return 1;  // terminarSiInterrumpida termina antes por la señal
    } catch (const std::exception& e) {
        // FalloDelSistema, o cualquier otro: no poder comprobar no es un fallo
        // del programa.
        std::cerr << "comparar-salida: " << e.what() << "\n";
        return estadoDeFalloDelSistema;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Si CI nos deja sin entrada estándar, las tuberías no deben ocupar 0, 1 o 2;
    // y una salida de error sin lector no debe matar al comparador.
    cuaderno::ocuparDescriptoresEstandarCerrados();
    std::signal(SIGPIPE, SIG_IGN);
    cuaderno::vigilarInterrupciones();
    cuaderno::adoptarDescendientes();
    int estado = ejecutar(argc, argv);
    cuaderno::terminarSiInterrumpida();
    // Lo escrito en la salida estándar (--ayuda, --diferencias) debe llegar.
    if (!std::cout.flush()) {
        std::cerr << "comparar-salida: no se pudo escribir la salida estándar\n";
        estado = 1;
    }
    return estado;
}
