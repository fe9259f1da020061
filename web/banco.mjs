// Banco de medidas del sitio (no es una prueba: solo informa). Para cada
// programa, con la caché vacía y el servidor local en loopback: los bytes
// que manda el servidor (con gzip, sin cabeceras) del programa (su .js y su
// .wasm), de su ejecutor si lo tiene (al ejecutar su primera rutina) y de la
// página entera, y el tiempo desde que se pide la página hasta
// el primer aviso (la primera lectura del teclado; si el programa no lee,
// hasta que termina).
// Escribe una tabla en Markdown; la mediana de VECES cargas (5 si no se dice).
//
// Uso: node web/banco.mjs --sitio build-web/sitio [--veces N]

import { parseArgs } from 'node:util';
import { leerProgramas } from './lista.mjs';
import { abrirNavegador } from './pruebas/chromium.mjs';
import { servir } from './servidor.mjs';

const { values: opciones } = parseArgs({
  options: { sitio: { type: 'string' }, veces: { type: 'string', default: '5' } },
});
if (!opciones.sitio) {
  console.error('Uso: node web/banco.mjs --sitio DIR [--veces N]');
  process.exit(2);
}

const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const kb = (n) => (n / 1024).toFixed(1);

let enviados = [];

// Los bytes del ejecutor que manda el servidor al ejecutar la primera rutina
// de la página (null si no tiene).
async function medirEjecutor(pagina, programa) {
  const rutina = await pagina.$eval('#eleccion', (e) => [...e.options].map((o) => o.value).find(Boolean) ?? null);
  if (rutina === null) return null;
  enviados = [];
  await pagina.selectOption('#eleccion', rutina);
  await pagina.click('#ejecutar');
  await pagina.waitForFunction(() => window.cuaderno.quieto || window.cuaderno.estado !== null);
  return enviados.filter(({ ruta }) => ruta.startsWith(`/programas/${programa}-ejercicios.`)).reduce((n, e) => n + e.bytes, 0);
}
const { servidor, direccion } = await servir(opciones.sitio, 0, {
  alEnviar: (ruta, bytes) => enviados.push({ ruta, bytes }),
});
const navegador = await abrirNavegador();
console.log(
  '| Programa | Programa (.js + .wasm), KB con gzip | Ejecutor (.js + .wasm), KB con gzip | Página entera, KB con gzip | Hasta el primer aviso, s |',
);
console.log('|---|---|---|---|---|');
try {
  for (const { programa } of leerProgramas()) {
    const tiempos = [];
    let delEjecutor = null;
    let delPrograma = 0;
    let total = 0;
    for (let i = 0; i < Number(opciones.veces); i++) {
      // Sin trabajador de servicio: lo que guarda para después no es de
      // esta carga.
      const contexto = await navegador.newContext({ serviceWorkers: 'block' });
      const pagina = await contexto.newPage();
      enviados = [];
      await pagina.goto(`${direccion}${programa}.html`);
      await pagina.waitForFunction(() => window.cuaderno && window.cuaderno.hastaElAviso !== null);
      tiempos.push(await pagina.evaluate(() => window.cuaderno.hastaElAviso));
      delPrograma = 0;
      total = 0;
      for (const { ruta, bytes } of enviados) {
        total += bytes;
        if (ruta.startsWith(`/programas/${programa}.`)) delPrograma += bytes;
      }
      if (i === 0) delEjecutor = await medirEjecutor(pagina, programa);
      await contexto.close();
    }
    const ejecutor = delEjecutor === null ? '—' : kb(delEjecutor);
    console.log(`| \`${programa}\` | ${kb(delPrograma)} | ${ejecutor} | ${kb(total)} | ${(mediana(tiempos) / 1000).toFixed(2)} |`);
  }
} finally {
  await navegador.close();
  servidor.close();
}
