// Pruebas del cuaderno en un navegador de verdad: el chromium del sistema,
// sin ventana, manejado con playwright-core (que no descarga navegadores).
// Para cada programa pedido abre su página en el servidor local, espera el
// aviso, teclea la entrada de una transcripción del catálogo (casos.mjs) y
// comprueba el estado, los bytes de la salida y los ficheros que deja, con
// el comparador del cuaderno, y el terminal, que debe mostrar esos mismos
// bytes con lo tecleado. Deja una captura de cada página en la carpeta de
// capturas.
//
// Uso: node web/pruebas/navegador.mjs --sitio DIR --catalogo FICHERO --comparador RUTA --nativos DIR
//        [--capturas DIR] PROGRAMA...
// (--catalogo: el catalogo.json de la construcción nativa, con sus
// transcripciones; --nativos: la carpeta bin/ de esa construcción, con los
// ejecutores)
// (o `terminal`: Ctrl+D, parar y volver a ejecutar, el teclado, la caja del
// terminal y lo que oye un lector de pantalla; o `paginas`: cada página del
// sitio en un teléfono y en una pantalla ancha, con axe-core; o `sin-red`:
// un capítulo sin red tras una visita; o `figuras`: las figuras de
// clasesdemo, memoriademo y punterosdemo tras una ejecución)
// CHROMIUM elige el navegador (por omisión, chromium en el PATH).

import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { leerCatalogo } from '../catalogo.mjs';
import { leerProgramas, raiz } from '../lista.mjs';
import { servir } from '../servidor.mjs';
import { casosDe, escrituraDeTexto } from './casos.mjs';
import { abrirNavegador } from './chromium.mjs';
import { comoTerminal, compararFichero, compararSalida, diferenciaDePantalla, visible } from './transcripcion.mjs';

const { values: opciones, positionals: programas } = parseArgs({
  allowPositionals: true,
  options: {
    sitio: { type: 'string' },
    catalogo: { type: 'string' },
    capturas: { type: 'string' },
    comparador: { type: 'string' },
    nativos: { type: 'string' },
  },
});

// El informe del comparador (null si todo coincide) sobre unos bytes de la
// salida, o de un fichero, frente a los ficheros de <programa>/pruebas/.
const pruebasDe = (programa) => join(raiz, programa, 'pruebas');
const salidaFrente = (programa, esperados, bytes) =>
  compararSalida(opciones.comparador, pruebasDe(programa), esperados, bytes);
const ficheroFrente = (programa, nombre, referencia, bytes) =>
  compararFichero(opciones.comparador, pruebasDe(programa), nombre, referencia, bytes);

// Los bytes que lleva escritos el programa en la salida estándar. Pasan como
// una lista de números: cualquier tamaño, sin argumentos de función.
async function salidaDe(pagina) {
  return Buffer.from(await pagina.evaluate(() => Array.from(window.cuaderno.salida)));
}

// Unos bytes como los decodifica el terminal de la página, con el
// TextDecoder del propio navegador (el de node lee Windows-1252 como Latin-1).
function enTerminal(pagina, bytes) {
  return pagina.evaluate((b) => new TextDecoder('windows-1252').decode(Uint8Array.from(b)), Array.from(bytes));
}

let fallos = 0;
function bien(titulo) {
  console.log(`  bien: ${titulo}`);
}

// informe: null, o lo que dijo el comparador.
function comprobarBytes(titulo, informe) {
  if (informe === null) return bien(titulo);
  fallos++;
  console.log(`  MAL: ${titulo}:`);
  for (const linea of informe.split('\n')) console.log(`    ${linea}`);
}

function comprobarPantalla(titulo, esperada, pantalla) {
  const diferencia = diferenciaDePantalla(esperada, pantalla);
  if (!diferencia) return bien(titulo);
  fallos++;
  const { pos } = diferencia;
  console.log(`  MAL: ${titulo}: la pantalla difiere en la posición ${pos}`);
  console.log(`  tras: ${visible(pantalla.slice(Math.max(0, pos - 60), pos))}`);
  console.log(`  en pantalla desde ahí: ${visible(pantalla.slice(pos, pos + 120))}`);
  console.log(`  se esperaba: ${visible(diferencia.esperado)}`);
}

function igual(titulo, esperado, obtenido) {
  if (esperado === obtenido) return bien(titulo);
  fallos++;
  console.log(`  MAL: ${titulo}: se esperaba ${esperado} y llegó ${obtenido}`);
}

// Lo escrito antes de la primera lectura: los `aviso` primeros ficheros
// esperados o, si `aviso` es un texto, lo que acaba en él.
function comprobarAviso(programa, ficheros, aviso, bytes) {
  const titulo = 'lo escrito antes de leer';
  if (typeof aviso === 'string') {
    return igual(`${titulo} acaba en ${JSON.stringify(aviso)}`, true, bytes.toString('latin1').endsWith(aviso));
  }
  if (aviso === 0) return igual(`${titulo}: nada`, 0, bytes.length);
  const primeros = ficheros.slice(0, aviso);
  comprobarBytes(`${titulo}: ${primeros.join(' ')}`, salidaFrente(programa, primeros, bytes));
}

