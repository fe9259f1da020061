// Los casos del navegador (casos.mjs) siguen a programas.txt, leída con
// lista.mjs, y al catálogo, sin navegador: cada programa de la lista tiene
// los suyos y no hay casos de otros, y cada uno es una transcripción del
// catálogo, nombra ficheros que existen, una rutina solo donde hay ejecutor
// y un aviso que cabe en lo esperado; en archivosdemo, cada caso encuentra
// los ficheros que dejó el anterior.
//
// Uso: node web/pruebas/prueba_casos.mjs --catalogo build/catalogo.json
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { parseArgs } from 'node:util';
import { leerCatalogo } from '../catalogo.mjs';
import { leerProgramas, raiz } from '../lista.mjs';
import { casosDe, escrituraDeTexto, PROGRAMAS_CON_CASOS } from './casos.mjs';

const { values: opciones } = parseArgs({ options: { catalogo: { type: 'string' } } });
if (!opciones.catalogo) {
  console.error('Uso: node web/pruebas/prueba_casos.mjs --catalogo FICHERO');
  process.exit(2);
}
const catalogo = leerCatalogo(opciones.catalogo);
const programas = leerProgramas().map((c) => c.programa);

test('lista.mjs lee de programas.txt solo las líneas de un capítulo', () => {
  const texto =
    '# Los programas del cuaderno\n1   raizdemo   entrada y salida  pausa\r\n\n' +
    '13  excepcionesdemo  excepciones, la que nadie acepta    sin-pausa\n';
  assert.deepEqual(leerProgramas(texto), [
    { capitulo: '1', programa: 'raizdemo', tema: 'entrada y salida', final: 'pausa' },
    { capitulo: '13', programa: 'excepcionesdemo', tema: 'excepciones, la que nadie acepta', final: 'sin-pausa' },
  ]);
});

test('una línea de programas.txt mal escrita es un error', () => {
  for (const linea of ['1   raizdemo   entrada y salida pausa', '1   raizdemo   entrada y salida  fin', '1   raizdemo']) {
    assert.throws(() => leerProgramas(`${linea}\n`), /mal escrita/, linea);
  }
});

test('los programas con casos son los de programas.txt', () => {
  assert.deepEqual([...PROGRAMAS_CON_CASOS].sort(), [...programas].sort());
});

test('un programa que no está en programas.txt no tiene casos', () => {
  assert.throws(() => casosDe('nadademo', catalogo), /programas\.txt/);
});

test('un caso que no está en el catálogo es un error', () => {
  const sinCasos = { formato: 1, programas: catalogo.programas.map((p) => ({ ...p, casos: [] })) };
  assert.throws(() => casosDe('raizdemo', sinCasos), /raizdemo\.programa_16_pausa_entera no está en el catálogo/);
});

test('el fichero de texto de la página de archivosdemo lo escribe su rutina, y los demás programas no tienen', () => {
  const { rutina, fichero, esperado } = escrituraDeTexto('archivosdemo', catalogo);
  const archivos = catalogo.programas.find((p) => p.nombre === 'archivosdemo');
  assert.ok(archivos.rutinas.find((r) => r.nombre === rutina).escribe.includes(fichero), rutina);
  assert.ok(existsSync(join(raiz, 'archivosdemo', 'pruebas', esperado)), esperado);
  assert.equal(escrituraDeTexto('raizdemo', catalogo), null);
});

test('la entrada del catálogo es el texto que se teclea: \\xF1 es la ñ, y \\n, el salto de línea', () => {
  // punterosdemo/pruebas/CMakeLists.txt la escribe "Espa\\xF1a y Portugal\\n3\\n".
  assert.equal(casosDe('punterosdemo', catalogo)[0].entrada, 'España y Portugal\n3\n');
});

test('en archivosdemo cada caso encuentra los ficheros que dejó el anterior', () => {
  let hay = [];
  for (const caso of casosDe('archivosdemo', catalogo)) {
    if (caso.accion === 'borrar') hay = [];
    if (caso.accion) continue;
    assert.deepEqual(caso.encuentra.sort(), [...hay].sort(), caso.caso);
    hay = Object.keys(caso.ficheros);
  }
});

for (const programa of programas) {
  test(`los casos de ${programa} nombran lo que existe`, () => {
    const pruebas = join(raiz, programa, 'pruebas');
    const casos = casosDe(programa, catalogo);
    assert.ok(casos.length > 0);
    for (const caso of casos) {
      if (caso.accion) {
        assert.ok(['borrar', 'recargar'].includes(caso.accion), caso.accion);
        continue;
      }
      assert.ok(caso.esperado.length > 0);
      for (const f of [...caso.esperado, ...Object.values(caso.ficheros ?? {})]) {
        assert.ok(existsSync(join(pruebas, f)), `${programa}/pruebas/${f} no existe`);
      }
      if (caso.rutina) assert.ok(existsSync(join(raiz, programa, 'ejecutor.cpp')), `${programa} no tiene ejecutor`);
      if (caso.entrada) {
        const { aviso } = caso;
        if (typeof aviso === 'number') assert.ok(aviso > 0 && aviso <= caso.esperado.length, `aviso ${aviso}`);
        else assert.ok(typeof aviso === 'string' && aviso.length > 0, `aviso ${aviso}`);
      }
    }
  });
}
