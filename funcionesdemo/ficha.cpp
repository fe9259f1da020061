#include "ficha.h"

FichaEmpleado asignaNumero(FichaEmpleado ficha) {
    // Estático: conserva su valor de una llamada a otra durante todo el
    // programa, y solo esta función lo ve.
    static int siguienteNumero = 80;
    ficha.numemp = siguienteNumero++;
    return ficha;
}

FichaEmpleado& refEmpleado(FichaEmpleado& ficha) {
    ficha.numemp = 7;
    return ficha;
}
