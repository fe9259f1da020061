// Construye el sitio del cuaderno a partir de los programas ya construidos
// con el preset web: la página de inicio con los capítulos de programas.txt
// y, para cada uno, su README.md en HTML junto al terminal.
//
// Uso: node web/construir.mjs --bin build-web/bin --sitio build-web/sitio
//
// Las páginas son las del repositorio, leídas y convertidas aquí, nunca
// copiadas a mano. Las rutinas de cada ejecutor salen del propio ejecutor:
// sin argumentos lista las suyas en la salida de error, con estado 2.

import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { Marked } from 'marked';
import { leerProgramas, raiz } from './lista.mjs';

const web = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);

const { values: opciones } = parseArgs({
  options: { bin: { type: 'string' }, sitio: { type: 'string' } },
});
if (!opciones.bin || !opciones.sitio) {
  console.error('Uso: node web/construir.mjs --bin CARPETA --sitio CARPETA');
  process.exit(2);
}
const bin = resolve(opciones.bin);
const sitio = resolve(opciones.sitio);

// La lista de uso de un ejecutor: "  nombre" y debajo "      descripción".
function leerRutinas(uso) {
  const rutinas = [];
  const lineas = uso.split('\n');
  for (let i = 0; i < lineas.length; i++) {
    const m = /^ {2}(\S+)$/.exec(lineas[i]);
    const d = /^ {6}(.*)$/.exec(lineas[i + 1] ?? '');
    if (m && d) rutinas.push({ nombre: m[1], descripcion: d[1] });
  }
  return rutinas;
}

function rutinasDe(programa) {
  if (!existsSync(join(raiz, programa, 'ejecutor.cpp'))) return [];
  const ejecutor = join(bin, `${programa}-ejercicios.js`);
  const r = spawnSync(process.execPath, [ejecutor], { encoding: 'latin1', stdio: 'pipe' });
  const rutinas = leerRutinas(r.stderr);
  if (r.status !== 2 || !rutinas.length) {
    throw new Error(`${ejecutor} sin argumentos dio el estado ${r.status} y ${rutinas.length} rutinas:\n${r.stderr}`);
  }
  return rutinas;
}

function html(texto) {
  return texto.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

// Los enlaces entre páginas del repositorio pasan a ser enlaces entre páginas
// del sitio.
const marked = new Marked({
  gfm: true,
  walkTokens(token) {
    if (token.type !== 'link') return;
    const m = /^(?:\.\.\/)?(?:([a-z]+)\/)?README\.md(#.*)?$/.exec(token.href);
    if (m) token.href = `${m[1] ?? 'index'}.html${m[2] ?? ''}`;
  },
});

function plantilla({ titulo, cuerpo, guiones = '' }) {
  return `<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${html(titulo)}</title>
<link rel="stylesheet" href="xterm.css">
<link rel="stylesheet" href="estilo.css">
${guiones}</head>
<body>
${cuerpo}
</body>
</html>
`;
}

function paginaInicio(capitulos) {
  const filas = capitulos
    .map(
      (c) =>
        `<tr><td>${html(c.capitulo)}</td><td><a href="${c.programa}.html"><code>${c.programa}</code></a></td><td>${html(c.tema)}</td></tr>`,
    )
    .join('\n');
  return plantilla({
    titulo: 'Cuaderno de ejercicios de C++',
    cuerpo: `<main class="inicio">
<h1>Cuaderno de ejercicios de C++</h1>
<p>Un programa de consola por capítulo. Cada página muestra el capítulo y, a su lado, un terminal donde corre el programa: lo que escribe son los mismos bytes que en Linux, y lo que se teclea llega como en el terminal del estudiante.</p>
<table>
<thead><tr><th>Capítulo</th><th>Programa</th><th>Tema</th></tr></thead>
<tbody>
${filas}
</tbody>
</table>
</main>`,
  });
}

function paginaCapitulo(c, rutinas, anterior, siguiente) {
  const readme = readFileSync(join(raiz, c.programa, 'README.md'), 'utf8');
  const opciones = [`<option value="">el programa ${c.programa}</option>`];
  if (rutinas.length) {
    opciones.push(`<optgroup label="Rutinas de ${c.programa}-ejercicios">`);
    for (const r of rutinas) opciones.push(`<option value="${html(r.nombre)}">${html(r.nombre)}</option>`);
    opciones.push('</optgroup>');
  }
  const datos = JSON.stringify({ programa: c.programa, rutinas }).replace(/</g, '\\u003c');
  const enlace = (d, texto) => (d ? `<a href="${d.programa}.html">${texto} ${d.programa}</a>` : '');
  return plantilla({
    titulo: `Capítulo ${c.capitulo}: ${c.programa}`,
    guiones: `<script src="xterm.js"></script>
<script type="module" src="capitulo.js"></script>
`,
    cuerpo: `<nav><a href="index.html">Capítulos</a> ${enlace(anterior, '←')} ${enlace(siguiente, '→')}</nav>
<div class="capitulo">
<article>
${marked.parse(readme)}
</article>
<section class="consola" aria-label="Terminal">
<div class="mandos">
<label>Ejecutar <select id="eleccion">${opciones.join('')}</select></label>
<button id="ejecutar" type="button">Ejecutar</button>
<button id="parar" type="button" disabled>Parar</button>
</div>
<p id="descripcion"></p>
<div id="terminal"></div>
<p id="estado" role="status"></p>
<div class="ficheros">
<p>Ficheros del capítulo en este navegador (se conservan de una ejecución a otra):</p>
<ul id="ficheros"></ul>
<button id="borrar" type="button">Borrar los ficheros</button>
</div>
</section>
</div>
<script type="application/json" id="datos">${datos}</script>`,
  });
}

// Cabeceras para un alojamiento estático que las lee de un fichero _headers:
// sin ellas no hay SharedArrayBuffer.
const CABECERAS = `/*
  Cross-Origin-Opener-Policy: same-origin
  Cross-Origin-Embedder-Policy: require-corp
  Cross-Origin-Resource-Policy: same-origin
  X-Content-Type-Options: nosniff
`;

function construir() {
  const capitulos = leerProgramas();
  rmSync(sitio, { recursive: true, force: true });
  mkdirSync(join(sitio, 'programas'), { recursive: true });
  const xterm = dirname(require.resolve('@xterm/xterm/package.json'));
  copyFileSync(join(xterm, 'lib', 'xterm.js'), join(sitio, 'xterm.js'));
  copyFileSync(join(xterm, 'css', 'xterm.css'), join(sitio, 'xterm.css'));
  for (const f of ['estilo.css', 'consola.js', 'capitulo.js', 'trabajador.js']) {
    copyFileSync(join(web, 'pagina', f), join(sitio, f));
  }
  writeFileSync(join(sitio, '_headers'), CABECERAS);
  writeFileSync(join(sitio, 'index.html'), paginaInicio(capitulos));
  capitulos.forEach((c, i) => {
    const rutinas = rutinasDe(c.programa);
    const ejecutables = [c.programa, ...(rutinas.length ? [`${c.programa}-ejercicios`] : [])];
    for (const e of ejecutables) {
      for (const ext of ['js', 'wasm']) {
        copyFileSync(join(bin, `${e}.${ext}`), join(sitio, 'programas', `${e}.${ext}`));
      }
    }
    writeFileSync(
      join(sitio, `${c.programa}.html`),
      paginaCapitulo(c, rutinas, capitulos[i - 1], capitulos[i + 1]),
    );
  });
  console.log(`Sitio en ${sitio}: ${capitulos.length} capítulos`);
}

construir();
