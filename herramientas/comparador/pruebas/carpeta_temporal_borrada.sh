#!/usr/bin/env bash
# La carpeta temporal se borra se termine como se termine: con acierto (y
# carpetas dentro), con una diferencia, con un fichero que no existe (ya
# copiado el primero) o con una entrada mal escrita, ya creada la carpeta.
# Escribe el estado de cada comparación y lo que queda en la carpeta de
# las temporales (nada).
#
# Uso: carpeta_temporal_borrada.sh TRANSCRIPCION FICHERO_QUE_EXISTE
set -uo pipefail
t=$1
mkdir temporales || exit 2
export TMPDIR=$PWD/temporales
"$t" -- /bin/sh -c 'mkdir d && echo x > d/f' 2>/dev/null
echo $?
"$t" --estado 1 -- true 2>/dev/null
echo $?
"$t" --fichero "$2" no-existe -- true 2>/dev/null
echo $?
"$t" --entrada-aleatoria 1:x -- true 2>/dev/null
echo $?
ls -A temporales
