// Pruebas del servidor local (web/servidor.mjs), sin navegador: cada
// petición de la tabla con su estado y sus cabeceras, y que ningún fichero
// ilegible o que desaparece a medias lo detenga.
//
// Uso: node web/pruebas/prueba_servidor.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { chmodSync, mkdirSync, renameSync, rmSync, symlinkSync, unlinkSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { arrancarServidor, carpetaTemporal } from './servidor_local.mjs';

const INICIO = '<p>inicio</p>\n';
let fuera;
let sitio;
let servidor;

before(async () => {
  fuera = carpetaTemporal('fuera-');
  sitio = join(fuera, 'sitio');
  mkdirSync(sitio, { mode: 0o755 });
  writeFileSync(join(fuera, 'secreto.json'), '"secreto"\n');
  writeFileSync(join(sitio, 'index.html'), INICIO);
  symlinkSync('index.html', join(sitio, 'otra.html'));
  symlinkSync('/etc/passwd', join(sitio, 'passwd.json'));
  symlinkSync(fuera, join(sitio, 'fuera'));
  writeFileSync(join(sitio, 'cerrado.json'), '"cerrado"\n');
  chmodSync(join(sitio, 'cerrado.json'), 0o000);
  mkdirSync(join(sitio, 'carpeta.html'));
  assert.equal(spawnSync('mkfifo', [join(sitio, 'tuberia.json')]).status, 0);
  writeFileSync(join(sitio, '_headers'), '/*\n');
  servidor = await arrancarServidor(sitio);
});

after(() => {
  servidor?.proceso.kill();
  if (fuera) rmSync(fuera, { recursive: true, force: true });
});

const CASOS = [
  { titulo: 'una página del sitio', ruta: '/index.html', estado: 200, cuerpo: INICIO },
  { titulo: 'una carpeta da su index.html', ruta: '/', estado: 200, cuerpo: INICIO },
  { titulo: 'HEAD da las cabeceras sin el cuerpo', metodo: 'HEAD', ruta: '/index.html', estado: 200, cuerpo: '' },
  { titulo: 'un enlace simbólico dentro del sitio se sigue', ruta: '/otra.html', estado: 200, cuerpo: INICIO },
  { titulo: 'un enlace simbólico a un fichero de fuera', ruta: '/passwd.json', estado: 404 },
  { titulo: 'un enlace simbólico a una carpeta de fuera', ruta: '/fuera/secreto.json', estado: 404 },
  { titulo: 'una ruta que sube por encima del sitio', ruta: '/..%2Fsecreto.json', estado: 404 },
  { titulo: 'un fichero que no existe', ruta: '/nada.html', estado: 404 },
  { titulo: 'una carpeta con nombre de página', ruta: '/carpeta.html', estado: 404 },
  { titulo: 'una tubería con nombre, sin esperar a quien escriba', ruta: '/tuberia.json', estado: 404 },
  { titulo: 'un fichero que no es del sitio', ruta: '/_headers', estado: 404 },
  { titulo: 'un fichero sin permiso de lectura', ruta: '/cerrado.json', estado: 403 },
  { titulo: 'una dirección mal formada', ruta: '/%E0%A4%A.html', estado: 400 },
  { titulo: 'POST no se admite, y Allow dice qué sí', metodo: 'POST', ruta: '/index.html', estado: 405, allow: 'GET, HEAD' },
  { titulo: 'DELETE tampoco', metodo: 'DELETE', ruta: '/index.html', estado: 405, allow: 'GET, HEAD' },
];

