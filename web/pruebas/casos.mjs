// Las transcripciones de referencia que se teclean en la página de cada
// programa. Los programas y su orden son los de programas.txt, leídos con
// lista.mjs; aquí está solo lo propio de cada caso: la rutina del ejecutor
// (ninguna: el programa), lo que se teclea, los ficheros esperados de
// <programa>/pruebas/ y el estado. `aviso` cuenta los ficheros esperados que
// ya deben estar en pantalla, con el programa esperando, antes de teclear (o
// es el texto con el que acaba lo escrito hasta entonces): el aviso sale
// antes de leer. La entrada se escribe como se teclea (la «ñ» es la tecla, y
// la página la manda como 0xF1).
import { leerProgramas } from '../lista.mjs';

const CASOS = {
  raizdemo: {
    entrada: '16\n7\n',
    esperado: ['cabecera.salida', 'pregunta.salida', 'raiz_16.salida'],
    aviso: 2,
  },
  tiposdemo: { entrada: '7\n', esperado: ['ej02division.salida'], aviso: 1 },
  punterosdemo: {
    entrada: 'España y Portugal\n3\n',
    esperado: ['aviso.salida', 'eco_latin1.salida', 'direcciones_consola.salida'],
    aviso: 1,
  },
  controldemo: {
    rutina: 'ej0407',
    entrada: 'AXE\n',
    esperado: ['ej0407.salida', 'letras_AX.salida'],
    aviso: 1,
  },
  funcionesdemo: { entrada: '7\n', esperado: ['funcionesdemo.salida'], aviso: 1 },
  plantillasdemo: { entrada: '7\n', esperado: ['plantillasdemo.salida'], aviso: 1 },
  clasesdemo: {
    entrada: '7\n',
    esperado: ['cabecera.salida', 'ej07usoDeClases.salida', 'ej07objetoSinLiberar.salida'],
    aviso: 3,
  },
  operadoresdemo: { entrada: '7\n', esperado: ['operadoresdemo.salida'], aviso: 1 },
  memoriademo: {
    entrada: '7\n',
    esperado: [
      'cabecera.salida',
      'versionA.salida',
      'casosEmpleado.salida',
      'versionB.salida',
      'casosEmpleado1.salida',
      'versionC.salida',
      'casosEmpleado2.salida',
    ],
    aviso: 7,
  },
  herenciademo: { entrada: '7\n', esperado: ['casos.salida', 'casosHerencia.salida'], aviso: 2 },
  excepcionesdemo: {
    rutina: 'caso1',
    entrada: '10\n3\n5\n0\n8\n2\n',
    esperado: ['caso1_inicio.salida', 'resultado_3.salida', 'par_cero.salida', 'caso1_fin.salida'],
    aviso: 'X: ',
  },
  // Los ficheros viven en la página: accesoDirecto encuentra el bloque que
  // escribió grabarArchivoBinarioBloque y lo cambia; el cambio sigue ahí en
  // la ejecución siguiente, también tras volver a cargar la página, y
  // después de borrarlos no hay fichero que abrir.
  archivosdemo: [
    { accion: 'borrar' },
    {
      rutina: 'grabarArchivoBinarioBloque',
      esperado: ['nombre_grabarArchivoBinarioBloque.salida', 'write.salida'],
      ficheros: { TestBinBloque: 'ficheros/escrito/TestBinBloque' },
    },
    {
      entrada: '30\n7\n',
      esperado: ['nombre_accesoDirecto.salida', 'pregunta.salida', 'encuentra_E.salida'],
      aviso: 2,
      ficheros: { TestBinBloque: 'ficheros/cambiado/TestBinBloque' },
    },
    { accion: 'recargar' },
    {
      entrada: '30\n7\n',
      esperado: ['nombre_accesoDirecto.salida', 'pregunta.salida', 'encuentra_9.salida'],
      aviso: 2,
    },
    { accion: 'borrar' },
    {
      entrada: '30\n7\n',
      esperado: ['nombre_accesoDirecto.salida', 'sin_TestBinBloque.salida'],
      aviso: 2,
      ficheros: {},
    },
  ],
  contenedoresdemo: {
    rutina: 'ej15iteradoresFlujo',
    entrada: '4 8 15 x\n',
    esperado: ['flujo_indicaciones.salida', 'flujo_4_8_15.salida'],
    aviso: 1,
  },
};

// Los casos de un programa de programas.txt, en una lista.
export function casosDe(programa) {
  if (!leerProgramas().some((c) => c.programa === programa)) {
    throw new Error(`${programa} no está en programas.txt`);
  }
  if (!Object.hasOwn(CASOS, programa)) throw new Error(`${programa} no tiene casos en casos.mjs`);
  return [].concat(CASOS[programa]);
}

// Los programas que tienen casos, para comprobar que son los de la lista.
export const PROGRAMAS_CON_CASOS = Object.keys(CASOS);
