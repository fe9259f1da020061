// Pruebas del constructor del sitio (web/construir.mjs), sin navegador ni
// emscripten: los programas son ficheros de relleno y cada ejecutor, un
// guion que lista una rutina como el de verdad. Los enlaces del sitio llevan
// a sus páginas, y reconstruirlo bajo un servidor en marcha no deja ninguna
// petición sin su fichero.
//
// Uso: node web/pruebas/prueba_construir.mjs
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, posix } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { leerProgramas, raiz } from '../lista.mjs';
import { arrancarServidor, carpetaTemporal } from './servidor_local.mjs';

// Sin las dependencias de npm (`marked`) no hay constructor que probar: la
// prueba se salta (estado 77) y dice por qué.
let construir;
let enlaceDelSitio;
let conAnclas;
let ordenDeLaPagina;
try {
  ({ construir, enlaceDelSitio, conAnclas, ordenDeLaPagina } = await import('../construir.mjs'));
} catch (e) {
  if (e.code !== 'ERR_MODULE_NOT_FOUND') throw e;
  console.log(`Sin las dependencias de web/ (ejecuta npm ci en web/): ${e.message}`);
  process.exit(77);
}

const web = dirname(dirname(fileURLToPath(import.meta.url)));
let carpeta;
let bin;
let catalogo;
let sitio;

before(() => {
  carpeta = carpetaTemporal('construir-');
  bin = join(carpeta, 'bin');
  sitio = join(carpeta, 'sitio');
  catalogo = join(carpeta, 'catalogo.json');
  mkdirSync(bin);
  // Un catálogo con una rutina en cada ejecutor, y sus ejecutables vacíos.
  const programas = [];
  for (const { programa } of leerProgramas()) {
    const ejecutables = [programa];
    const rutinas = [];
    if (existsSync(join(raiz, programa, 'ejecutor.cpp'))) {
      ejecutables.push(`${programa}-ejercicios`);
      rutinas.push({ nombre: 'rutinaUno', descripcion: 'la primera rutina', entrada: null, lee: [], escribe: [] });
    }
    for (const e of ejecutables) {
      writeFileSync(join(bin, `${e}.wasm`), '');
      writeFileSync(join(bin, `${e}.js`), '');
    }
    programas.push({ nombre: programa, ejecutor: rutinas.length ? `${programa}-ejercicios` : null, rutinas, casos: [] });
  }
  writeFileSync(catalogo, JSON.stringify({ formato: 1, programas }));
});

after(() => {
  if (carpeta) rmSync(carpeta, { recursive: true, force: true });
});

const ENLACES = [
  ['../GLOSARIO.md', 'glosario.html'],
  ['../GLOSARIO.md#rutina', 'glosario.html#rutina'],
  ['GLOSARIO.md', 'glosario.html'],
  ['../raizdemo/README.md', 'raizdemo.html'],
  ['../clasesdemo/README.md#para-probar', 'clasesdemo.html#para-probar'],
  ['raizdemo/README.md', 'raizdemo.html'],
  ['../README.md', 'index.html'],
  ['README.md#programas', 'index.html#programas'],
  ['#ejecutarlo', '#ejecutarlo'],
  ['https://isocpp.org/', 'https://isocpp.org/'],
  ['../DESARROLLO.md', '../DESARROLLO.md'],
  ['../GLOSARIO.mdx', '../GLOSARIO.mdx'],
];

for (const [enlace, esperado] of ENLACES) {
  test(`el enlace ${enlace} pasa a ser ${esperado}`, () => {
    assert.equal(enlaceDelSitio(enlace), esperado);
  });
}

// Las órdenes de una página de raizdemo que su terminal ejecuta, y las que
// necesitan el del ordenador (null).
const ORDENES = [
  ["printf '7\\n' | build/bin/raizdemo", { programa: 'raizdemo', argumentos: [], entrada: '7\n', latin1: false }],
  [
    "printf '2\\n3.5\\n' | build/bin/raizdemo-ejercicios ej01raiz",
    { programa: 'raizdemo-ejercicios', argumentos: ['ej01raiz'], entrada: '2\n3.5\n', latin1: false },
  ],
  ['build/bin/raizdemo-ejercicios ej01raiz', { programa: 'raizdemo-ejercicios', argumentos: ['ej01raiz'], entrada: '', latin1: false }],
  [
    "printf 'ñ\\t\\\\%%\\n' | build/bin/latin1 build/bin/raizdemo-ejercicios ej02",
    { programa: 'raizdemo-ejercicios', argumentos: ['ej02'], entrada: 'ñ\t\\%\n', latin1: true },
  ],
  ['# un comentario\nbuild/bin/raizdemo\n', { programa: 'raizdemo', argumentos: [], entrada: '', latin1: false }],
  ['build/bin/raizdemo|head -n 3', null],
  ['build/bin/raizdemo-ejercicios', null],
  ['build/bin/raizdemo ej01raiz', null],
  ['build/bin/tiposdemo-ejercicios ej02', null],
  ["printf '%d\\n' 7 | build/bin/raizdemo", null],
  ["printf '\\101' | build/bin/raizdemo", null],
  ['make run PROGRAMA=raizdemo', null],
  ['build/bin/raizdemo\nbuild/bin/raizdemo-ejercicios ej01raiz', null],
  ['(build/bin/raizdemo)', null],
];

