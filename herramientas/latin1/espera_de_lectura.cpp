#include "espera_de_lectura.h"

#if defined(__linux__)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace latin1 {

#if defined(__linux__)

namespace {

// Los primeros 1024 bytes de un fichero de /proc; los que se leen aquí son
// más cortos.
std::string leerCorto(const std::string& ruta) {
    std::string r;
    const int fd = open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return r;
    char buffer[1024];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0)
        r.assign(buffer, static_cast<std::size_t>(n));
    close(fd);
    return r;
}

// El grupo del proceso, del quinto campo de /proc/PID/stat; el nombre del
// programa (el segundo) va entre paréntesis y puede llevar espacios y
// paréntesis: se cuenta desde el último «)», tras el que vienen el estado,
// el padre y el grupo. -1 si no se puede leer.
long grupoDe(const std::string& carpeta) {
    const std::string estado = leerCorto(carpeta + "/stat");
    const std::size_t cierre = estado.rfind(')');
    long grupo = -1;
    if (cierre == std::string::npos ||
        std::sscanf(estado.c_str() + cierre + 1, " %*c %*d %ld", &grupo) != 1)
        return -1;
    return grupo;
}

// /proc/PID/syscall empieza por el número de la llamada al sistema en que
// el proceso está parado y sigue con sus argumentos en hexadecimal
// («0 0x3 …»); dice «running» si no está en ninguna. El número de `read`
// depende del procesador (0 en x86-64, 63 en AArch64, 3 en i386 y ARM):
// SYS_read es el del procesador para el que se compila.
bool leeDelTerminal(const std::string& carpeta, dev_t terminal) {
    const std::string llamada = leerCorto(carpeta + "/syscall");
    char* fin = nullptr;
    const long numero = std::strtol(llamada.c_str(), &fin, 10);
    if (fin == llamada.c_str() || numero != SYS_read)
        return false;
    const char* argumento = fin;
    const long fd = std::strtol(argumento, &fin, 16);
    if (fin == argumento || fd < 0)
        return false;
    struct stat datos = {};
    return stat((carpeta + "/fd/" + std::to_string(fd)).c_str(), &datos) == 0 &&
           S_ISCHR(datos.st_mode) && datos.st_rdev == terminal;
}

}  // namespace

// Linux: se buscan en /proc los procesos del grupo y se mira en qué llamada
// al sistema está cada uno. Leer /proc/PID/syscall exige el permiso de
// depurar el proceso, que se tiene sobre un descendiente propio.
bool grupoEsperaLeyendo(pid_t grupo, dev_t terminal) {
    DIR* proc = opendir("/proc");
    if (proc == nullptr)
        return false;
    bool lee = false;
    while (!lee) {
        const dirent* entrada = readdir(proc);
        if (entrada == nullptr)
            break;
        if (entrada->d_name[0] < '1' || entrada->d_name[0] > '9')
            continue;
        const std::string carpeta = std::string("/proc/") + entrada->d_name;
        lee = grupoDe(carpeta) == grupo && leeDelTerminal(carpeta, terminal);
    }
    closedir(proc);
    return lee;
}

#else

// Otros sistemas: no se sabe, y no se avisa.
bool grupoEsperaLeyendo(pid_t, dev_t) {
    return false;
}

#endif

}  // namespace latin1