// Ejecuta en la página un caso: elige lo que se ejecuta, espera el aviso,
// teclea y compara.
async function ejecutarCaso(pagina, programa, caso) {
  if (caso.accion === 'borrar') {
    console.log('Borrar los ficheros:');
    await pagina.waitForFunction(() => !window.cuaderno.ejecutando || window.cuaderno.quieto);
    await pagina.click('#parar', { force: true }).catch(() => {});
    await pagina.click('#borrar');
    igual('no queda ningún fichero', '[]', await pagina.evaluate(() => JSON.stringify(Object.keys(window.cuaderno.ficheros))));
    return;
  }
  if (caso.accion === 'recargar') {
    console.log('Volver a cargar la página:');
    await pagina.reload();
    await pagina.waitForFunction(() => window.cuaderno !== undefined);
    return;
  }
  const { rutina = '', entrada = '', esperado: ficheros, aviso = 0, estado = 0 } = caso;
  const nombre = rutina ? `${programa}-ejercicios ${rutina}` : programa;
  console.log(`${nombre}, entrada ${JSON.stringify(entrada)}:`);
  await pagina.selectOption('#eleccion', rutina);
  await pagina.click('#ejecutar');
  let antes = Buffer.alloc(0);
  if (entrada) {
    await pagina.waitForFunction(() => window.cuaderno.quieto, null, { timeout: 20000 });
    antes = await salidaDe(pagina);
    comprobarAviso(programa, ficheros, aviso, antes);
    const pantalla = await pagina.evaluate(() => window.cuaderno.texto());
    const enEspera = comoTerminal(await enTerminal(pagina, antes));
    comprobarPantalla('el aviso está en pantalla y el programa espera', enEspera, pantalla);
    // La primera línea, tecla a tecla y con una corrección; el resto, pegado
    // de una vez, como quien teclea por adelantado: el eco queda junto y el
    // programa encuentra cada línea guardada cuando la pide.
    const corte = entrada.indexOf('\n');
    await pagina.locator('#terminal').click();
    await pagina.keyboard.type(`${entrada.slice(0, corte)}x`);
    await pagina.keyboard.press('Backspace');
    await pagina.evaluate((texto) => {
      const datos = new DataTransfer();
      datos.setData('text/plain', texto);
      document.querySelector('#terminal textarea').dispatchEvent(
        new ClipboardEvent('paste', { clipboardData: datos, bubbles: true, cancelable: true }),
      );
    }, entrada.slice(corte));
  }
  await pagina.waitForFunction(() => window.cuaderno.estado !== null && window.cuaderno.pendientes === 0, null, { timeout: 20000 });
  const salida = await salidaDe(pagina);
  comprobarBytes(`la salida estándar: ${ficheros.join(' ')}`, salidaFrente(programa, ficheros, salida));
  igual('el estado', estado, await pagina.evaluate(() => window.cuaderno.estado));
  // En pantalla: lo escrito hasta la primera lectura, el eco de todo lo
  // tecleado, lo demás y la nota del final.
  const resto = await enTerminal(pagina, salida.subarray(antes.length));
  const dialogo = (await enTerminal(pagina, antes)) + entrada + resto;
  const esperada = `${comoTerminal(dialogo)}\n[El programa terminó con estado ${estado}]`;
  comprobarPantalla('el diálogo en el terminal', esperada, await pagina.evaluate(() => window.cuaderno.texto()));
  if (caso.ficheros) {
    const guardados = await pagina.evaluate(() =>
      Object.fromEntries(Object.entries(window.cuaderno.ficheros).map(([n, b]) => [n, Array.from(b)])),
    );
    const nombres = (o) => JSON.stringify(Object.keys(o).sort());
    igual('los ficheros de la página', nombres(caso.ficheros), nombres(guardados));
    for (const [fichero, referencia] of Object.entries(caso.ficheros)) {
      if (!guardados[fichero]) continue;
      const bytes = Buffer.from(guardados[fichero]);
      comprobarBytes(`${fichero} queda como ${referencia}`, ficheroFrente(programa, fichero, referencia, bytes));
    }
  }
}

// Lo que el terminal hace además de teclear líneas, en la página de
// punterosdemo: Ctrl+D con la línea a medias la entrega sin salto de línea
// y, en una línea vacía, acaba la entrada; Parar detiene el programa, que
// vuelve a empezar con Ejecutar.
async function probarTerminal(pagina) {
  console.log('Ctrl+D:');
  await pagina.waitForFunction(() => window.cuaderno.quieto);
  await pagina.locator('#terminal').click();
  await pagina.keyboard.type('Hola, mundo');
  await pagina.keyboard.press('Control+D');
  await pagina.waitForFunction(() => window.cuaderno.quieto);
  await pagina.keyboard.press('Control+D');
  await pagina.waitForFunction(() => window.cuaderno.estado !== null);
  const ficheros = ['aviso.salida', 'eco_hola.salida', 'direcciones_consola.salida'];
  const salida = await salidaDe(pagina);
  comprobarBytes('la línea sin final y el fin de la entrada', salidaFrente('punterosdemo', ficheros, salida));
  igual('el estado', 0, await pagina.evaluate(() => window.cuaderno.estado));

  // Una escritura más grande que cualquier lista de argumentos de una
  // función: la página la guarda entera y llega entera a la prueba.
  console.log('Una escritura de un millón de bytes:');
  const grande = 1000000;
  await pagina.evaluate((n) => {
    const bytes = new Uint8Array(n).fill(0x61);
    for (let i = 99; i < n; i += 100) bytes[i] = 0x0a;
    window.cuaderno.recibir({ tipo: 'salida', fd: 1, bytes });
  }, grande);
  await pagina.waitForFunction(() => window.cuaderno.pendientes === 0, null, { timeout: 20000 });
  igual('toda está en la salida', salida.length + grande, (await salidaDe(pagina)).length);

  console.log('Parar y volver a ejecutar:');
  await pagina.click('#ejecutar');
  await pagina.waitForFunction(() => window.cuaderno.quieto);
  await pagina.click('#parar');
  igual('ya no está en marcha', false, await pagina.evaluate(() => window.cuaderno.ejecutando));
  await pagina.waitForFunction(() => window.cuaderno.pendientes === 0);
  const detenido = await pagina.evaluate(() => window.cuaderno.texto());
  igual('el terminal lo dice', true, detenido.endsWith('[Programa detenido]'));
  await pagina.click('#ejecutar');
  await pagina.waitForFunction(() => window.cuaderno.quieto);
  const antes = await salidaDe(pagina);
  comprobarBytes('vuelve a empezar', salidaFrente('punterosdemo', ficheros.slice(0, 1), antes));
  const pantalla = await pagina.evaluate(() => window.cuaderno.texto());
  comprobarPantalla('y el terminal muestra solo lo nuevo', comoTerminal(await enTerminal(pagina, antes)), pantalla);
  await pagina.click('#parar');
}

