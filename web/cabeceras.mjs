// Las cabeceras de toda respuesta del sitio, escritas una sola vez: el
// servidor local las manda, y construir.mjs las deja en `_headers` para un
// alojamiento estático. Sin COOP y COEP el navegador no da SharedArrayBuffer
// a la página, y el programa lee del teclado con Atomics.wait.
export const CABECERAS_DEL_SITIO = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
  'Cross-Origin-Resource-Policy': 'same-origin',
  'X-Content-Type-Options': 'nosniff',
};

// El fichero `_headers`: las mismas cabeceras para todas las rutas.
export function ficheroHeaders() {
  const lineas = Object.entries(CABECERAS_DEL_SITIO).map(([nombre, valor]) => `  ${nombre}: ${valor}`);
  return `/*\n${lineas.join('\n')}\n`;
}
