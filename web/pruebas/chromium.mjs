// El chromium del sistema, sin ventana, por playwright-core: nunca uno
// descargado. CHROMIUM elige el ejecutable (por omisión, chromium en el PATH).
import { execFileSync } from 'node:child_process';
// Antes que playwright-core: con un node viejo, el aviso es este.
import './version_de_node.mjs';
import { chromium } from 'playwright-core';

export function buscarChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const nombre of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [nombre], { encoding: 'utf8' }).trim();
    } catch {
      // Sigue con el siguiente nombre.
    }
  }
  throw new Error('No se encuentra chromium en el PATH (o dilo en CHROMIUM)');
}

// Las banderas que evitan que chromium intente conectarse fuera al arrancar.
export const BANDERAS = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export async function abrirNavegador() {
  return chromium.launch({
    executablePath: buscarChromium(),
    args: BANDERAS,
    // playwright quita el aislamiento de chromium salvo que se pida; como
    // root no arranca con él.
    chromiumSandbox: process.getuid?.() !== 0,
  });
}