for (const [orden, esperado] of ORDENES) {
  test(`la orden ${JSON.stringify(orden)} ${esperado ? 'se ejecuta en la página' : 'necesita el terminal del ordenador'}`, () => {
    assert.deepEqual(ordenDeLaPagina(orden, 'raizdemo'), esperado);
  });
}

const TITULOS = [
  ['<h1>Glosario</h1>', '<h1 id="glosario">Glosario</h1>'],
  ['<h2>¿Qué se aprende?</h2>', '<h2 id="qué-se-aprende">¿Qué se aprende?</h2>'],
  ['<h3>Constructor de copia</h3>', '<h3 id="constructor-de-copia">Constructor de copia</h3>'],
  ['<h3><code>make run</code> y <code>make comparar</code></h3>', '<h3 id="make-run-y-make-comparar"><code>make run</code> y <code>make comparar</code></h3>'],
  ['<h2>Ejecutarlo</h2><h2>Ejecutarlo</h2>', '<h2 id="ejecutarlo">Ejecutarlo</h2><h2 id="ejecutarlo-1">Ejecutarlo</h2>'],
  ['<h2>Entrada &amp; salida</h2>', '<h2 id="entrada--salida">Entrada &amp; salida</h2>'],
];

for (const [html, esperado] of TITULOS) {
  test(`el título ${html} lleva su ancla`, () => {
    assert.equal(conAnclas(html), esperado);
  });
}

test('cada enlace del sitio lleva a un fichero del sitio y a un ancla que tiene, el glosario incluido', () => {
  construir({ bin, catalogo, sitio });
  const paginas = readdirSync(sitio).filter((f) => f.endsWith('.html'));
  assert.ok(paginas.includes('glosario.html'));
  const leer = (pagina) => readFileSync(join(sitio, pagina), 'utf8');
  for (const pagina of paginas) {
    for (const [, destino, ancla] of leer(pagina).matchAll(/(?:href|src)="([^"#]*)(?:#([^"]*))?"/g)) {
      if (/^[a-z]+:/.test(destino)) continue;
      const ruta = posix.normalize(destino || pagina);
      assert.ok(!ruta.startsWith('..') && existsSync(join(sitio, ruta)), `${pagina}: ${destino} no está en el sitio`);
      if (ancla) {
        const id = `id="${decodeURIComponent(ancla)}"`;
        assert.ok(leer(ruta).includes(id), `${pagina}: ${ruta} no tiene el ancla #${ancla}`);
      }
    }
  }
});

function construirAparte() {
  return new Promise((cumplir, fallar) => {
    const orden = [join(web, 'construir.mjs'), '--bin', bin, '--catalogo', catalogo, '--sitio', sitio];
    const proceso = spawn(process.execPath, orden, { stdio: ['ignore', 'ignore', 'inherit'] });
    proceso.on('exit', (estado) => (estado === 0 ? cumplir() : fallar(new Error(`construir.mjs: estado ${estado}`))));
  });
}

// Las peticiones siguen mientras otro proceso reconstruye el sitio dos
// veces: cada una encuentra su fichero, de la versión anterior o de la nueva.
test('reconstruir el sitio bajo un servidor en marcha no deja peticiones sin respuesta', async () => {
  if (!existsSync(sitio)) construir({ bin, catalogo, sitio });
  const servidor = await arrancarServidor(sitio);
  try {
    let seguir = true;
    const fallos = [];
    let respuestas = 0;
    const pedir = async () => {
      while (seguir) {
        for (const ruta of ['index.html', 'glosario.html', 'raizdemo.html', 'programas/raizdemo.wasm']) {
          const respuesta = await fetch(new URL(ruta, servidor.direccion)).catch((e) => ({ status: e.message }));
          respuestas++;
          if (respuesta.status !== 200) fallos.push(`${ruta}: ${respuesta.status}`);
        }
      }
    };
    const peticiones = [pedir(), pedir()];
    try {
      for (let i = 0; i < 2; i++) await construirAparte();
    } finally {
      seguir = false;
      await Promise.all(peticiones);
    }
    assert.deepEqual(fallos.slice(0, 5), []);
    assert.ok(respuestas > 20, `solo ${respuestas} respuestas`);
    assert.ok(servidor.vivo(), 'el servidor sigue en marcha');
    // Quedan el sitio y, como mucho, la versión anterior.
    assert.ok(readdirSync(carpeta).filter((f) => f.startsWith('.sitio-')).length <= 2);
  } finally {
    servidor.proceso.kill();
  }
});

test('una construcción que falla deja el sitio que había, y nada más', () => {
  if (!existsSync(sitio)) construir({ bin, catalogo, sitio });
  const antes = readdirSync(carpeta).sort();
  const inicio = readFileSync(join(sitio, 'index.html'), 'utf8');
  const wasm = join(bin, 'contenedoresdemo.wasm');
  renameSync(wasm, `${wasm}.aparte`);
  try {
    assert.throws(() => construir({ bin, catalogo, sitio }), /contenedoresdemo\.wasm/);
  } finally {
    renameSync(`${wasm}.aparte`, wasm);
  }
  assert.equal(readFileSync(join(sitio, 'index.html'), 'utf8'), inicio);
  assert.deepEqual(readdirSync(carpeta).sort(), antes);
});