for (const caso of CASOS) {
  test(caso.titulo, async () => {
    const respuesta = await fetch(new URL(caso.ruta.replace(/^\//, ''), servidor.direccion), {
      method: caso.metodo ?? 'GET',
      signal: AbortSignal.timeout(5000),
    });
    assert.equal(respuesta.status, caso.estado);
    if (caso.cuerpo !== undefined) assert.equal(await respuesta.text(), caso.cuerpo);
    assert.equal(respuesta.headers.get('allow'), caso.allow ?? null);
    // Toda respuesta lleva el aislamiento, también las de error.
    assert.equal(respuesta.headers.get('cross-origin-opener-policy'), 'same-origin');
    assert.equal(respuesta.headers.get('cross-origin-embedder-policy'), 'require-corp');
    assert.ok(servidor.vivo(), 'el servidor sigue en marcha');
  });
}

// Con gzip, el cuerpo comprimido se guarda por fichero: cambiar el fichero
// cambia lo servido, y dos rutas al mismo fichero dan lo mismo.
test('con gzip se sirve siempre la versión actual del fichero', async () => {
  const pedir = async (ruta) => {
    const respuesta = await fetch(new URL(ruta, servidor.direccion), { headers: { 'Accept-Encoding': 'gzip' } });
    assert.equal(respuesta.headers.get('content-encoding'), 'gzip');
    return respuesta.text();
  };
  const fichero = join(sitio, 'cambia.json');
  writeFileSync(fichero, '"primero"\n');
  assert.equal(await pedir('cambia.json'), '"primero"\n');
  writeFileSync(fichero, '"el segundo, más largo"\n');
  assert.equal(await pedir('cambia.json'), '"el segundo, más largo"\n');
  assert.equal(await pedir('.//cambia.json'), '"el segundo, más largo"\n');
});

// Un fichero que se crea y se borra sin parar, pedido a la vez: cada
// respuesta es el fichero entero o un 404, y el servidor sigue sirviendo.
test('un fichero que desaparece entre peticiones no detiene el servidor', async () => {
  const fichero = join(sitio, 'vaiven.json');
  const contenido = `${'"vaivén"'.repeat(4096)}\n`;
  const hasta = Date.now() + 1500;
  let vueltas = 0;
  const pedir = async () => {
    while (Date.now() < hasta && servidor.vivo()) {
      const respuesta = await fetch(new URL('vaiven.json', servidor.direccion)).catch((e) => ({ status: e.message }));
      if (respuesta.status === 200) assert.ok((await respuesta.text()) === contenido, 'llegó un fichero a medias');
      else assert.equal(respuesta.status, 404);
    }
  };
  const cambiar = async () => {
    while (Date.now() < hasta && servidor.vivo()) {
      // Escrito aparte y cambiado de nombre: el fichero aparece entero.
      writeFileSync(`${fichero}.nuevo`, contenido);
      renameSync(`${fichero}.nuevo`, fichero);
      await new Promise((seguir) => setImmediate(seguir));
      unlinkSync(fichero);
      await new Promise((seguir) => setImmediate(seguir));
      vueltas++;
    }
  };
  await Promise.all([pedir(), pedir(), pedir(), cambiar()]);
  assert.ok(servidor.vivo(), 'el servidor sigue en marcha');
  assert.ok(vueltas > 10, `solo ${vueltas} vueltas`);
  assert.equal((await fetch(servidor.direccion)).status, 200);
});

// Una visita repetida: con la `ETag` de la primera respuesta, un 304 sin
// cuerpo, con o sin gzip (cada forma con su etiqueta); tras cambiar el
// fichero, la versión nueva entera.
test('una petición repetida con su etiqueta recibe un 304, y un fichero cambiado, entero', async () => {
  const fichero = join(sitio, 'repetido.json');
  writeFileSync(fichero, '"uno"\n');
  for (const codificacion of ['gzip', 'identity']) {
    const pedir = (etiqueta) =>
      fetch(new URL('repetido.json', servidor.direccion), {
        headers: { 'Accept-Encoding': codificacion, ...(etiqueta ? { 'If-None-Match': etiqueta } : {}) },
      });
    writeFileSync(fichero, '"uno"\n');
    const primera = await pedir();
    assert.equal(primera.status, 200);
    const etiqueta = primera.headers.get('etag');
    assert.match(etiqueta, /^"[A-Za-z0-9_-]+"$/);
    const segunda = await pedir(etiqueta);
    assert.equal(segunda.status, 304);
    assert.equal(await segunda.text(), '');
    assert.equal(segunda.headers.get('etag'), etiqueta);
    assert.equal(segunda.headers.get('cross-origin-embedder-policy'), 'require-corp');
    assert.equal((await pedir(`"otra", W/${etiqueta}`)).status, 304);
    assert.equal((await pedir('"otra"')).status, 200);
    writeFileSync(fichero, '"dos"\n');
    const tercera = await pedir(etiqueta);
    assert.equal(tercera.status, 200);
    assert.equal(await tercera.text(), '"dos"\n');
    assert.notEqual(tercera.headers.get('etag'), etiqueta);
  }
  const gzip = await fetch(new URL('repetido.json', servidor.direccion), { headers: { 'Accept-Encoding': 'gzip' } });
  const plano = await fetch(new URL('repetido.json', servidor.direccion), { headers: { 'Accept-Encoding': 'identity' } });
  assert.notEqual(gzip.headers.get('etag'), plano.headers.get('etag'));
});

test('el icono del sitio se sirve como SVG', async () => {
  writeFileSync(join(sitio, 'icono.svg'), '<svg xmlns="http://www.w3.org/2000/svg"/>\n');
  const respuesta = await fetch(new URL('icono.svg', servidor.direccion));
  assert.equal(respuesta.status, 200);
  assert.equal(respuesta.headers.get('content-type'), 'image/svg+xml');
});