// La caja del terminal y el rectángulo de la columna del terminal, en
// píxeles: no deben moverse cuando un programa empieza o termina.
const cajas = (pagina) =>
  pagina.evaluate(() =>
    ['#terminal', '.consola', 'article'].map((s) => JSON.stringify(document.querySelector(s).getBoundingClientRect())).join(' '),
  );

// El teclado, la caja y el lector de pantalla, en la página de raizdemo, a
// la anchura de un teléfono: la página no toma el foco al cargar; `Tab` y
// `Mayús+Tab` salen del terminal; lo tecleado con un teclado virtual
// (insertText, sin teclas) llega; la caja no se mueve al empezar ni al
// terminar; la salida está en una región viva y el terminal tiene nombre.
async function probarTeclado(pagina) {
  console.log('El teclado y la caja del terminal:');
  await pagina.waitForFunction(() => window.cuaderno.quieto);
  igual('al cargar, el foco no está en el terminal', 'BODY', await pagina.evaluate(() => document.activeElement.tagName));
  const durante = await cajas(pagina);
  await pagina.click('#parar');
  igual('la caja es la misma con el programa parado', durante, await cajas(pagina));
  await pagina.focus('#ejecutar');
  await pagina.keyboard.press('Enter');
  await pagina.waitForFunction(() => window.cuaderno.quieto);
  igual('la caja es la misma con el programa en marcha', durante, await cajas(pagina));
  const enfocado = () => pagina.evaluate(() => document.activeElement.closest('#terminal') ? 'terminal' : document.activeElement.id);
  igual('Ejecutar lleva el teclado al terminal', 'terminal', await enfocado());
  await pagina.keyboard.press('Tab');
  igual('el tabulador sale del terminal', true, (await enfocado()) !== 'terminal');
  await pagina.keyboard.press('Shift+Tab');
  igual('el tabulador hacia atrás vuelve a él', 'terminal', await enfocado());
  await pagina.keyboard.press('Shift+Tab');
  igual('y otro más sale hacia atrás', 'parar', await enfocado());
  await pagina.keyboard.press('Tab');
  const nombre = await pagina.evaluate(() => document.activeElement.getAttribute('aria-label'));
  igual('el terminal tiene un nombre', true, Boolean(nombre && nombre.includes('Terminal')));
  await pagina.keyboard.insertText('16');
  await pagina.keyboard.press('Enter');
  await pagina.waitForFunction(() => window.cuaderno.quieto);
  const salida = await salidaDe(pagina);
  comprobarBytes('lo tecleado con insertText llega', salidaFrente('raizdemo', ['cabecera.salida', 'pregunta.salida', 'raiz_16.salida'], salida));
  const oido = await pagina.evaluate(() => document.querySelector('[role=log]').textContent);
  const escrito = await enTerminal(pagina, salida);
  igual('la región viva tiene lo escrito', escrito.replace(/\s+/g, ''), oido.replace(/\s+/g, ''));
  await pagina.keyboard.insertText('7');
  await pagina.keyboard.press('Enter');
  await pagina.waitForFunction(() => window.cuaderno.estado !== null && window.cuaderno.pendientes === 0);
  igual('la caja es la misma tras el final', durante, await cajas(pagina));
  const dentro = await pagina.evaluate(() => {
    const caja = document.querySelector('#terminal').getBoundingClientRect();
    const dibujo = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
    return dibujo.left >= caja.left && dibujo.right <= caja.right && dibujo.bottom <= caja.bottom;
  });
  igual('el terminal se dibuja dentro de su caja', true, dentro);
}

const require = createRequire(import.meta.url);
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const PANTALLAS = [
  { width: 390, height: 844 },
  { width: 1280, height: 900 },
];

