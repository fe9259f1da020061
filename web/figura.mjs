#!/usr/bin/env node
// Dibuja las figuras de una ejecución: lee su salida (Latin-1) de un fichero
// o de la entrada estándar y escribe el SVG en la ruta dada.
//
//   node web/figura.mjs SALIDA.svg [FICHERO]
//
// Con dos figuras (la vida de los objetos y dónde vive cada cosa), la
// segunda va en SALIDA-memoria.svg. Escribe en la salida estándar la ruta de
// cada SVG que deja; sin nada que dibujar, lo dice y termina con 1.
import { readFileSync, writeFileSync } from 'node:fs';
import { figuras } from './pagina/figuras.js';

const [destino, origen] = process.argv.slice(2);
if (!destino || process.argv.length > 4) {
  process.stderr.write('Uso: node web/figura.mjs SALIDA.svg [FICHERO]\n');
  process.exit(2);
}
let bytes;
try {
  bytes = readFileSync(origen ?? 0);
} catch (e) {
  process.stderr.write(`figura: no se pudo leer ${origen ?? 'la entrada estándar'}: ${e.message}\n`);
  process.exit(1);
}
const dibujos = figuras(new TextDecoder('latin1').decode(bytes));
if (dibujos.length === 0) {
  process.stderr.write('figura: la salida no tiene construcciones, destrucciones ni direcciones que dibujar\n');
  process.exit(1);
}
dibujos.forEach((f, i) => {
  const ruta = i === 0 ? destino : destino.replace(/(\.svg)?$/, `-${f.tipo}.svg`);
  try {
    writeFileSync(ruta, f.svg + '\n');
  } catch (e) {
    process.stderr.write(`figura: no se pudo escribir ${ruta}: ${e.message}\n`);
    process.exit(1);
  }
  process.stdout.write(`${ruta}\n`);
});
