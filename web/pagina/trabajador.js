// Un programa del cuaderno, construido con emscripten, dentro de un Worker.
//
// La consola es la de un terminal: cada escritura en los descriptores 1 y 2
// sale tal cual hacia la página, en bytes (Latin-1, sin convertir), y
// el descriptor 1 sigue siendo un terminal, así que stdio lo vacía en cada
// salto de línea. Una lectura del descriptor 0 que no tiene nada pendiente
// pide una línea a la página y se bloquea con Atomics.wait sobre la memoria
// compartida hasta que llega: el programa no sabe que está en un navegador.
//
// Los ficheros del programa viven en la carpeta de trabajo de emscripten; la
// página los da al empezar y los recibe antes de cada lectura y al terminar,
// como quedarían en un disco.

'use strict';

// Control compartido con la página: [estado, longitud]. Estado 0: se espera
// una entrega; 1: hay datos. Longitud -1 es el fin de la entrada (Ctrl+D en
// una línea vacía).
const ESTADO = 0;
const LONGITUD = 1;

self.onmessage = (mensaje) => {
  const { programa, argumentos, control, datos, ficheros } = mensaje.data;
  const ctrl = new Int32Array(control);
  const zona = new Uint8Array(datos);
  let pendiente = new Uint8Array(0);
  let sistema = null;

  function leerFicheros() {
    const leidos = {};
    for (const nombre of sistema.readdir('.')) {
      if (nombre !== '.' && nombre !== '..' && sistema.isFile(sistema.stat(nombre).mode)) {
        leidos[nombre] = sistema.readFile(nombre);
      }
    }
    return leidos;
  }

  // Pide la siguiente entrega a la página y espera; null es el fin de la
  // entrada.
  function pedir() {
    postMessage({ tipo: 'ficheros', ficheros: leerFicheros() });
    Atomics.store(ctrl, ESTADO, 0);
    postMessage({ tipo: 'leer' });
    Atomics.wait(ctrl, ESTADO, 0);
    const n = Atomics.load(ctrl, LONGITUD);
    return n < 0 ? null : zona.slice(0, n);
  }

  let terminado = false;
  function terminar(estado) {
    if (terminado) return;
    terminado = true;
    let finales = {};
    try {
      finales = leerFicheros();
    } catch {
      // Sin sistema de ficheros (el programa no llegó a empezar): nada que guardar.
    }
    postMessage({ tipo: 'ficheros', ficheros: finales });
    postMessage({ tipo: 'fin', estado });
  }

  self.Module = {
    arguments: argumentos,
    thisProgram: programa,
    locateFile: (ruta) => `programas/${ruta}`,
    // Mensajes del propio emscripten (no del programa), por ejemplo al abortar.
    print: (texto) => postMessage({ tipo: 'aviso', texto }),
    printErr: (texto) => postMessage({ tipo: 'aviso', texto }),
    cuaderno(FS, TTY) {
      sistema = FS;
      for (const [nombre, contenido] of Object.entries(ficheros)) {
        FS.writeFile(nombre, contenido);
      }
      TTY.stream_ops.read = (stream, buffer, offset, length) => {
        if (length === 0) return 0;
        if (pendiente.length === 0) {
          const entrega = pedir();
          if (entrega === null) return 0;
          pendiente = entrega;
        }
        const n = Math.min(length, pendiente.length);
        buffer.set(pendiente.subarray(0, n), offset);
        pendiente = pendiente.subarray(n);
        return n;
      };
      TTY.stream_ops.write = (stream, buffer, offset, length) => {
        const bytes = new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length).slice();
        postMessage({ tipo: 'salida', fd: stream.fd, bytes });
        return length;
      };
      // Ya no hay línea a medias que vaciar: cada escritura salió entera.
      TTY.stream_ops.flush = () => {};
      TTY.stream_ops.close = () => {};
    },
    // exit(), el fin de main y una excepción que nadie recoge pasan por aquí.
    quit(estado, motivo) {
      terminar(estado);
      throw motivo;
    },
  };

  try {
    importScripts(`programas/${programa}.js`);
  } catch (e) {
    if (!terminado) {
      postMessage({ tipo: 'aviso', texto: String(e) });
      terminar(1);
    }
  }
};