// Cada página del sitio, en un teléfono y en una pantalla ancha: nada se sale
// de lado, el terminal cabe en su caja y en el teléfono está en la primera
// pantalla, y axe-core no encuentra ninguna infracción.
async function probarPaginas(navegador, direccion) {
  const paginas = ['index', 'glosario', ...leerProgramas().map((c) => c.programa)];
  for (const viewport of PANTALLAS) {
    const contexto = await navegador.newContext({ viewport });
    for (const nombre of paginas) {
      console.log(`${nombre}.html a ${viewport.width}×${viewport.height}:`);
      const pagina = await contexto.newPage();
      pagina.on('pageerror', (e) => {
        fallos++;
        console.log(`  MAL: error en la página: ${e.message}`);
      });
      // Ninguna petición falla (tampoco la del icono).
      pagina.on('response', (r) => {
        if (r.status() >= 400) {
          fallos++;
          console.log(`  MAL: ${r.url()} dio ${r.status()}`);
        }
      });
      await pagina.goto(`${direccion}${nombre}.html`);
      const capitulo = await pagina.$('#terminal');
      if (capitulo) {
        await pagina.waitForFunction(() => window.cuaderno && (window.cuaderno.quieto || window.cuaderno.estado !== null));
        await pagina.keyboard.press('Tab');
        igual('lo primero que enfoca el tabulador es «Ir al terminal»', 'Ir al terminal', await pagina.evaluate(() => document.activeElement.textContent));
        const medidas = await pagina.evaluate(() => {
          const caja = document.querySelector('#terminal').getBoundingClientRect();
          const dibujo = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
          return { dentro: dibujo.left >= caja.left && dibujo.right <= caja.right, arriba: caja.top };
        });
        igual('el terminal se dibuja dentro de su caja', true, medidas.dentro);
        if (viewport.width < 600) igual('el terminal está en la primera pantalla', true, medidas.arriba < viewport.height / 2);
      }
      igual(
        'nada se sale de lado',
        true,
        await pagina.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
      );
      // El código del capítulo, abierto: axe-core no mira lo que no se ve.
      await pagina.evaluate(() => document.querySelectorAll('details').forEach((d) => (d.open = true)));
      await pagina.addScriptTag({ content: AXE });
      const infracciones = await pagina.evaluate(async () =>
        (await window.axe.run()).violations.map((v) => `${v.id} (${v.nodes.length}): ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`),
      );
      igual('axe-core: ninguna infracción', '', infracciones.join('; '));
      await pagina.close();
    }
    await contexto.close();
    // Sin trabajador de servicio, que serviría su copia sin pasar por la
    // ruta que quita las cabeceras.
    const sinServicio = await navegador.newContext({ viewport, serviceWorkers: 'block' });
    await probarSinServidor(sinServicio, direccion);
    await sinServicio.close();
  }
}

// Sin red tras una visita: con su propio servidor, se abre la página de
// raizdemo y se espera a que el trabajador de servicio guarde sus
// programas; después el servidor se cierra, el navegador queda sin red, y la
// página vuelve a cargarse entera, con su programa y su ejecutor.
async function probarSinRed(navegador) {
  console.log('raizdemo.html sin red, tras una visita:');
  const { servidor, direccion } = await servir(opciones.sitio, 0);
  const contexto = await navegador.newContext({ viewport: { width: 1280, height: 900 } });
  const pagina = await contexto.newPage();
  pagina.on('pageerror', (e) => {
    fallos++;
    console.log(`  MAL: error en la página: ${e.message}`);
  });
  await pagina.goto(`${direccion}raizdemo.html`);
  const guardado = () =>
    pagina.evaluate(async () => Boolean((await caches.match('programas/raizdemo-ejercicios.wasm')) && (await caches.match('glosario.html'))));
  for (let i = 0; i < 200 && !(await guardado()); i++) await new Promise((seguir) => setTimeout(seguir, 100));
  igual('el trabajador de servicio guardó el capítulo', true, await guardado());
  servidor.closeAllConnections();
  await new Promise((hecho) => servidor.close(hecho));
  await contexto.setOffline(true);
  await pagina.goto(`${direccion}raizdemo.html`);
  await pagina.waitForFunction(() => window.cuaderno.quieto, null, { timeout: 20000 });
  await pagina.locator('#terminal').click();
  await pagina.keyboard.type('16\n7\n');
  await pagina.waitForFunction(() => window.cuaderno.estado !== null);
  comprobarBytes('el programa, sin red', salidaFrente('raizdemo', ['cabecera.salida', 'pregunta.salida', 'raiz_16.salida'], await salidaDe(pagina)));
  await pagina.selectOption('#eleccion', 'ej01raiz');
  await pagina.click('#ejecutar');
  await pagina.waitForFunction(() => window.cuaderno.quieto || window.cuaderno.estado !== null, null, { timeout: 20000 });
  igual('su ejecutor, sin red, espera su entrada', true, await pagina.evaluate(() => window.cuaderno.quieto));
  await pagina.goto(`${direccion}glosario.html`);
  igual('el glosario, sin red', true, (await pagina.title()).length > 0);
  await contexto.close();
}

