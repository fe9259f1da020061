// Las transcripciones que se teclean en la página de cada programa. Cada
// caso es una de las del catálogo de la construcción (catalogo.json),
// nombrada sin el programa delante, que da la rutina (ninguna: el
// programa), lo que se teclea, los ficheros esperados de <programa>/pruebas/
// y los que encuentra y deja. Aquí está solo lo propio de la página: qué
// casos, en qué orden, las acciones entre ellos y `aviso`, que cuenta los
// ficheros esperados que ya deben estar en pantalla, con el programa
// esperando, antes de teclear (o es el texto con el que acaba lo escrito
// hasta entonces): el aviso sale antes de leer. `{ escritora: true }` es el
// primer caso de la rutina que escribe el fichero que lee el programa
// entero. Los programas y su orden son los de programas.txt, leídos con
// lista.mjs.
import { basename, join, relative } from 'node:path';
import { programaDelCatalogo } from '../catalogo.mjs';
import { leerProgramas, raiz } from '../lista.mjs';

const CASOS = {
  raizdemo: { caso: 'programa_16_pausa_entera', aviso: 2 },
  tiposdemo: { caso: 'pausa_con_numero', aviso: 1 },
  // La «ñ» se teclea: la página la manda como 0xF1.
  punterosdemo: { caso: 'linea_latin1', aviso: 1 },
  controldemo: { caso: 'ej0407_AXE', aviso: 1 },
  funcionesdemo: { caso: 'pausa_con_numero', aviso: 1 },
  plantillasdemo: { caso: 'pausa_con_numero', aviso: 1 },
  clasesdemo: { caso: 'pausa_con_numero', aviso: 3 },
  operadoresdemo: { caso: 'pausa_con_numero', aviso: 1 },
  memoriademo: { caso: 'pausa_con_numero', aviso: 7 },
  herenciademo: { caso: 'pausa_con_numero', aviso: 2 },
  excepcionesdemo: { caso: 'caso1_dialogo', aviso: 'X: ' },
  // Los ficheros viven en la página: cada caso encuentra los que dejó el
  // anterior, también tras volver a cargar la página, y después de
  // borrarlos no hay fichero que abrir.
  archivosdemo: [
    { accion: 'borrar' },
    { escritora: true },
    { caso: 'programa_posicion_30', aviso: 2 },
    { accion: 'recargar' },
    { caso: 'programa_posicion_30_cambiado', aviso: 2 },
    { accion: 'borrar' },
    { caso: 'programa_sin_fichero', aviso: 2 },
  ],
  contenedoresdemo: { caso: 'flujo_tres_numeros', aviso: 1 },
};

// El nombre, sin el programa delante, del primer caso de referencia de la
// rutina que escribe el fichero que lee el programa entero.
function casoDeLaEscritora(datos) {
  const escritora = datos.principal.lee[0]?.escritora;
  const caso = datos.casos.find((c) => c.referencia && escritora && c.rutina === escritora);
  if (!caso) throw new Error(`${datos.nombre}: nada escribe lo que lee el programa entero`);
  return caso.nombre.slice(datos.nombre.length + 1);
}

// Un caso de la página con lo que dice de él el catálogo: rutina, entrada,
// esperado (rutas de <programa>/pruebas/), encuentra (los nombres de los
// ficheros que hay antes), el estado y, en un programa cuyas rutinas escriben ficheros,
// ficheros: cómo debe quedar cada uno (ninguno más).
function completar(programa, datos, { caso, aviso }) {
  const nombre = `${programa}.${caso}`;
  const transcripcion = datos.casos.find((c) => c.nombre === nombre);
  if (!transcripcion) throw new Error(`${nombre} no está en el catálogo`);
  const pruebas = join(raiz, programa, 'pruebas');
  const aqui = (ruta) => relative(pruebas, ruta);
  const completo = {
    caso,
    rutina: transcripcion.rutina ?? '',
    entrada: transcripcion.entrada,
    esperado: transcripcion.esperado.map(aqui),
    encuentra: transcripcion.ficheros.map((f) => basename(f)),
    estado: transcripcion.estado,
    aviso,
  };
  if (datos.rutinas.some((r) => r.escribe.length)) {
    completo.ficheros = Object.fromEntries(Object.entries(transcripcion.quedan).map(([f, ruta]) => [f, aqui(ruta)]));
  }
  return completo;
}

// Los casos de un programa de programas.txt, en una lista, con lo que dice
// de ellos el catálogo (leerCatalogo, de catalogo.mjs).
export function casosDe(programa, catalogo) {
  if (!leerProgramas().some((c) => c.programa === programa)) {
    throw new Error(`${programa} no está en programas.txt`);
  }
  if (!Object.hasOwn(CASOS, programa)) throw new Error(`${programa} no tiene casos en casos.mjs`);
  const datos = programaDelCatalogo(catalogo, programa);
  return [].concat(CASOS[programa]).map((c) => {
    if (c.accion) return c;
    return completar(programa, datos, c.escritora ? { ...c, caso: casoDeLaEscritora(datos) } : c);
  });
}

// La primera rutina del programa que escribe un fichero de texto, según sus
// casos de referencia: { rutina, fichero, esperado } (esperado, de
// <programa>/pruebas/), o null si ninguna lo escribe.
export function escrituraDeTexto(programa, catalogo) {
  const datos = programaDelCatalogo(catalogo, programa);
  const caso = datos.casos.find((c) => c.referencia && c.rutina && c.texto.length);
  if (!caso) return null;
  const [fichero] = caso.texto;
  return { rutina: caso.rutina, fichero, esperado: relative(join(raiz, programa, 'pruebas'), caso.quedan[fichero]) };
}

// Los programas que tienen casos, para comprobar que son los de la lista.
export const PROGRAMAS_CON_CASOS = Object.keys(CASOS);
