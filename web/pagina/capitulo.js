// Mandos de una página de capítulo: qué se ejecuta (el programa o una rutina
// de su ejecutor), ejecutar y parar, y los ficheros que dejó el programa.
import { Consola, enLatin1 } from './consola.js';
import { Ficheros } from './ficheros.js';
import { FigurasDeLaEjecucion } from './figuras_pagina.js';

const datos = JSON.parse(document.getElementById('datos').textContent);
const eleccion = document.getElementById('eleccion');
const descripcion = document.getElementById('descripcion');
const suCodigo = document.getElementById('su-codigo');
// El código está al lado del terminal solo en una pantalla ancha: en una
// estrecha, ir a él dejaría atrás el terminal, y basta el enlace.
const codigoAlLado = matchMedia('(min-width: 60rem)');
const botonEjecutar = document.getElementById('ejecutar');
const botonParar = document.getElementById('parar');
const estado = document.getElementById('estado');

function describir() {
  const rutina = datos.rutinas.find((r) => r.nombre === eleccion.value);
  descripcion.textContent = rutina
    ? `${datos.programa}-ejercicios ${rutina.nombre}: ${rutina.descripcion}`
    : `${datos.programa}: el programa entero, con su pausa final.`;
  suCodigo.replaceChildren();
  const fichero = rutina && datos.dondeEsta[rutina.nombre];
  if (fichero) {
    const enlace = document.createElement('a');
    enlace.href = `#rutina-${rutina.nombre}`;
    enlace.textContent = `Su función, en ${fichero}`;
    enlace.addEventListener('click', () => abrirFichero(fichero));
    suCodigo.append(enlace);
  }
}

function abrirFichero(fichero) {
  document.getElementById(`fichero-${fichero}`).open = true;
}

// Al elegir una rutina, su función a la vista, con su fichero abierto.
function mostrarSuCodigo() {
  const fichero = datos.dondeEsta[eleccion.value];
  if (!fichero) return;
  abrirFichero(fichero);
  if (codigoAlLado.matches) document.getElementById(`rutina-${eleccion.value}`).scrollIntoView({ block: 'start' });
}

function mostrar() {
  botonParar.disabled = !consola.ejecutando;
  if (consola.ejecutando) {
    estado.textContent = 'En marcha.';
  } else if (consola.estado !== null) {
    estado.textContent = `Terminó con estado ${consola.estado}.`;
  } else {
    estado.textContent = 'Detenido.';
  }
  ficheros.mostrar();
  figuras.alCambiar(consola);
}

const figuras = new FigurasDeLaEjecucion(document.getElementById('figuras'));

const consola = new Consola(document.getElementById('terminal'), {
  capitulo: datos.programa,
  alCambiar: mostrar,
  lectura: document.getElementById('lectura'),
  alEscribir: (texto, deLaSalida) => figuras.escrito(texto, deLaSalida),
});
const ficheros = new Ficheros(consola, {
  lista: document.getElementById('ficheros'),
  subir: document.getElementById('subir'),
  borrarTodos: document.getElementById('borrar'),
  aviso: document.getElementById('aviso-ficheros'),
});

function ejecutar({ enfocar = false } = {}) {
  const rutina = eleccion.value;
  if (rutina) consola.ejecutar(`${datos.programa}-ejercicios`, [rutina], { enfocar });
  else consola.ejecutar(datos.programa, [], { enfocar });
}

// Los botones de las órdenes del capítulo: el programa, o la rutina, con la
// entrada del printf, como en una tubería (en UTF-8, salvo tras
// build/bin/latin1, que la pasa a Latin-1).
for (const boton of document.querySelectorAll('.ejecutar-orden')) {
  boton.addEventListener('click', () => {
    const orden = JSON.parse(boton.dataset.orden);
    eleccion.value = orden.argumentos[0] ?? '';
    describir();
    const entrada = orden.latin1 ? enLatin1(orden.entrada) : new TextEncoder().encode(orden.entrada);
    consola.ejecutar(orden.programa, orden.argumentos, { entrada });
    if (!codigoAlLado.matches) document.getElementById('consola').scrollIntoView();
  });
}

eleccion.addEventListener('change', () => {
  describir();
  mostrarSuCodigo();
});
botonEjecutar.addEventListener('click', () => ejecutar({ enfocar: true }));
botonParar.addEventListener('click', () => consola.parar());
describir();
mostrar();

// Sin aislamiento entre orígenes no hay SharedArrayBuffer: el servidor no
// mandó las cabeceras COOP y COEP.
if (!self.crossOriginIsolated) {
  estado.textContent =
    'Este servidor no manda las cabeceras Cross-Origin-Opener-Policy y Cross-Origin-Embedder-Policy, y sin ellas el programa no puede leer del teclado. En la carpeta del cuaderno, ejecuta «make web», que las manda, y abre la dirección que escribe.';
  botonEjecutar.disabled = true;
} else {
  ejecutar();
}
window.cuaderno = consola;

// Que el trabajador de servicio guarde los programas de este capítulo, para
// usarlo sin red la próxima vez.
navigator.serviceWorker?.ready.then((registro) => registro.active?.postMessage({ capitulo: datos.programa }));