// Sin las cabeceras COOP y COEP (un servidor cualquiera) y abierta como
// fichero, la página de un capítulo dice qué hacer, y la disposición es la
// de siempre.
async function probarSinServidor(contexto, direccion) {
  console.log('raizdemo.html sin las cabeceras del aislamiento:');
  const pagina = await contexto.newPage();
  await pagina.goto(`${direccion}raizdemo.html`);
  await pagina.waitForFunction(() => window.cuaderno);
  // El aviso ocupa su sitio bajo el terminal: la caja del terminal y el
  // ancho del capítulo no cambian.
  const disposicion = () =>
    pagina.evaluate(() => {
      const caja = document.querySelector('#terminal').getBoundingClientRect();
      const capitulo = document.querySelector('article').getBoundingClientRect();
      return JSON.stringify([caja, capitulo.left, capitulo.width]);
    });
  const normal = await disposicion();
  await pagina.route('**/*', async (ruta) => {
    const respuesta = await ruta.fetch();
    const cabeceras = { ...respuesta.headers() };
    delete cabeceras['cross-origin-opener-policy'];
    delete cabeceras['cross-origin-embedder-policy'];
    await ruta.fulfill({ response: respuesta, headers: cabeceras });
  });
  await pagina.reload();
  await pagina.waitForFunction(() => window.cuaderno);
  igual('sin aislamiento', false, await pagina.evaluate(() => self.crossOriginIsolated));
  igual('la línea de estado dice qué hacer', true, (await pagina.textContent('#estado')).includes('make web'));
  igual('Ejecutar está desactivado', true, await pagina.isDisabled('#ejecutar'));
  igual('la disposición es la de siempre', normal, await disposicion());
  igual('nada se sale de lado', true, await pagina.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
  await pagina.close();

  console.log('raizdemo.html abierta como fichero:');
  const fichero = await contexto.newPage();
  await fichero.goto(pathToFileURL(resolve(opciones.sitio, 'raizdemo.html')).href);
  await fichero.waitForLoadState('load');
  igual('la línea de estado dice qué hacer', true, (await fichero.textContent('#estado')).includes('make web'));
  await fichero.close();
}

// Cada descripción que muestra la página al elegir una rutina, frente a la
// lista que escribe el ejecutor nativo sin argumentos (Latin-1, en la salida
// de error): la lista rehecha con las de la página debe ser la suya, letra a
// letra y en el mismo orden.
async function probarDescripciones(pagina, programa) {
  console.log('Las descripciones de las rutinas:');
  const elegibles = await pagina.$eval('#eleccion', (s) => [...s.options].map((e) => e.value).filter(Boolean));
  const nativo = join(opciones.nativos, `${programa}-ejercicios`);
  if (!elegibles.length) {
    igual('sin rutinas, y sin ejecutor nativo', false, existsSync(nativo));
    return;
  }
  let lista = `Uso: ${programa}-ejercicios RUTINA\n\nRutinas:\n`;
  for (const rutina of elegibles) {
    await pagina.selectOption('#eleccion', rutina);
    const texto = await pagina.textContent('#descripcion');
    const prefijo = `${programa}-ejercicios ${rutina}: `;
    igual(`la descripción de ${rutina} empieza por su orden`, true, texto.startsWith(prefijo));
    lista += `  ${rutina}\n      ${texto.slice(prefijo.length)}\n`;
    // Su función, a la vista: la línea desde el ancla es su definición.
    const vista = await pagina.evaluate((r) => {
      const ancla = document.getElementById(`rutina-${r}`);
      if (!ancla) return 'sin ancla';
      const { top } = ancla.getBoundingClientRect();
      if (top < 0 || top > window.innerHeight - 40) return `fuera de la vista (${top})`;
      const rango = document.createRange();
      rango.setStartAfter(ancla);
      rango.setEndAfter(ancla.closest('pre'));
      return rango.toString().split('\n')[0];
    }, rutina);
    igual(`al elegir ${rutina}, su definición está a la vista`, true, new RegExp(`\\b${rutina}\\s*\\(`).test(vista));
  }
  const r = spawnSync(nativo, [], { encoding: 'latin1' });
  igual('el ejecutor nativo sin argumentos termina con 2', 2, r.status);
  igual('la lista de la página es la del ejecutor nativo', r.stderr, lista);
  await pagina.selectOption('#eleccion', '');
}

// Los ficheros de archivosdemo en la página: uno subido llega con sus bytes;
// se ve como bytes (no es texto) y el de texto que escribe una rutina, como
// texto; se descarga igual; se borra uno solo; y con el programa en marcha
// no se borra ni se sube nada, y la página dice por qué.
async function probarFicheros(pagina) {
  console.log('Ver, descargar, subir y borrar ficheros:');
  await pagina.click('#parar', { force: true }).catch(() => {});
  await pagina.click('#borrar');
  const subido = Buffer.from(Array.from({ length: 40 }, (_, i) => (i * 7) % 256));
  await pagina.setInputFiles('#subir', { name: 'subido.bin', mimeType: 'application/octet-stream', buffer: subido });
  await pagina.waitForFunction(() => 'subido.bin' in window.cuaderno.ficheros);
  const guardado = await pagina.evaluate(() => Array.from(window.cuaderno.ficheros['subido.bin']));
  igual('el fichero subido tiene sus bytes', subido.toString('hex'), Buffer.from(guardado).toString('hex'));
  // Un fichero de texto, del catálogo: la rutina que lo escribe.
  const { rutina, fichero, esperado } = escrituraDeTexto('archivosdemo', catalogo);
  await pagina.selectOption('#eleccion', rutina);
  await pagina.click('#ejecutar');
  await pagina.waitForFunction(() => window.cuaderno.estado !== null);
  const fila = (nombre) => pagina.locator(`#ficheros li[data-fichero="${nombre}"]`);
  await fila('subido.bin').getByRole('button', { name: 'Ver' }).click();
  const bytes = await fila('subido.bin').locator('pre').textContent();
  igual('un binario se ve como bytes', true, bytes.startsWith('00000000  00 07 0e 15 1c 23 2a 31'));
  await fila(fichero).getByRole('button', { name: 'Ver' }).click();
  const texto = await fila(fichero).locator('pre').textContent();
  const referencia = await pagina.evaluate((f) => new TextDecoder('windows-1252').decode(window.cuaderno.ficheros[f]), fichero);
  igual('un fichero de texto se ve como texto', referencia, texto);
  const [descarga] = await Promise.all([pagina.waitForEvent('download'), fila(fichero).getByRole('link', { name: 'Descargar' }).click()]);
  const descargado = readFileSync(await descarga.path());
  comprobarBytes('el fichero descargado es el que escribió', ficheroFrente('archivosdemo', fichero, esperado, descargado));
  await fila('subido.bin').getByRole('button', { name: 'Borrar' }).click();
  igual('borrar uno deja los demás', JSON.stringify([fichero]), await pagina.evaluate(() => JSON.stringify(Object.keys(window.cuaderno.ficheros))));
  await pagina.selectOption('#eleccion', '');
  await pagina.click('#ejecutar');
  await pagina.waitForFunction(() => window.cuaderno.quieto);
  const parado = await pagina.evaluate((f) => ({
    todos: document.querySelector('#borrar').disabled,
    subir: document.querySelector('#subir').disabled,
    uno: document.querySelector(`#ficheros li[data-fichero="${f}"] button:last-of-type`).disabled,
    porque: document.querySelector('.ficheros').textContent.includes('Con el programa en marcha son suyos'),
  }), fichero);
  igual('en marcha, nada se borra ni se sube, y la página dice por qué', '{"todos":true,"subir":true,"uno":true,"porque":true}', JSON.stringify(parado));
  await pagina.click('#parar');
  await pagina.click('#borrar');
}

// Las direcciones cambian en cada ejecución y son más cortas en WebAssembly:
// cada una pasa a ser un nombre por orden de aparición, en la página y en el
// terminal (los enteros de siete cifras o más y los 0x con cuatro cifras
// hexadecimales o más).
function sinDirecciones(texto) {
  const nombres = new Map();
  return texto.replace(/0x[0-9a-fA-F]{4,}|[0-9]{7,}/g, (d) => {
    if (!nombres.has(d)) nombres.set(d, `@${nombres.size + 1}`);
    return nombres.get(d);
  });
}

// Como muestra un texto el terminal: sin blancos al final de cada línea ni
// líneas vacías al final.
const comoPantalla = (texto) => texto.replace(/ +$/gm, '').replace(/\s+$/, '');

// Cada bloque sh del capítulo tiene su botón o dice que necesita el terminal
// del ordenador. Cada botón ejecuta su orden en el terminal de la página, en
// una carpeta vacía como la de herramientas/calidad/paginas, y lo que escribe en la
// salida estándar, como lo muestra el terminal, es el bloque text de debajo
// (la salida de error también sale en el terminal, pero el bloque no la
// lleva).
async function probarOrdenes(pagina) {
  const bloques = await pagina.$$eval('article>pre>code.language-sh', (c) =>
    c.map((e) => {
      const siguiente = e.closest('.con-orden') ?? e.parentElement.nextElementSibling;
      return siguiente?.matches?.('.con-orden, .nota-orden') ?? false;
    }),
  );
  if (!bloques.length) return;
  console.log('Las órdenes del capítulo:');
  igual('cada bloque sh tiene su botón o su nota', bloques.length, bloques.filter(Boolean).length);
  const botones = await pagina.$$('.ejecutar-orden');
  for (const boton of botones) {
    const { orden, esperado } = await boton.evaluate((b) => {
      const pre = b.previousElementSibling;
      let siguiente = b.parentElement.nextElementSibling;
      while (siguiente && !siguiente.matches('pre,.con-orden')) siguiente = siguiente.nextElementSibling;
      const texto = siguiente?.matches('pre') && siguiente.querySelector('code.language-text');
      return { orden: pre.textContent.trim(), esperado: texto ? texto.textContent : null };
    });
    if (esperado === null) continue;
    await pagina.evaluate(() => {
      window.cuaderno.parar(false);
      window.cuaderno.borrarFicheros();
    });
    await boton.click();
    await pagina.waitForFunction(() => window.cuaderno.estado !== null && window.cuaderno.pendientes === 0, null, { timeout: 20000 });
    const pantalla = await enTerminal(pagina, await salidaDe(pagina));
    comprobarPantalla(`«${orden}» muestra el bloque de debajo`, sinDirecciones(comoPantalla(esperado)), sinDirecciones(comoPantalla(pantalla)));
  }
  await pagina.evaluate(() => window.cuaderno.borrarFicheros());
}

// El código de la página: los mismos ficheros de C++ que el capítulo tiene en
// el repositorio (sus pruebas, no), con los mismos caracteres.
async function probarFuentes(pagina, programa) {
  console.log('El código del capítulo:');
  const enPagina = await pagina.$$eval('pre[data-fichero]', (p) => p.map((e) => [e.dataset.fichero, e.textContent]));
  const carpeta = join(raiz, programa);
  const enRepositorio = readdirSync(carpeta, { withFileTypes: true })
    .filter((e) => e.isFile() && /\.(cpp|h)$/.test(e.name))
    .map((e) => e.name)
    .sort();
  igual('los ficheros', enRepositorio.join(' '), enPagina.map(([n]) => n).join(' '));
  for (const [nombre, texto] of enPagina) {
    const ruta = join(carpeta, nombre);
    if (existsSync(ruta)) igual(`${nombre} es el del repositorio`, true, texto === readFileSync(ruta, 'utf8'));
  }
}

// Lo que marca cada parte de las figuras que se pulsa, en la página: la clase
// del elemento, sus datos, las líneas del terminal seleccionadas y lo que
// dice la página. Cada una se pulsa como con el ratón y se espera a que el
// terminal muestre la selección.
const marcasDeLasFiguras = (pagina) =>
  pagina.evaluate(async () => {
    const terminal = window.cuaderno.terminal;
    const marcas = [];
    for (const e of document.querySelectorAll('#figuras [role=button]')) {
      const clase = e.getAttribute('class');
      e.dispatchEvent(new MouseEvent('click', { bubbles: true }));
      await new Promise((hecho) => terminal.write('', hecho));
      marcas.push({
        clase,
        marcada: e.classList.contains('marcado'),
        datos: { ...e.dataset },
        nombre: [...e.querySelectorAll('text, title')].map((t) => t.textContent).join(' '),
        seleccion: terminal.getSelection().replace(/ +$/gm, '').split('\n'),
        dice: document.querySelector('.figuras-marcadas').textContent,
      });
    }
    return marcas;
  });

// Los números que lleva una línea, como direcciones: 0x… en hexadecimal y
// los enteros largos en decimal.
const numerosDe = (linea) =>
  [...linea.matchAll(/0x[0-9a-fA-F]+|\b\d{5,}\b/g)].map((m) => BigInt(m[0]));

// Qué debe haber en la primera y en la última línea marcadas por cada parte
// de una figura, por las trazas que la dibujan: una barra empieza donde se
// construye (o donde se ve por primera vez, o donde muere la copia que nació
// sin escribir nada) y, si muere, acaba en su destrucción; un escalón acaba
// en la línea que da su cuenta; un sitio tiene su dirección; una flecha, la
// de lo que apunta; una distancia, la línea que la escribe.
const NACE = /^(Se construye el objeto|Se copia el objeto|Se genera instancia con el constructor|Datos: empleado|Se destruye el objeto)/;
const MUERE = /^(Se destruye el objeto|- puntero this)/;
function comprobarMarca(marca, lineasDeLaSalida) {
  const { clase, datos, seleccion } = marca;
  const [primera, ultima] = [seleccion[0], seleccion.at(-1)];
  const desde = Number(datos.desde);
  const hasta = Number(datos.hasta);
  const fallo = [];
  // Las líneas de la salida están en las marcadas, en su orden: el eco de
  // lo tecleado solo puede ir entre ellas.
  const texto = seleccion.join('\n');
  let donde = 0;
  for (const linea of lineasDeLaSalida.slice(desde - 1, hasta)) {
    const trozo = linea.replace(/ +$/, '');
    const en = texto.indexOf(trozo.slice(0, 40), donde);
    if (en < 0) fallo.push(`no marca la línea ${JSON.stringify(trozo)}`);
    else donde = en;
  }
  if (!primera.startsWith(lineasDeLaSalida[desde - 1].replace(/ +$/, '').slice(0, 60))) {
    fallo.push(`la primera marcada no es la línea ${desde} de la salida`);
  }
  if (clase === 'objeto') {
    if (!NACE.test(primera)) fallo.push('la primera no es donde nace');
    if (!marca.nombre.includes('no se destruye nunca') && !MUERE.test(ultima)) fallo.push('la última no es donde muere');
  } else if (clase === 'paso') {
    // Su título dice el valor («línea 50: 2», con el signo menos tipográfico).
    const valor = marca.nombre.replace('\u2212', '-').split(': ').at(-1);
    const cuentas = seleccion.map((l) => /(?:hay|quedan) (-?\d+) ejemplares/.exec(l)?.[1]).filter(Boolean);
    if (cuentas.at(-1) !== valor) fallo.push(`la última cuenta marcada no es ${valor}`);
  } else if (clase === 'sitio' || clase === 'flecha') {
    const valor = BigInt(clase === 'sitio' ? datos.direccion : datos.a);
    if (!seleccion.some((l) => numerosDe(l).includes(valor))) fallo.push(`ninguna tiene ${datos.direccion ?? datos.a}`);
  } else if (clase === 'distancia') {
    if (!primera.includes(datos.bytes)) fallo.push(`no dice ${datos.bytes}`);
  }
  if (!marca.marcada) fallo.push('la figura no la señala');
  const cuantas = desde === hasta ? `la línea ${desde}` : `las líneas ${desde} a ${hasta}`;
  if (!marca.dice.includes(cuantas)) fallo.push(`la página no dice ${cuantas}`);
  return fallo.length ? `${marca.nombre}: ${fallo.join('; ')} (marcadas: ${visible(texto.slice(0, 300))})` : null;
}

// Las figuras de clasesdemo, memoriademo y punterosdemo tras ejecutar sus
// casos: se dibujan bajo el terminal, y cada parte que se pulsa marca en él sus
// líneas de la salida, en una pantalla ancha y, con las líneas partidas de
// otro modo, en un teléfono; nada se sale de lado y axe-core no encuentra
// ninguna infracción con la figura dibujada.
async function probarFiguras(navegador, direccion) {
  for (const programa of ['clasesdemo', 'memoriademo', 'punterosdemo']) {
    const contexto = await navegador.newContext({ viewport: PANTALLAS[1] });
    const pagina = await contexto.newPage();
    pagina.on('pageerror', (e) => {
      fallos++;
      console.log(`  MAL: error en la página: ${e.message}`);
    });
    await pagina.goto(`${direccion}${programa}.html`);
    // Dónde está el terminal, con la página arriba del todo.
    const cajaDelTerminal = () =>
      pagina.evaluate(() => {
        window.scrollTo(0, 0);
        document.querySelector('.consola').scrollTo(0, 0);
        return JSON.stringify(document.querySelector('#terminal').getBoundingClientRect());
      });
    for (const caso of casosDe(programa, catalogo)) {
      const caja = await cajaDelTerminal();
      await ejecutarCaso(pagina, programa, caso);
      await pagina.waitForSelector('#figuras figure svg', { timeout: 20000 });
      const lineas = (await enTerminal(pagina, await salidaDe(pagina))).split('\n');
      const tipos = await pagina.$$eval('#figuras figure', (f) => f.map((e) => e.dataset.tipo).join(' '));
      console.log(`Las figuras de ${programa} (${tipos}):`);
      for (const viewport of [PANTALLAS[1], PANTALLAS[0]]) {
        await pagina.setViewportSize(viewport);
        await pagina.waitForFunction(() => window.cuaderno.pendientes === 0);
        const marcas = await marcasDeLasFiguras(pagina);
        const malas = marcas.map((m) => comprobarMarca(m, lineas)).filter(Boolean);
        const cuantas = {};
        for (const m of marcas) cuantas[m.clase] = (cuantas[m.clase] ?? 0) + 1;
        const partes = Object.entries(cuantas).map(([c, n]) => `${c} ${n}`).join(', ');
        igual(`a ${viewport.width} px, cada parte que se pulsa (${partes}) marca sus líneas`, '', malas.join('\n    '));
        const medidas = await pagina.evaluate(() => {
          const figura = document.querySelector('#figuras figure svg').getBoundingClientRect();
          const consola = document.querySelector('.consola').getBoundingClientRect();
          return { lado: document.documentElement.scrollWidth <= window.innerWidth, dentro: figura.left >= consola.left - 1 };
        });
        igual(`a ${viewport.width} px, nada se sale de lado y la figura está bajo el terminal`, '{"lado":true,"dentro":true}', JSON.stringify(medidas));
        await pagina.addScriptTag({ content: AXE });
        const infracciones = await pagina.evaluate(async () =>
          (await window.axe.run()).violations.map((v) => `${v.id} (${v.nodes.length}): ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`),
        );
        igual(`a ${viewport.width} px, axe-core: ninguna infracción con la figura`, '', infracciones.join('; '));
        if (opciones.capturas) {
          mkdirSync(opciones.capturas, { recursive: true });
          const captura = join(opciones.capturas, `figuras-${programa}-${viewport.width}.png`);
          await pagina.locator('#figuras figure').first().scrollIntoViewIfNeeded();
          await pagina.screenshot({ path: captura });
          console.log(`  captura: ${captura}`);
        }
      }
      await pagina.setViewportSize(PANTALLAS[1]);
      // Para un lector de pantalla, cada figura es un grupo con su título
      // por nombre y su resumen por descripción.
      const nombres = await pagina.$$eval('#figuras figure svg', (s) =>
        s.map((svg) => {
          const texto = (atributo) => document.getElementById(svg.getAttribute(atributo))?.textContent ?? '';
          return `${svg.getAttribute('role')}: ${texto('aria-labelledby')}, ${texto('aria-describedby').length > 20}`;
        }),
      );
      const titulos = { vida: 'Vida de los objetos', memoria: 'Dónde vive cada cosa' };
      const esperados = tipos.split(' ').map((t) => `group: ${titulos[t]}, true`);
      igual('cada figura se nombra por su título y se describe', esperados.join('; '), nombres.join('; '));
      // Con el teclado, Intro y la tecla de espacio marcan la parte enfocada.
      for (const [tecla, n, nombre] of [['Enter', 0, 'Intro'], ['Space', 1, 'La tecla de espacio']]) {
        await pagina.evaluate(() => {
          document.querySelector('.figuras-marcadas').textContent = '';
          window.cuaderno.terminal.clearSelection();
        });
        await pagina.locator('#figuras [role=button]').nth(n).focus();
        await pagina.keyboard.press(tecla);
        await pagina.waitForFunction(() => document.querySelector('.figuras-marcadas').textContent !== '');
        const marcado = await pagina.evaluate(() => window.cuaderno.terminal.getSelection().trim().length > 0);
        igual(`${nombre} en una parte de la figura marca sus líneas`, true, marcado);
      }
      igual('la caja del terminal es la de antes de la figura', caja, await cajaDelTerminal());
    }
    await contexto.close();
  }
}

async function probar(navegador, direccion, programa) {
  if (programa === 'paginas') return probarPaginas(navegador, direccion);
  if (programa === 'sin-red') return probarSinRed(navegador);
  if (programa === 'figuras') return probarFiguras(navegador, direccion);
  const contexto = await navegador.newContext({ viewport: { width: 1400, height: 900 } });
  const pagina = await contexto.newPage();
  pagina.on('pageerror', (e) => {
    fallos++;
    console.log(`  MAL: error en la página: ${e.message}`);
  });
  if (programa === 'terminal') {
    await pagina.goto(`${direccion}punterosdemo.html`);
    await probarTerminal(pagina);
    await pagina.setViewportSize({ width: 390, height: 844 });
    await pagina.goto(`${direccion}raizdemo.html`);
    await probarTeclado(pagina);
  } else {
    await pagina.goto(`${direccion}${programa}.html`);
    await probarFuentes(pagina, programa);
    await probarDescripciones(pagina, programa);
    await probarOrdenes(pagina);
    for (const caso of casosDe(programa, catalogo)) await ejecutarCaso(pagina, programa, caso);
    if (programa === 'archivosdemo') await probarFicheros(pagina);
  }
  if (opciones.capturas) {
    mkdirSync(opciones.capturas, { recursive: true });
    const captura = join(opciones.capturas, `${programa}.png`);
    await pagina.screenshot({ path: captura });
    console.log(`  captura: ${captura}`);
  }
  await contexto.close();
}

if (!opciones.sitio || !opciones.catalogo || !opciones.comparador || !opciones.nativos || !programas.length) {
  console.error(
    'Uso: node web/pruebas/navegador.mjs --sitio DIR --catalogo FICHERO --comparador RUTA --nativos DIR [--capturas DIR] PROGRAMA...',
  );
  process.exit(2);
}
const catalogo = leerCatalogo(opciones.catalogo);
const { servidor, direccion } = await servir(opciones.sitio, 0);
const navegador = await abrirNavegador();
try {
  for (const programa of programas) {
    await probar(navegador, direccion, programa);
  }
} finally {
  await navegador.close();
  servidor.close();
}
if (fallos) {
  console.log(`${fallos} comprobaciones fallidas`);
  process.exit(1);
}
