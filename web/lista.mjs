// La lista única de los programas: programas.txt, en la raíz del repositorio.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const raiz = resolve(dirname(fileURLToPath(import.meta.url)), '..');

// Capítulo, programa, tema y final (pausa o sin-pausa) de cada línea que
// empieza por una cifra; la cabecera de programas.txt explica el formato.
// Una línea mal escrita es un error, como para CMake y para bash. Un salto
// de línea CR LF (una copia sacada en Windows) vale como el de Unix; un CR
// en otro sitio deja la línea mal escrita, como para los otros dos.
export function leerProgramas(texto = readFileSync(join(raiz, 'programas.txt'), 'utf8')) {
  const capitulos = [];
  for (const linea of texto.split('\n').map((l) => l.replace(/\r$/, ''))) {
    if (!/^[0-9]/.test(linea)) continue;
    const m = /^([0-9]+) +([a-z]+) +([^\r]*[^ \r])  +(pausa|sin-pausa)$/.exec(linea);
    if (!m) throw new Error(`programas.txt: línea mal escrita: ${linea}`);
    capitulos.push({ capitulo: m[1], programa: m[2], tema: m[3], final: m[4] });
  }
  return capitulos;
}
