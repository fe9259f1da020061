// Lo que las pruebas del navegador comparan, y cómo. Las transcripciones de
// referencia (<programa>/pruebas/*.salida) solo las lee el comparador del
// cuaderno, `comparar-salida` (el que construye el preset default): los bytes
// que escribió el programa en la página y los ficheros que dejó pasan por
// él, como los de cualquier otra prueba, así que no hay aquí otra lectura de
// sus escapes ni de sus marcadores que pueda separarse de la suya. Lo único
// que se compara aquí es la pantalla del terminal con esos bytes ya
// comprobados.

import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Ejecuta el comparador con las opciones dadas, en una carpeta temporal con
// los ficheros dados (nombre: bytes); opciones() recibe esa carpeta. Da null
// si todo coincide y, si no, su informe.
function ejecutarComparador(comparador, ficheros, opciones) {
  if (!existsSync(comparador)) {
    throw new Error(`No está el comparador ${comparador}: construye antes el preset default (make test)`);
  }
  const carpeta = mkdtempSync(join(tmpdir(), 'navegador-'));
  try {
    for (const [nombre, bytes] of Object.entries(ficheros)) writeFileSync(join(carpeta, nombre), bytes);
    const r = spawnSync(comparador, opciones(carpeta), { encoding: 'utf8' });
    if (r.error) throw r.error;
    if (r.status === 0) return null;
    const informe = `${r.stdout}${r.stderr}`.trimEnd();
    // Estado 2: la orden o un fichero esperado está mal, no el programa.
    if (r.status !== 1) throw new Error(`el comparador terminó con estado ${r.status}: ${informe}`);
    return informe;
  } finally {
    rmSync(carpeta, { recursive: true, force: true });
  }
}

// ¿Son los bytes de una salida la concatenación de los ficheros esperados
// (nombres de <carpeta>)? El comparador ejecuta cat con esos bytes de
// entrada y compara lo que escribe. null si sí; si no, el informe.
export function compararSalida(comparador, carpeta, esperados, bytes) {
  return ejecutarComparador(comparador, { salida: bytes }, (temporal) => [
    '--relativo-a',
    carpeta,
    '--esperado',
    ...esperados,
    '--entrada-fichero',
    join(temporal, 'salida'),
    '--',
    'cat',
  ]);
}

// ¿Tiene el fichero NOMBRE que dejó el programa los bytes que describe la
// referencia (un nombre de <carpeta>)? null si sí; si no, el informe.
export function compararFichero(comparador, carpeta, nombre, referencia, bytes) {
  return ejecutarComparador(comparador, { [nombre]: bytes }, (temporal) => [
    '--relativo-a',
    carpeta,
    '--fichero',
    join(temporal, nombre),
    '--comprobar',
    `${nombre}=${referencia}`,
    '--',
    'true',
  ]);
}

// Un texto como lo devuelve la página del terminal: sin los blancos del
// final de cada línea, que un terminal no distingue de las celdas vacías.
export function comoTerminal(texto) {
  return texto.replace(/ +(?=\n)/g, '').replace(/\s+$/, '');
}

// null si la pantalla es la esperada; si no, la posición donde dejan de
// coincidir.
export function diferenciaDePantalla(esperada, pantalla) {
  if (esperada === pantalla) return null;
  let pos = 0;
  while (pos < esperada.length && esperada[pos] === pantalla[pos]) pos++;
  return { pos, esperado: esperada.slice(pos, pos + 120) };
}

// Un texto, legible: lo que no es ASCII imprimible, como \xHH (o \u{…}).
export function visible(s) {
  return [...s]
    .map((c) => {
      const n = c.codePointAt(0);
      if (c === '\n') return '\\n\n';
      if (n >= 0x20 && n < 0x7f) return c;
      const cifras = n.toString(16).toUpperCase();
      return n < 0x100 ? `\\x${cifras.padStart(2, '0')}` : `\\u{${cifras}}`;
    })
    .join('');
}
