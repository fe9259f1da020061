#!/bin/sh
# Ejecuta el programa completo ($1), con la pausa en fin de entrada, y deja
# solo lo que escribe la version $2 (1, 2 o 3): lo que sigue a su rotulo,
# hasta el rotulo siguiente. El banner y cada rotulo tienen dos lineas de
# asteriscos; el segundo va seguido de una linea vacia.
"$1" </dev/null | awk -v version="$2" '
$0 == "*****************************************" {
    asteriscos++
    if (asteriscos == 2 * version + 2) {
        getline
        dentro = 1
    } else {
        dentro = 0
    }
    next
}
dentro { print }'
