// El trabajador de servicio del sitio: guarda una copia, para que un
// capítulo abierto una vez funcione también sin red. Al instalarse guarda lo
// común (las páginas, los estilos y los guiones); los programas de un
// capítulo, cuando se abre su página (la página lo pide con un mensaje, y
// también al pedirla ya con este trabajador en marcha).
//
// Cada petición va primero a la red, y la copia solo sirve cuando la red
// falla: con red, el estudiante ve siempre el sitio de la última
// construcción (el servidor responde 304 si no cambió). Cada construcción
// tiene su versión, y una versión nueva borra las copias de las anteriores.
//
// construir.mjs cambia la línea de SITIO por la lista de ficheros del sitio.

'use strict';

const SITIO = { version: 'sin-construir', comunes: [], capitulos: {} };
const COPIA = `cuaderno-${SITIO.version}`;

function guardar(rutas) {
  return caches.open(COPIA).then((copia) => copia.addAll(rutas));
}

// Los programas del capítulo de una ruta como `raizdemo.html`, si lo es.
function programasDe(ruta) {
  const capitulo = /([a-z]+)\.html$/.exec(ruta)?.[1];
  return SITIO.capitulos[capitulo] ?? null;
}

self.addEventListener('install', (evento) => {
  evento.waitUntil(guardar(SITIO.comunes).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(
    caches
      .keys()
      .then((copias) => Promise.all(copias.filter((c) => c.startsWith('cuaderno-') && c !== COPIA).map((c) => caches.delete(c))))
      .then(() => self.clients.claim()),
  );
});

// La página de un capítulo pide que se guarden sus programas; la respuesta
// dice cuándo están guardados.
self.addEventListener('message', (evento) => {
  const programas = programasDe(String(evento.data?.capitulo ?? '') + '.html');
  if (!programas) return;
  evento.waitUntil(
    guardar(programas).then(
      () => evento.source?.postMessage({ guardado: evento.data.capitulo }),
      () => {},
    ),
  );
});

self.addEventListener('fetch', (evento) => {
  const { request } = evento;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  evento.respondWith(
    fetch(request)
      .then((respuesta) => {
        const programas = request.mode === 'navigate' && programasDe(new URL(request.url).pathname);
        if (programas) evento.waitUntil(guardar(programas).catch(() => {}));
        return respuesta;
      })
      .catch(() =>
        caches.match(request, { ignoreSearch: true, ignoreVary: true }).then((copia) => copia ?? Response.error()),
      ),
  );
});
