// Pruebas de lo que comparan las pruebas del navegador, sin navegador: los
// bytes y los ficheros los juzga el comparador del cuaderno, con su propio
// formato (un \ al final es un error del fichero esperado; una dirección de
// MSVC, 16 cifras sin 0x, vale por un marcador), y la pantalla es la de esos
// bytes en un terminal.
//
// Uso: node web/pruebas/prueba_transcripcion.mjs --comparador build/pruebas/comparar-salida
import assert from 'node:assert/strict';
import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { parseArgs } from 'node:util';
import { carpetaTemporal } from './servidor_local.mjs';
import { comoTerminal, compararFichero, compararSalida, diferenciaDePantalla } from './transcripcion.mjs';

const { values: opciones } = parseArgs({ options: { comparador: { type: 'string' } } });
assert.ok(opciones.comparador, 'Uso: node web/pruebas/prueba_transcripcion.mjs --comparador RUTA');
let carpeta;

before(() => {
  carpeta = carpetaTemporal('transcripcion-');
});
after(() => {
  if (carpeta) rmSync(carpeta, { recursive: true, force: true });
});

const latin1 = (texto) => Buffer.from(texto, 'latin1');

// Cada caso: los ficheros esperados (fuente), los bytes obtenidos y el
// veredicto: 'coincide', 'difiere' o 'mal escrito' (un error del esperado).
const SALIDAS = [
  { titulo: 'bytes iguales', fuentes: ['Hola\n'], salida: 'Hola\n', veredicto: 'coincide' },
  { titulo: 'un byte de más', fuentes: ['Hola\n'], salida: 'Hola\n\n', veredicto: 'difiere' },
  { titulo: 'un escape \\xF1 es el byte 0xF1', fuentes: ['Espa\\xF1a\n'], salida: 'España\n', veredicto: 'coincide' },
  { titulo: 'los ficheros se concatenan', fuentes: ['uno ', 'dos\n'], salida: 'uno dos\n', veredicto: 'coincide' },
  { titulo: 'un \\ al final del fichero', fuentes: ['fin\\'], salida: 'fin\\', veredicto: 'mal escrito' },
  { titulo: 'un \\ escapado al final', fuentes: ['fin\\\\'], salida: 'fin\\', veredicto: 'coincide' },
  { titulo: 'una dirección 0x', fuentes: ['en {{p}}\n'], salida: 'en 0x55d0c0ffee10\n', veredicto: 'coincide' },
  {
    titulo: 'una dirección de MSVC al final de la salida',
    fuentes: ['en {{p}}'],
    salida: 'en 00000000DEADBEEF',
    veredicto: 'coincide',
  },
  {
    titulo: 'el mismo nombre con dos valores',
    fuentes: ['{{p}} {{p}}\n'],
    salida: '0x10 0x20\n',
    veredicto: 'difiere',
  },
  {
    titulo: 'dos nombres de un fichero con el mismo valor',
    fuentes: ['{{p}} {{q}}\n'],
    salida: '0x10 0x10\n',
    veredicto: 'difiere',
  },
];

for (const [i, caso] of SALIDAS.entries()) {
  test(`salida: ${caso.titulo}`, () => {
    const nombres = caso.fuentes.map((fuente, j) => {
      const nombre = `s${i}_${j}.salida`;
      writeFileSync(join(carpeta, nombre), latin1(fuente));
      return nombre;
    });
    const comparar = () => compararSalida(opciones.comparador, carpeta, nombres, latin1(caso.salida));
    if (caso.veredicto === 'mal escrito') {
      assert.throws(comparar, /estado 2/);
    } else {
      const informe = comparar();
      assert.equal(informe === null ? 'coincide' : 'difiere', caso.veredicto, informe ?? '');
    }
  });
}

test('un fichero que dejó el programa, igual a su referencia', () => {
  writeFileSync(join(carpeta, 'bloque.ref'), latin1('E\\x00\\xFF'));
  assert.equal(compararFichero(opciones.comparador, carpeta, 'Bloque', 'bloque.ref', Buffer.from([0x45, 0, 0xff])), null);
});

test('un fichero que dejó el programa, distinto de su referencia', () => {
  writeFileSync(join(carpeta, 'bloque.ref'), latin1('E\\x00\\xFF'));
  const informe = compararFichero(opciones.comparador, carpeta, 'Bloque', 'bloque.ref', Buffer.from([0x45, 0, 0xfe]));
  assert.match(informe, /Bloque/);
});

test('la pantalla: sin los blancos del final de cada línea', () => {
  assert.equal(comoTerminal('España  \n€ 5 \n\n'), 'España\n€ 5');
  assert.equal(diferenciaDePantalla('España\n€ 5', 'España\n€ 5'), null);
  assert.deepEqual(diferenciaDePantalla('España\n€ 5', 'España\n€ 6'), { pos: 9, esperado: '5' });
});
