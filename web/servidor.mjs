// Servidor local del sitio: solo en 127.0.0.1, solo GET y HEAD, solo los
// ficheros de la carpeta del sitio. Manda las cabeceras COOP y COEP, sin las
// que el navegador no da SharedArrayBuffer a la página (el programa lee del
// teclado con Atomics.wait), y comprime con gzip lo que el navegador acepte.
//
// Uso: node web/servidor.mjs CARPETA [--puerto N]   (0: uno libre cualquiera)
// Escribe la dirección en la salida estándar, en una línea.

import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

const TIPOS = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
};

const CABECERAS = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
  'Cross-Origin-Resource-Policy': 'same-origin',
  'X-Content-Type-Options': 'nosniff',
  'Cache-Control': 'no-cache',
};

// alEnviar(ruta, bytes), si se da, sabe cuántos bytes de cuerpo salen por
// cada respuesta (el banco de medidas lo usa).
export function servir(carpeta, puerto = 0, { alEnviar } = {}) {
  const base = resolve(carpeta);
  const comprimidos = new Map();

  const servidor = createServer(async (peticion, respuesta) => {
    const enviar = (codigo, texto) => {
      respuesta.writeHead(codigo, { ...CABECERAS, 'Content-Type': 'text/plain; charset=utf-8' });
      respuesta.end(peticion.method === 'HEAD' ? undefined : texto);
    };
    if (peticion.method !== 'GET' && peticion.method !== 'HEAD') return enviar(405, 'Método no admitido\n');
    let ruta;
    try {
      ruta = decodeURIComponent(new URL(peticion.url, 'http://127.0.0.1').pathname);
    } catch {
      return enviar(400, 'Dirección mal formada\n');
    }
    if (ruta.endsWith('/')) ruta += 'index.html';
    const fichero = resolve(join(base, ruta));
    const tipo = TIPOS[extname(fichero)];
    // Nada fuera de la carpeta, ni nada que no sea del sitio (`_headers`, por ejemplo).
    if (!fichero.startsWith(base + sep) || ruta.includes('\0') || !tipo) return enviar(404, 'No existe\n');
    let info;
    try {
      info = await stat(fichero);
    } catch {
      return enviar(404, 'No existe\n');
    }
    if (!info.isFile()) return enviar(404, 'No existe\n');
    let cuerpo = await readFile(fichero);
    const cabeceras = { ...CABECERAS, 'Content-Type': tipo, Vary: 'Accept-Encoding' };
    if (/\bgzip\b/.test(peticion.headers['accept-encoding'] ?? '')) {
      const clave = `${fichero}:${info.mtimeMs}:${info.size}`;
      if (!comprimidos.has(clave)) comprimidos.set(clave, gzipSync(cuerpo, { level: 9 }));
      cuerpo = comprimidos.get(clave);
      cabeceras['Content-Encoding'] = 'gzip';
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
