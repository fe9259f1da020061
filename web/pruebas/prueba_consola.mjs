// Pruebas de la consola de la página (web/pagina/consola.js) bajo node, sin
// navegador: un terminal de mentira en lugar de xterm.js, y los mensajes
// del trabajador dados a mano.
//
// Uso: node web/pruebas/prueba_consola.mjs
import assert from 'node:assert/strict';
import { setTimeout as esperar } from 'node:timers/promises';
import { test } from 'node:test';

// Lo que la consola usa de xterm.js: escribe al momento.
globalThis.Terminal = class {
  static strings = {};
  cols = 80;
  rows = 24;
  textarea = { setAttribute() {} };
  open() {}
  onData() {}
  attachCustomKeyEventHandler() {}
  focus() {}
  write(texto, hecho) {
    hecho?.();
  }
};
// Y del navegador: una caja sin pantalla de `xterm` que medir.
globalThis.ResizeObserver = class {
  observe() {}
};
const caja = { querySelector: () => null };
const { Consola } = await import('../pagina/consola.js');

function consolaEnMarcha() {
  const consola = new Consola(caja, { capitulo: 'prueba', alCambiar: () => {} });
  consola.trabajador = { terminate() {} };
  return consola;
}

for (const [fd, donde] of [
  [1, 'salida'],
  [2, 'errores'],
]) {
  test(`una escritura de 300 000 bytes en el descriptor ${fd} se guarda entera`, () => {
    const consola = consolaEnMarcha();
    const bytes = Uint8Array.from({ length: 300000 }, (_, i) => i % 251);
    consola.recibir({ tipo: 'salida', fd, bytes: bytes.subarray(0, 5) });
    consola.recibir({ tipo: 'salida', fd, bytes });
    assert.equal(consola[donde].length, 300005);
    assert.deepEqual(consola[donde].slice(-3), [...bytes.subarray(-3)]);
  });
}

test('sin lectura, la medida es el fin del programa, no el momento en que se pide', async () => {
  const consola = consolaEnMarcha();
  assert.equal(consola.hastaElAviso, null);
  consola.recibir({ tipo: 'fin', estado: 0 });
  const medida = consola.hastaElAviso;
  assert.equal(typeof medida, 'number');
  assert.ok(medida <= performance.now());
  await esperar(50);
  assert.equal(consola.hastaElAviso, medida);
});

test('con lectura, la medida es la primera, aunque el programa termine después', async () => {
  const consola = consolaEnMarcha();
  consola.control = new Int32Array(new SharedArrayBuffer(8));
  consola.recibir({ tipo: 'leer' });
  const medida = consola.hastaElAviso;
  assert.equal(typeof medida, 'number');
  await esperar(20);
  consola.recibir({ tipo: 'fin', estado: 0 });
  assert.equal(consola.hastaElAviso, medida);
});
