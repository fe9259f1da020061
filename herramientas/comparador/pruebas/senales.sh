#!/usr/bin/env bash
# Las señales bloqueadas e ignoradas con que empieza un programa, de su
# /proc/self/status (el de sed, que las hereda), sin las 32 y 33: las
# reserva la biblioteca de C para sus hilos, y su estado es el de quien
# lanzó las pruebas.
set -uo pipefail
for s in Blk Ign; do
  v=$(sed -n "s/^Sig$s:\t//p" /proc/self/status)
  printf 'Sig%s:\t%016x\n' "$s" $((0x$v & ~0x180000000))
done
