// Pruebas del cuaderno en un navegador de verdad: el chromium del sistema,
// sin cabeza, manejado con playwright-core (que no descarga navegadores).
// Para cada programa pedido abre su página en el servidor local, espera el
// aviso, teclea la entrada de una transcripción de referencia y compara el
// terminal y los bytes de la salida con lo esperado, y el estado. Deja una
// captura de cada página en la carpeta de capturas.
//
// Uso: node web/pruebas/navegador.mjs --sitio DIR --capturas DIR PROGRAMA...
// (o `terminal`: Ctrl+D, parar y volver a ejecutar)
// CHROMIUM elige el navegador (por omisión, chromium en el PATH).

import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { raiz } from '../lista.mjs';
import { servir } from '../servidor.mjs';
import { CASOS } from './casos.mjs';
import { abrirNavegador } from './chromium.mjs';
import { comoTerminal, comparar, decodificar, visible } from './transcripcion.mjs';

const { values: opciones, positionals: programas } = parseArgs({
  allowPositionals: true,
  options: { sitio: { type: 'string' }, capturas: { type: 'string' } },
});

function fuentes(programa, ficheros) {
  return ficheros.map((f) => readFileSync(join(raiz, programa, 'pruebas', f), 'latin1'));
}

function esperado(textos) {
  return textos.map((t, i) => decodificar(t, i)).flat();
}

// Lo esperado partido donde el programa lee por primera vez: tras `aviso`
// ficheros enteros, o, si es un texto, justo tras su primera aparición.
function partir(textos, aviso) {
  if (typeof aviso === 'number') return [textos.slice(0, aviso), textos.slice(aviso)];
  for (const [i, t] of textos.entries()) {
    const donde = t.indexOf(aviso);
    if (donde >= 0) {
      const corte = donde + aviso.length;
      return [[...textos.slice(0, i), t.slice(0, corte)], [t.slice(corte), ...textos.slice(i + 1)]];
    }
  }
  throw new Error(`el aviso ${JSON.stringify(aviso)} no está en lo esperado`);
}

let fallos = 0;
function comprobar(titulo, diferencia, obtenido) {
  if (!diferencia) {
    console.log(`  bien: ${titulo}`);
    return;
  }
  fallos++;
  console.log(`  MAL: ${titulo}: ${diferencia.motivo} en la posición ${diferencia.pos}`);
  console.log(`  tras: ${visible(obtenido.slice(Math.max(0, diferencia.pos - 60), diferencia.pos))}`);
  console.log(`  obtenido desde ahí: ${visible(obtenido.slice(diferencia.pos, diferencia.pos + 120))}`);
}

