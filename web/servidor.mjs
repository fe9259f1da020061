// Servidor local del sitio: solo en 127.0.0.1, solo GET y HEAD, solo los
// ficheros de la carpeta del sitio (un enlace simbólico que lleva fuera de
// ella no se sigue). Manda las cabeceras del sitio (cabeceras.mjs) y
// comprime con gzip lo que el navegador acepte. Cada respuesta lleva una
// `ETag`, la huella de sus bytes: una visita repetida pregunta con
// If-None-Match y, si nada cambió, recibe un 304 sin cuerpo. Un fichero que
// no se puede leer es una respuesta de error, nunca el fin del servidor.
//
// Uso: node web/servidor.mjs CARPETA [--puerto N]   (0: uno libre cualquiera)
// Escribe la dirección en la salida estándar, en una línea.

import { constants } from 'node:fs';
import { open, realpath } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, relative, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { createHash } from 'node:crypto';
import { gzipSync } from 'node:zlib';
import { CABECERAS_DEL_SITIO } from './cabeceras.mjs';

const TIPOS = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
};

// La `ETag` de unos bytes tal como salen (comprimidos o no): cada forma es
// una versión distinta del fichero.
const etiquetaDe = (bytes) => `"${createHash('sha256').update(bytes).digest('base64url').slice(0, 27)}"`;

// ¿Tiene ya el navegador esta versión? If-None-Match es una lista de
// etiquetas, quizá débiles (W/), o `*`.
function yaLaTiene(cabecera, etiqueta) {
  if (!cabecera) return false;
  return cabecera.split(',').some((e) => {
    const t = e.trim();
    return t === '*' || t === etiqueta || t === `W/${etiqueta}`;
  });
}

const CABECERAS = { ...CABECERAS_DEL_SITIO, 'Cache-Control': 'no-cache' };

const TEXTOS = {
  400: 'Dirección mal formada\n',
  403: 'Sin permiso para leerlo\n',
  404: 'No existe\n',
  405: 'Método no admitido\n',
  500: 'No se pudo leer\n',
};

// El estado de un error al abrir o leer: lo que no está (o no es un camino)
// no existe; lo que el sistema no deja leer, prohibido; lo demás, un fallo
// del servidor.
function codigoDe(error) {
  if (['ENOENT', 'ENOTDIR', 'ELOOP', 'ENAMETOOLONG'].includes(error.code)) return 404;
  if (['EACCES', 'EPERM'].includes(error.code)) return 403;
  return 500;
}

// El contenido de la ruta dentro de la carpeta, o null si no es un fichero
// del sitio. La carpeta se resuelve en cada petición, porque construir.mjs la
// sustituye entera, y el fichero se resuelve desde ella: su sitio real, con
// los enlaces simbólicos seguidos, debe quedar dentro. Se lee del mismo
// descriptor que se comprueba: borrarlo entre medias no cambia lo leído.
// O_NONBLOCK, porque abrir una tubería con nombre esperaría a quien escriba.
async function leerDelSitio(base, ruta) {
  const carpeta = await realpath(base);
  const real = await realpath(join(carpeta, ruta));
  if (!real.startsWith(carpeta + sep)) return null;
  const fichero = await open(real, constants.O_RDONLY | constants.O_NONBLOCK);
  try {
    const info = await fichero.stat();
    if (!info.isFile()) return null;
    return { relativa: relative(carpeta, real), real, info, cuerpo: await fichero.readFile() };
  } finally {
    await fichero.close();
  }
}

// alEnviar(ruta, bytes), si se da, sabe cuántos bytes de cuerpo salen por
// cada respuesta (el banco de medidas lo usa).
export function servir(carpeta, puerto = 0, { alEnviar } = {}) {
  const base = resolve(carpeta);

  // Por fichero del sitio, su última versión comprimida: la clave cambia con
  // el fichero, y las rutas que llevan al mismo comparten la entrada.
  const comprimidos = new Map();

  const servidor = createServer(async (peticion, respuesta) => {
    const enviar = (codigo, extra = {}) => {
      respuesta.writeHead(codigo, { ...CABECERAS, 'Content-Type': 'text/plain; charset=utf-8', ...extra });
      respuesta.end(peticion.method === 'HEAD' ? undefined : TEXTOS[codigo]);
    };
    if (peticion.method !== 'GET' && peticion.method !== 'HEAD') return enviar(405, { Allow: 'GET, HEAD' });
    let ruta;
    try {
      // Pegada al origen y no resuelta contra él: `//x.html` es la ruta
      // //x.html, no el servidor x.html.
      const url = peticion.url.startsWith('/') ? `http://127.0.0.1${peticion.url}` : peticion.url;
      ruta = decodeURIComponent(new URL(url).pathname);
    } catch {
      return enviar(400);
    }
    if (ruta.endsWith('/')) ruta += 'index.html';
    const tipo = TIPOS[extname(ruta)];
    // Nada fuera de la carpeta, ni nada que no sea del sitio (`_headers`, por ejemplo).
    if (!resolve(join(base, ruta)).startsWith(base + sep) || ruta.includes('\0') || !tipo) return enviar(404);
    let leido;
    try {
      leido = await leerDelSitio(base, ruta);
    } catch (e) {
      return enviar(codigoDe(e));
    }
    if (!leido) return enviar(404);
    let { cuerpo } = leido;
    const cabeceras = { ...CABECERAS, 'Content-Type': tipo, Vary: 'Accept-Encoding' };
    if (/\bgzip\b/.test(peticion.headers['accept-encoding'] ?? '')) {
      const clave = `${leido.real}:${leido.info.mtimeMs}:${leido.info.size}`;
      if (comprimidos.get(leido.relativa)?.clave !== clave) {
        comprimidos.set(leido.relativa, { clave, bytes: gzipSync(cuerpo, { level: 9 }) });
      }
      cuerpo = comprimidos.get(leido.relativa).bytes;
      cabeceras['Content-Encoding'] = 'gzip';
    }
    cabeceras.ETag = etiquetaDe(cuerpo);
    if (yaLaTiene(peticion.headers['if-none-match'], cabeceras.ETag)) {
      delete cabeceras['Content-Type'];
      alEnviar?.(ruta, 0);
      respuesta.writeHead(304, cabeceras);
      return respuesta.end();
    }
    cabeceras['Content-Length'] = cuerpo.length;
    alEnviar?.(ruta, peticion.method === 'HEAD' ? 0 : cuerpo.length);
    respuesta.writeHead(200, cabeceras);
    respuesta.end(peticion.method === 'HEAD' ? undefined : cuerpo);
  });

  return new Promise((cumplir, fallar) => {
    servidor.once('error', fallar);
    servidor.listen(puerto, '127.0.0.1', () => {
      servidor.off('error', fallar);
      cumplir({ servidor, direccion: `http://127.0.0.1:${servidor.address().port}/` });
    });
  });
}

if (import.meta.url === pathToFileURL(resolve(process.argv[1])).href) {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { puerto: { type: 'string', default: '8000' } },
  });
  if (positionals.length !== 1 || !/^[0-9]+$/.test(values.puerto)) {
    console.error('Uso: node web/servidor.mjs CARPETA [--puerto N]');
    process.exit(2);
  }
  try {
    const { direccion } = await servir(positionals[0], Number(values.puerto));
    console.log(`El cuaderno está en ${direccion} (Ctrl+C para terminar)`);
  } catch (e) {
    console.error(`No se pudo abrir el puerto ${values.puerto}: ${e.message} (prueba con PUERTO=otro)`);
    process.exit(1);
  }
}
