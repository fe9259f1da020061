// La lista única de los programas: programas.txt, en la raíz del repositorio.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const raiz = resolve(dirname(fileURLToPath(import.meta.url)), '..');

// Capítulo, programa y tema de cada línea que empieza por una cifra. Un
// salto de línea CR LF (una copia sacada en Windows) vale como el de Unix,
// como para CMake, que también lee esta lista.
export function leerProgramas(texto = readFileSync(join(raiz, 'programas.txt'), 'utf8')) {
  const capitulos = [];
  for (const linea of texto.split(/\r?\n/)) {
    const m = /^([0-9]+) +([a-z]+) +(.*)$/.exec(linea);
    if (m) capitulos.push({ capitulo: m[1], programa: m[2], tema: m[3].trim() });
  }
  return capitulos;
}