function igual(titulo, esperado, obtenido) {
  comprobar(titulo, esperado === obtenido ? null : { pos: 0, motivo: `se esperaba ${esperado} y llegó ${obtenido}` }, '');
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
  const textos = fuentes(programa, ficheros);
  const piezas = esperado(textos);
  const [primero, despues] = partir(textos, aviso);
  const antes = esperado(primero);
  if (entrada) {
    await pagina.waitForFunction(() => window.cuaderno.quieto, null, { timeout: 20000 });
    const pantalla = await pagina.evaluate(() => window.cuaderno.texto());
    comprobar('el aviso está en pantalla y el programa espera', comparar(comoTerminal(antes), pantalla), pantalla);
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
  const salida = await pagina.evaluate(() => String.fromCharCode(...window.cuaderno.salida));
  comprobar('los bytes de la salida estándar', comparar(piezas, salida), salida);
  const eco = [{ marcador: false, texto: entrada, ambito: -1 }];
  const nota = [{ marcador: false, texto: `\n[El programa terminó con estado ${estado}]`, ambito: -1 }];
  const pantalla = await pagina.evaluate(() => window.cuaderno.texto());
  const enPantalla = comoTerminal([...antes, ...eco, ...esperado(despues)]);
  comprobar('el diálogo en el terminal', comparar([...enPantalla, ...nota], pantalla), pantalla);
  igual('el estado', estado, await pagina.evaluate(() => window.cuaderno.estado));
  if (caso.ficheros) {
    const guardados = await pagina.evaluate(() =>
      Object.fromEntries(Object.entries(window.cuaderno.ficheros).map(([n, b]) => [n, String.fromCharCode(...b)])),
    );
    const nombres = (o) => JSON.stringify(Object.keys(o).sort());
    igual('los ficheros de la página', nombres(caso.ficheros), nombres(guardados));
    for (const [nombre, referencia] of Object.entries(caso.ficheros)) {
      const bytes = readFileSync(join(raiz, programa, 'pruebas', referencia), 'latin1');
      const piezas = [{ marcador: false, texto: bytes, ambito: 0 }];
      comprobar(`${nombre} queda como ${referencia}`, comparar(piezas, guardados[nombre] ?? ''), guardados[nombre] ?? '');
    }
  }
}

// Lo que el terminal hace además de teclear líneas, en la página de
// punterosdemo: Ctrl+D con la línea a medias la entrega sin fin de línea y,
// en una línea vacía, acaba la entrada; Parar detiene el programa, que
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
  const textos = fuentes('punterosdemo', ['aviso.salida', 'eco_hola.salida', 'direcciones_consola.salida']);
  const salida = await pagina.evaluate(() => String.fromCharCode(...window.cuaderno.salida));
  comprobar('la línea sin final y el fin de la entrada', comparar(esperado(textos), salida), salida);
  igual('el estado', 0, await pagina.evaluate(() => window.cuaderno.estado));

  console.log('Parar y volver a ejecutar:');
  await pagina.click('#ejecutar');
  await pagina.waitForFunction(() => window.cuaderno.quieto);
  await pagina.click('#parar');
  igual('ya no corre', false, await pagina.evaluate(() => window.cuaderno.ejecutando));
  await pagina.waitForFunction(() => window.cuaderno.pendientes === 0);
  const detenido = await pagina.evaluate(() => window.cuaderno.texto());
  igual('el terminal lo dice', true, detenido.endsWith('[Programa detenido]'));
  await pagina.click('#ejecutar');
  await pagina.waitForFunction(() => window.cuaderno.quieto);
  const pantalla = await pagina.evaluate(() => window.cuaderno.texto());
  comprobar('vuelve a empezar', comparar(comoTerminal(esperado(textos.slice(0, 1))), pantalla), pantalla);
}

async function probar(navegador, direccion, programa) {
  const contexto = await navegador.newContext({ viewport: { width: 1400, height: 900 } });
  const pagina = await contexto.newPage();
  pagina.on('pageerror', (e) => {
    fallos++;
    console.log(`  MAL: error en la página: ${e.message}`);
  });
  if (programa === 'terminal') {
    await pagina.goto(`${direccion}punterosdemo.html`);
    await probarTerminal(pagina);
  } else {
    await pagina.goto(`${direccion}${programa}.html`);
    for (const caso of [].concat(CASOS[programa])) await ejecutarCaso(pagina, programa, caso);
  }
  if (opciones.capturas) {
    mkdirSync(opciones.capturas, { recursive: true });
    const captura = join(opciones.capturas, `${programa}.png`);
    await pagina.screenshot({ path: captura });
    console.log(`  captura: ${captura}`);
  }
  await contexto.close();
}

if (!opciones.sitio || !programas.length) {
  console.error('Uso: node web/pruebas/navegador.mjs --sitio DIR [--capturas DIR] PROGRAMA...');
  process.exit(2);
}
const { servidor, direccion } = await servir(opciones.sitio, 0);
const navegador = await abrirNavegador();
try {
  for (const programa of programas) {
    if (!CASOS[programa] && programa !== 'terminal') throw new Error(`sin caso para ${programa}`);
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
