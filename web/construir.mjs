// Construye el sitio del cuaderno a partir de los programas ya construidos
// con el preset web: la página de inicio con los capítulos de programas.txt,
// para cada uno su README.md en HTML junto al terminal, y el glosario.
//
// Uso: node web/construir.mjs --bin build-web/bin --catalogo build-web/catalogo.json
//        --sitio build-web/sitio
//
// Las páginas son las del repositorio, leídas y convertidas aquí, nunca
// copiadas a mano. Las rutinas de cada ejecutor salen del catálogo de la
// construcción (catalogo.mjs), que las toma del propio ejecutor.
//
// El sitio nuevo se construye en una carpeta aparte, y solo cuando está
// entero pasa a ser el sitio: un servidor que sirve el anterior nunca ve una
// carpeta a medias (ponerEnSuSitio).

import { createHash } from 'node:crypto';
import {
  chmodSync,
  copyFileSync,
  existsSync,
  lstatSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  readlinkSync,
  renameSync,
  rmSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import hljs from 'highlight.js/lib/core';
import cpp from 'highlight.js/lib/languages/cpp';
import { Marked } from 'marked';
import { ficheroHeaders } from './cabeceras.mjs';
import { leerCatalogo, programaDelCatalogo } from './catalogo.mjs';
import { leerProgramas, raiz } from './lista.mjs';

const web = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
hljs.registerLanguage('cpp', cpp);

// Las rutinas del ejecutor de un programa, con su descripción, en su orden;
// ninguna si no tiene ejecutor.
function rutinasDe(catalogo, programa) {
  return programaDelCatalogo(catalogo, programa).rutinas.map(({ nombre, descripcion }) => ({ nombre, descripcion }));
}

function html(texto) {
  return texto.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

// Un enlace entre páginas del repositorio, como enlace entre páginas del
// sitio, que las tiene todas en una carpeta: el README de un capítulo es
// su página, el de la raíz, la de inicio, y GLOSARIO.md, glosario.html. Los
// demás enlaces quedan como están.
export function enlaceDelSitio(href) {
  const capitulo = /^(?:\.\.\/)?(?:([a-z]+)\/)?README\.md(#.*)?$/.exec(href);
  if (capitulo) return `${capitulo[1] ?? 'index'}.html${capitulo[2] ?? ''}`;
  const glosario = /^(?:\.\.\/)?GLOSARIO\.md(#.*)?$/.exec(href);
  if (glosario) return `glosario.html${glosario[1] ?? ''}`;
  return href;
}

// Una orden de la página que el terminal de la página puede ejecutar: uno de
// los programas del capítulo, o una rutina de su ejecutor, con la entrada de
// un printf delante (sin él, la entrada vacía), como en
// `printf '7\n' | build/bin/raizdemo` o
// `build/bin/latin1 build/bin/tiposdemo-ejercicios ej02caracter`. Da
// { programa, argumentos, entrada, latin1 }, o null si la orden necesita el
// terminal de verdad (otra orden, una tubería más, un cambio de carpeta…).
// Del printf solo se leen los escapes \n, \t, \\ y %%.
export function ordenDeLaPagina(texto, capitulo) {
  const lineas = texto.split('\n').filter((l) => l.trim() && !l.trim().startsWith('#'));
  if (lineas.length !== 1) return null;
  const m = /^(?:printf '([^'%\\]*(?:(?:\\[nt\\]|%%)[^'%\\]*)*)' \| )?(build\/bin\/latin1 )?build\/bin\/([a-z]+)(-ejercicios)?((?: [A-Za-z0-9]+)?)$/.exec(
    lineas[0].trim(),
  );
  if (!m || m[3] !== capitulo) return null;
  const argumentos = m[5].trim() ? [m[5].trim()] : [];
  if (m[4] ? argumentos.length !== 1 : argumentos.length !== 0) return null;
  const entrada = (m[1] ?? '').replace(/\\([nt\\])|%%/g, (e, c) => ({ n: '\n', t: '\t', '\\': '\\' })[c] ?? '%');
  return { programa: `${capitulo}${m[4] ?? ''}`, argumentos, entrada, latin1: Boolean(m[2]) };
}

// El Markdown de una página en HTML. En la de un capítulo, cada bloque sh
// lleva debajo un botón que lo ejecuta en el terminal de la página, o dice
// que necesita el terminal del ordenador.
function nuevoMarked(capitulo) {
  const marked = new Marked({
    gfm: true,
    walkTokens(token) {
      if (token.type === 'link') token.href = enlaceDelSitio(token.href);
    },
  });
  if (!capitulo) return marked;
  marked.use({
    renderer: {
      code({ text, lang }) {
        const bloque = `<pre><code class="language-${html(lang ?? '')}">${html(text)}\n</code></pre>\n`;
        if (lang !== 'sh') return bloque;
        const orden = ordenDeLaPagina(text, capitulo);
        if (!orden) {
          return `${bloque}<p class="nota-orden">Esta orden necesita el terminal de tu ordenador.</p>\n`;
        }
        const datos = html(JSON.stringify(orden));
        return `<div class="con-orden">${bloque}<button type="button" class="ejecutar-orden" data-orden="${datos}">Ejecutarla en el terminal de la página</button></div>\n`;
      },
    },
  });
  return marked;
}

// Cada título con su ancla, la que le pone GitHub al mostrar el .md
// (minúsculas, sin puntuación, un guion por cada blanco; un título repetido
// lleva -1, -2…): un enlace como `../GLOSARIO.md#rutina` lleva al mismo
// título en el repositorio y en el sitio.
export function conAnclas(html) {
  const vistas = new Map();
  return html.replace(/<h([1-6])>(.*?)<\/h\1>/g, (_, nivel, contenido) => {
    const texto = contenido.replace(/<[^>]*>/g, '').replace(/&[#a-z0-9]+;/gi, '');
    let ancla = texto
      .trim()
      .toLowerCase()
      .replace(/[^\p{L}\p{N}\s_-]/gu, '')
      .replace(/\s/g, '-');
    const repetido = vistas.get(ancla) ?? 0;
    vistas.set(ancla, repetido + 1);
    if (repetido) ancla += `-${repetido}`;
    return `<h${nivel} id="${ancla}">${contenido}</h${nivel}>`;
  });
}

// Cada bloque de código y cada tabla pueden ser más anchos que la pantalla y
// desplazarse de lado: se pueden enfocar, para desplazarlos con el teclado.
export function desplazables(html) {
  return html
    .replace(/<pre>/g, '<pre tabindex="0">')
    .replace(/<table>/g, '<div class="tabla" tabindex="0"><table>')
    .replace(/<\/table>/g, '</table></div>');
}

const pagina = (markdown, capitulo = null) => desplazables(conAnclas(nuevoMarked(capitulo).parse(markdown)));

function plantilla({ titulo, cuerpo, guiones = '' }) {
  return `<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${html(titulo)}</title>
<link rel="icon" href="icono.svg" type="image/svg+xml">
<link rel="stylesheet" href="xterm.css">
<link rel="stylesheet" href="codigo.css">
<link rel="stylesheet" href="estilo.css">
${guiones}<script>
if (navigator.serviceWorker && location.protocol !== 'file:') {
  navigator.serviceWorker.register('servicio.js').catch(() => {});
}
</script>
</head>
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
<p>Un programa de consola por capítulo. Cada página muestra el capítulo y, a su lado, un terminal donde se ejecuta el programa: escribe los mismos bytes que en Linux, y lo que tecleas le llega como en tu terminal.</p>
<p>Los términos del cuaderno están en el <a href="glosario.html">glosario</a>.</p>
<div class="tabla" tabindex="0"><table>
<thead><tr><th>Capítulo</th><th>Programa</th><th>Tema</th></tr></thead>
<tbody>
${filas}
</tbody>
</table></div>
</main>`,
  });
}

// Los ficheros de C++ del capítulo, los mismos que en el repositorio (sus
// pruebas no), ordenados por nombre.
export function fuentesDe(programa) {
  return readdirSync(join(raiz, programa))
    .filter((nombre) => /\.(cpp|h)$/.test(nombre))
    .sort()
    .map((nombre) => ({ nombre, texto: readFileSync(join(raiz, programa, nombre), 'utf8') }));
}

// La línea que define la función de una rutina: empieza en la primera
// columna, nombra la función seguida de su paréntesis y no acaba en `;` (eso
// sería una declaración).
function definicion(texto, rutina) {
  const patron = new RegExp(`^[A-Za-z].*\\b${rutina}\\s*\\([^;]*$`);
  const lineas = texto.split('\n');
  const i = lineas.findIndex((l) => patron.test(l));
  return i < 0 ? null : lineas.slice(0, i).join('\n').length + (i ? 1 : 0);
}

// El código del capítulo, coloreado aquí con highlight.js (la página no
// lleva ningún guion para eso). Delante de la definición de cada rutina va
// un ancla vacía, rutina-NOMBRE: la marca es un carácter de uso privado que
// highlight.js deja tal cual y que ningún fuente lleva.
const MARCA = '\uE000';
export function codigoDelCapitulo(programa, rutinas) {
  const dondeEsta = {};
  const ficheros = fuentesDe(programa).map(({ nombre, texto }) => {
    const anclas = [];
    for (const r of rutinas) {
      const pos = definicion(texto, r.nombre);
      if (pos !== null) anclas.push({ pos, nombre: r.nombre });
    }
    anclas.sort((a, b) => b.pos - a.pos);
    let marcado = texto;
    for (const { pos } of anclas) marcado = marcado.slice(0, pos) + MARCA + marcado.slice(pos);
    let coloreado = hljs.highlight(marcado, { language: 'cpp' }).value;
    for (const { nombre: rutina } of anclas.reverse()) {
      coloreado = coloreado.replace(MARCA, `<span class="ancla" id="rutina-${rutina}"></span>`);
      dondeEsta[rutina] = nombre;
    }
    return `<details id="fichero-${html(nombre)}">
<summary><code>${html(nombre)}</code></summary>
<pre tabindex="0" data-fichero="${html(nombre)}"><code class="hljs language-cpp">${coloreado}</code></pre>
</details>`;
  });
  const seccion = `<section class="codigo" aria-labelledby="el-código-del-capítulo">
<h2 id="el-código-del-capítulo">El código del capítulo</h2>
<p>Los ficheros de C++ de <code>${programa}/</code>, tal como están en el repositorio. Al elegir una rutina, su función se abre aquí.</p>
${ficheros.join('\n')}
</section>`;
  return { seccion, dondeEsta };
}

function paginaCapitulo(c, rutinas, anterior, siguiente) {
  const readme = readFileSync(join(raiz, c.programa, 'README.md'), 'utf8');
  const opciones = [`<option value="">el programa ${c.programa}</option>`];
  if (rutinas.length) {
    opciones.push(`<optgroup label="Rutinas de ${c.programa}-ejercicios">`);
    for (const r of rutinas) opciones.push(`<option value="${html(r.nombre)}">${html(r.nombre)}</option>`);
    opciones.push('</optgroup>');
  }
  const codigo = codigoDelCapitulo(c.programa, rutinas);
  const datos = JSON.stringify({ programa: c.programa, rutinas, dondeEsta: codigo.dondeEsta }).replace(/</g, '\\u003c');
  const enlace = (d, texto) => (d ? `<a href="${d.programa}.html">${texto} ${d.programa}</a>` : '');
  // El terminal va antes que el capítulo: en una pantalla estrecha queda
  // arriba, sin recorrer la página entera; en una ancha, la hoja de estilo
  // lo pone a la derecha.
  return plantilla({
    titulo: `Capítulo ${c.capitulo}: ${c.programa}`,
    guiones: `<script src="xterm.js"></script>
<script type="module" src="capitulo.js"></script>
`,
    cuerpo: `<a class="saltar" href="#consola">Ir al terminal</a>
<nav aria-label="Capítulos"><a href="index.html">Capítulos</a> <a href="glosario.html">Glosario</a> ${enlace(anterior, '←')} ${enlace(siguiente, '→')}</nav>
<main class="capitulo">
<section class="consola" id="consola" aria-label="Terminal" tabindex="-1">
<div class="mandos">
<label>Ejecutar <select id="eleccion">${opciones.join('')}</select></label>
<button id="ejecutar" type="button">Ejecutar</button>
<button id="parar" type="button" disabled>Parar</button>
</div>
<div id="terminal"></div>
<div id="lectura" class="solo-lector" role="log" aria-label="Salida del programa"></div>
<p id="estado" role="status">${AVISO_INICIAL}</p>
<p id="descripcion"></p>
<p id="su-codigo"></p>
<div id="figuras"></div>
<p id="teclado">Con el programa en marcha, teclea en el terminal: Intro entrega la línea, Ctrl+D acaba la entrada y Ctrl+C detiene el programa. Para salir del terminal con el teclado, pulsa la tecla del tabulador, sola o con la de mayúsculas: ningún programa del cuaderno lee un tabulador.</p>
<div class="ficheros">
<p>Ficheros del capítulo en este navegador (se conservan de una ejecución a otra). Con el programa en marcha son suyos: para borrar o subir uno, espera a que termine o pulsa Parar.</p>
<ul id="ficheros"></ul>
<p><label>Subir un fichero <input type="file" id="subir"></label></p>
<p><button id="borrar" type="button">Borrar los ficheros</button></p>
<p id="aviso-ficheros" role="status"></p>
</div>
</section>
<article>
${pagina(readme, c.programa)}
${codigo.seccion}
</article>
</main>
<script type="application/json" id="datos">${datos}</script>
${AVISO_FICHERO}`,
  });
}

// Lo que dice la línea de estado hasta que arranca el guion de la página.
const AVISO_INICIAL = 'Cargando el terminal…';

// Abierta como fichero (file://), la página no puede cargar su guion, que
// es un módulo: un guion en la propia página dice qué hacer.
const AVISO_FICHERO = `<script>
if (location.protocol === 'file:') {
  document.getElementById('estado').textContent =
    'Esta página está abierta como fichero, y así el navegador no deja ejecutar los programas. En la carpeta del cuaderno, ejecuta «make web» y abre la dirección que escribe.';
}
</script>`;

// El glosario, sin terminal: la página de GLOSARIO.md con su título.
function paginaGlosario() {
  const texto = readFileSync(join(raiz, 'GLOSARIO.md'), 'utf8');
  const titulo = /^# +(.+)$/m.exec(texto)?.[1] ?? 'Glosario';
  return plantilla({
    titulo,
    cuerpo: `<nav aria-label="Capítulos"><a href="index.html">Capítulos</a></nav>
<main class="glosario">
${pagina(texto)}
</main>`,
  });
}

// Escribe el sitio entero en la carpeta destino, que existe y está vacía.
function escribirSitio(bin, catalogo, destino) {
  const capitulos = leerProgramas();
  mkdirSync(join(destino, 'programas'));
  const xterm = dirname(require.resolve('@xterm/xterm/package.json'));
  copyFileSync(join(xterm, 'lib', 'xterm.js'), join(destino, 'xterm.js'));
  copyFileSync(join(xterm, 'css', 'xterm.css'), join(destino, 'xterm.css'));
  const estilos = dirname(require.resolve('highlight.js/styles/a11y-light.css'));
  copyFileSync(join(estilos, 'a11y-light.css'), join(destino, 'codigo.css'));
  const guiones = ['consola.js', 'capitulo.js', 'ficheros.js', 'figuras.js', 'figuras_pagina.js', 'trabajador.js'];
  for (const f of ['estilo.css', ...guiones, 'icono.svg']) {
    copyFileSync(join(web, 'pagina', f), join(destino, f));
  }
  // Para un alojamiento estático que lee las cabeceras de un fichero _headers.
  writeFileSync(join(destino, '_headers'), ficheroHeaders());
  writeFileSync(join(destino, 'index.html'), paginaInicio(capitulos));
  writeFileSync(join(destino, 'glosario.html'), paginaGlosario());
  const programas = {};
  capitulos.forEach((c, i) => {
    const rutinas = rutinasDe(catalogo, c.programa);
    const ejecutables = [c.programa, ...(rutinas.length ? [`${c.programa}-ejercicios`] : [])];
    programas[c.programa] = [];
    for (const e of ejecutables) {
      for (const ext of ['js', 'wasm']) {
        copyFileSync(join(bin, `${e}.${ext}`), join(destino, 'programas', `${e}.${ext}`));
        programas[c.programa].push(`programas/${e}.${ext}`);
      }
    }
    writeFileSync(
      join(destino, `${c.programa}.html`),
      paginaCapitulo(c, rutinas, capitulos[i - 1], capitulos[i + 1]),
    );
  });
  escribirServicio(destino, programas);
  return capitulos.length;
}

// El trabajador de servicio, con la lista de lo que guarda: lo común (todo
// menos los programas) y los programas de cada capítulo. Su versión es la
// huella de todo el sitio: cambia con cualquier fichero.
function escribirServicio(destino, programas) {
  const comunes = readdirSync(destino, { withFileTypes: true })
    .filter((e) => e.isFile() && e.name !== '_headers')
    .map((e) => e.name)
    .sort();
  const huella = createHash('sha256');
  for (const ruta of [...comunes, ...Object.values(programas).flat()]) {
    huella.update(ruta).update(readFileSync(join(destino, ruta)));
  }
  const sitio = { version: huella.digest('hex').slice(0, 16), comunes: ['./', ...comunes], capitulos: programas };
  const plantillaServicio = readFileSync(join(web, 'pagina', 'servicio.js'), 'utf8');
  const linea = /^const SITIO = .*;$/m;
  if (!linea.test(plantillaServicio)) throw new Error('servicio.js no tiene la línea de SITIO');
  writeFileSync(join(destino, 'servicio.js'), plantillaServicio.replace(linea, `const SITIO = ${JSON.stringify(sitio)};`));
}

// Una carpeta que no se vacía con rename no se puede sustituir de una vez:
// el sitio es un enlace simbólico a la versión en uso, y otro enlace, hecho
// al lado, lo sustituye con un solo rename. La versión anterior queda hasta
// la construcción siguiente, para que la página que se cargaba durante el
// cambio termine con sus propios ficheros; las más viejas se borran. Un
// sitio que aún es una carpeta (de una construcción de antes) pasa a ser la
// versión anterior.
function ponerEnSuSitio(version, sitio) {
  const carpeta = dirname(sitio);
  const prefijo = `.${basename(sitio)}-`;
  let anterior = null;
  if (existsSync(sitio)) {
    if (lstatSync(sitio).isSymbolicLink()) {
      anterior = resolve(carpeta, readlinkSync(sitio));
    } else {
      anterior = mkdtempSync(join(carpeta, prefijo));
      renameSync(sitio, anterior);
    }
  }
  const enlace = join(carpeta, `${prefijo}enlace-${process.pid}`);
  rmSync(enlace, { force: true });
  symlinkSync(basename(version), enlace);
  renameSync(enlace, sitio);
  for (const nombre of readdirSync(carpeta)) {
    const ruta = join(carpeta, nombre);
    if (nombre.startsWith(prefijo) && ruta !== version && ruta !== anterior) {
      rmSync(ruta, { recursive: true, force: true });
    }
  }
}

export function construir({ bin, catalogo, sitio }) {
  bin = resolve(bin);
  sitio = resolve(sitio);
  const tabla = leerCatalogo(resolve(catalogo));
  mkdirSync(dirname(sitio), { recursive: true });
  const version = mkdtempSync(join(dirname(sitio), `.${basename(sitio)}-`));
  let capitulos;
  try {
    chmodSync(version, 0o755);
    capitulos = escribirSitio(bin, tabla, version);
  } catch (e) {
    // Un sitio a medias no llega a servirse: queda el que había.
    rmSync(version, { recursive: true, force: true });
    throw e;
  }
  ponerEnSuSitio(version, sitio);
  return capitulos;
}

if (import.meta.url === pathToFileURL(resolve(process.argv[1])).href) {
  const { values: opciones } = parseArgs({
    options: { bin: { type: 'string' }, catalogo: { type: 'string' }, sitio: { type: 'string' } },
  });
  if (!opciones.bin || !opciones.catalogo || !opciones.sitio) {
    console.error('Uso: node web/construir.mjs --bin CARPETA --catalogo FICHERO --sitio CARPETA');
    process.exit(2);
  }
  const capitulos = construir(opciones);
  console.log(`Sitio en ${resolve(opciones.sitio)}: ${capitulos} capítulos`);
}
