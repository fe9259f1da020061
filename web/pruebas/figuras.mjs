// Las figuras de la vida de los objetos y de la memoria, ante las salidas
// del cuaderno: cada caso dice, escrito a mano desde las páginas y las
// fuentes del capítulo, lo que su figura debe mostrar.
//
// Las salidas salen de <programa>/pruebas/*.salida, con las direcciones
// {{nombre}} rellenadas con valores verosímiles, y de una ejecución real de
// los programas de BIN, si se da. Esos ficheros solo los lee el comparador
// (su opción --escribir-esperado), como en cualquier otra prueba:
//
//   node web/pruebas/figuras.mjs COMPARADOR [BIN]
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { dondeViveCadaCosa, figuras, lineasDe, svgMemoria, svgVida, vidaDeLosObjetos } from '../pagina/figuras.js';

const raiz = fileURLToPath(new URL('../../', import.meta.url));
const [comparador, bin] = process.argv.slice(2);
assert.ok(comparador, 'Uso: node web/pruebas/figuras.mjs COMPARADOR [BIN]');

// Lo que el programa escribe según un fichero esperado, como texto Latin-1:
// cada {{nombre}} con su valor ({{*}} toma el siguiente de la lista '*').
// El comparador rechaza un valor que falte o que no case con el fichero.
function leerSalida(ruta, valores) {
  const opciones = Object.entries(valores).flatMap(([nombre, v]) =>
    (Array.isArray(v) ? v : [v]).flatMap((valor) => ['--valor', `${nombre}=${valor}`]),
  );
  const r = spawnSync(comparador, ['--relativo-a', raiz, '--escribir-esperado', ruta, ...opciones]);
  assert.equal(r.error, undefined, `${comparador}: ${r.error}`);
  assert.equal(r.status, 0, `${ruta}: ${r.stderr}`);
  return new TextDecoder('latin1').decode(r.stdout);
}

function ejecutar(programa, argumentos, entrada) {
  const r = spawnSync(join(bin, programa), argumentos, { input: entrada ?? '', timeout: 20000 });
  assert.equal(r.error, undefined, `${programa}: ${r.error}`);
  return new TextDecoder('latin1').decode(r.stdout);
}

// Direcciones verosímiles: la pila arriba (0x7ff…), el programa y sus datos
// estáticos en 0x55…, y el montón, más arriba que ellos.
const A = {
  A_e1: '0x7ffd3c2a1520',
  A_e1_nombre: '0x7ffd3c2a1524',
  A_ptr: '0x55d0e41a2ec0',
  A_ptr_nombre: '0x55d0e41a2ec4',
  A_e3: '0x7ffd3c2a14a0',
  A_e3_nombre: '0x7ffd3c2a14a4',
  A_e3nuevo: '0x7ffd3c2a1470',
  A_e3nuevo_nombre: '0x7ffd3c2a1474',
  A_e4: '0x7ffd3c2a14f0',
  A_e4_nombre: '0x7ffd3c2a14f4',
  instancias_A: '0x55d0c2b913b4',
};
const B = {
  B_e1: '0x7ffc44dd8df0',
  B_e1_campo: '0x7ffc44dd8df8',
  B_e1_buffer: '0x56074b112ec0',
  B_ptr: '0x56074b112ee0',
  B_ptr_campo: '0x56074b112ee8',
  B_ptr_buffer: '0x56074b112f00',
  B_e3: '0x7ffc44dd8dc0',
  B_e3_campo: '0x7ffc44dd8dc8',
  B_e3_buffer: '0x56074b112f20',
  instancias_B: '0x560720cca3b8',
};
// El búfer nuevo de e4 tras la asignación ocupa el que liberó e3.
const C = {
  C_e1: '0x7fff3875a670',
  C_e1_campo: '0x7fff3875a678',
  C_e1_buffer: '0x55cd93388ec0',
  C_ptr: '0x55cd93388ee0',
  C_ptr_campo: '0x55cd93388ee8',
  C_ptr_buffer: '0x55cd93388f00',
  C_e3: '0x7fff3875a630',
  C_e3_campo: '0x7fff3875a638',
  C_e3_buffer: '0x55cd93388f20',
  C_e3nuevo: '0x7fff3875a620',
  C_e3nuevo_campo: '0x7fff3875a628',
  C_e3nuevo_buffer: '0x55cd93388f40',
  C_e4: '0x7fff3875a660',
  C_e4_campo: '0x7fff3875a668',
  '*': ['0x55cd93388f60', '0x55cd93388f20', '0x55cd93388f20'],
  instancias_C: '0x55cd5b02f3bc',
};

// ej03punteroEntero no tiene transcripción (su distancia puede ser
// negativa): su salida, escrita desde punteros.cpp, con pak 12 bytes por
// debajo de k.
const punteroEntero = (pak, k, distancia) =>
  `Valor de &pak ${pak}\nValor de &k ${k}\n\nValor de *pak 2\n\nValor de pak ${k}\n\nValor de k 2\n\n` +
  `Distancia entre k y pak ${distancia}\n\n`;

// La página de clasesdemo propone un constructor de copia que escribe su
// línea: salen tres copias, cada una justo antes del estado que sigue.
function clasesConCopia() {
  const lineas = lineasDe(leerSalida('clasesdemo/pruebas/ej07usoDeClases.salida', {}));
  const tras = { 37: 'Blasa Varoli', 79: 'Blas Ruedas', 91: 'Herminio Durnaga' };
  const resultado = [];
  lineas.forEach((l, i) => {
    resultado.push(l);
    if (tras[i + 1]) resultado.push(`Se copia el objeto Empleado de ${tras[i + 1]}`, '');
  });
  return resultado.join('\n') + '\n';
}

// El nombre de e4 en memoriademo.
const e4 = ['c4', 'Eva', 'Almiral'].join(' ');

// Lo que cuenta la versión C, con o sin el último bloque de e4.
const hechosDeC = { construcciones: 5, destrucciones: 5, barras: 5, sinLinea: 0, alFinal: [], cuentas: { Empleado2: 0 } };

const memoriaCompleta = [
  'memoriademo/pruebas/cabecera.salida',
  'memoriademo/pruebas/versionA.salida',
  'memoriademo/pruebas/casosEmpleado.salida',
  'memoriademo/pruebas/versionB.salida',
  'memoriademo/pruebas/casosEmpleado1.salida',
  'memoriademo/pruebas/versionC.salida',
  'memoriademo/pruebas/casosEmpleado2.salida',
];
const unir = (rutas, valores) => rutas.map((r) => leerSalida(r, valores)).join('');

// La vida de los objetos: cuántas barras, cuántas nacen sin escribir nada,
// cuáles llegan al final (los nombres) y la cuenta final de cada clase; y
// algunas barras con sus líneas exactas: [nombre, línea de nacimiento (null
// si no la hay), línea de muerte (null si no muere)].
const VIDA = [
  {
    caso: 'clasesdemo, ej07usoDeClases: 22 construcciones y 25 destrucciones',
    salida: () => leerSalida('clasesdemo/pruebas/ej07usoDeClases.salida', {}),
    real: ['clasesdemo-ejercicios', ['ej07usoDeClases']],
    construcciones: 22,
    destrucciones: 25,
    barras: 25,
    sinLinea: 3,
    alFinal: [],
    cuentas: {},
    // El temporal de Blas Tapio muere en la línea siguiente a la suya; el
    // último "No informado" de `emps` es el primero en morir.
    barrasExactas: [
      ['Blas Tapio', 17, 19],
      ['Blas Ruedas', 64, 121],
    ],
  },
  {
    caso: 'clasesdemo, el programa entero: XXXX no se destruye nunca',
    salida: () =>
      unir(['clasesdemo/pruebas/cabecera.salida', 'clasesdemo/pruebas/ej07usoDeClases.salida', 'clasesdemo/pruebas/ej07objetoSinLiberar.salida'], {}),
    real: ['clasesdemo', [], '7\n'],
    construcciones: 23,
    destrucciones: 25,
    barras: 26,
    sinLinea: 3,
    alFinal: ['XXXX'],
    cuentas: {},
    barrasExactas: [['XXXX', 154, null]],
  },
  {
    caso: 'clasesdemo con un constructor de copia que escribe: 25 y 25, sin copias mudas',
    salida: clasesConCopia,
    construcciones: 25,
    destrucciones: 25,
    barras: 25,
    sinLinea: 0,
    alFinal: [],
    cuentas: {},
    // Cada copia con su línea; emp1 y el objeto de new, que cambiaron de
    // nombre al asignarles otro, con sus destrucciones.
    barrasExactas: [
      ['Blas Ruedas', 82, 115],
      ['No informado', 42, 147],
      ['Rodrigo Moscar', 5, 107],
      ['Anibal Ferno', 2, 153],
    ],
  },
  {
    caso: 'memoriademo, versión A: la copia de e3 no se cuenta y la cuenta acaba en -1',
    salida: () => leerSalida('memoriademo/pruebas/casosEmpleado.salida', A),
    real: ['memoriademo-ejercicios', ['casosEmpleado']],
    construcciones: 4,
    destrucciones: 5,
    barras: 5,
    sinLinea: 1,
    alFinal: [],
    cuentas: { Empleado: -1 },
    // e3nuevo se ve por primera vez en su bloque de datos (línea 34) y
    // muere primero al salir de fun2A; el objeto de new muere con el delete
    // del caso 5.
    barrasExactas: [
      ['c3 Anibal Becerla', 34, 40],
      ['c3 Anibal Becerla', 26, 43],
      ['c2 Fausto Ortuzo', 11, 62],
      [e4, 48, 70],
    ],
  },
  {
    caso: 'memoriademo, versión A con un constructor de copia que cuenta: la cuenta acaba en 0',
    salida: () => leerSalida('web/pruebas/figuras/versionA_con_copia.salida', A),
    construcciones: 5,
    destrucciones: 5,
    barras: 5,
    sinLinea: 0,
    alFinal: [],
    cuentas: { Empleado: 0 },
    barrasExactas: [['c3 Anibal Becerla', 33, 42]],
  },
  {
    caso: 'memoriademo, versión B: sin copia, la cuenta acaba en 0',
    salida: () => leerSalida('memoriademo/pruebas/casosEmpleado1.salida', B),
    real: ['memoriademo-ejercicios', ['casosEmpleado1']],
    construcciones: 3,
    destrucciones: 3,
    barras: 3,
    sinLinea: 0,
    alFinal: [],
    cuentas: { Empleado1: 0 },
  },
  {
    caso: 'memoriademo, versión C: la copia se cuenta; delete ptr destruye el del montón',
    salida: () => leerSalida('memoriademo/pruebas/casosEmpleado2.salida', C),
    real: ['memoriademo-ejercicios', ['casosEmpleado2']],
    ...hechosDeC,
    barrasExactas: [
      ['c2 Fausto Ortuzo', 12, 83],
      [e4, 57, 94],
      ['c1 Blas Ferno', 2, 98],
    ],
  },
  {
    caso: 'memoriademo, versión C sin volver a mostrar e4: delete ptr sigue destruyendo el del montón',
    // Sin las líneas 87 a 93 (el rótulo y los datos de e4 tras el delete).
    salida: () =>
      lineasDe(leerSalida('memoriademo/pruebas/casosEmpleado2.salida', C))
        .filter((_, i) => i + 1 < 87 || i + 1 > 93)
        .join('\n') + '\n',
    ...hechosDeC,
    barrasExactas: [
      ['c2 Fausto Ortuzo', 12, 83],
      [e4, 57, 87],
    ],
  },
  {
    caso: 'memoriademo, el programa entero: una cuenta por clase',
    salida: () => unir(memoriaCompleta, { ...A, ...B, ...C }),
    real: ['memoriademo', [], '7\n'],
    construcciones: 12,
    destrucciones: 13,
    barras: 13,
    sinLinea: 1,
    alFinal: [],
    cuentas: { Empleado: -1, Empleado1: 0, Empleado2: 0 },
  },
];

const M = { matriz: '0x555fbecbfeb0', ultimo: '0x555fbecd3728' };
const P = { texto4: '0x7fff9734fbbb', literal: '0x5590c3573618' };

// Dónde vive cada cosa: la región de cada dirección (por su nombre en el
// fichero esperado) y las flechas, de la dirección del puntero a lo que
// apunta; las distancias escritas, en bytes, de una dirección a otra.
const MEMORIA = [
  {
    caso: 'memoriademo, versión A: el nombre, dentro del objeto, 4 bytes después de this',
    salida: () => leerSalida('memoriademo/pruebas/casosEmpleado.salida', A),
    valores: A,
    real: ['memoriademo-ejercicios', ['casosEmpleado']],
    regiones: {
      pila: ['A_e1', 'A_e1_nombre', 'A_e3', 'A_e3_nombre', 'A_e3nuevo', 'A_e3nuevo_nombre', 'A_e4', 'A_e4_nombre'],
      monton: ['A_ptr', 'A_ptr_nombre'],
      estatica: ['instancias_A'],
    },
    flechas: [],
    campos: [
      ['A_e1', 'A_e1_nombre', 4],
      ['A_ptr', 'A_ptr_nombre', 4],
      ['A_e3nuevo', 'A_e3nuevo_nombre', 4],
    ],
  },
  {
    caso: 'memoriademo, versión B: cada campo nombre apunta a su búfer del montón',
    salida: () => leerSalida('memoriademo/pruebas/casosEmpleado1.salida', B),
    valores: B,
    real: ['memoriademo-ejercicios', ['casosEmpleado1']],
    regiones: {
      pila: ['B_e1', 'B_e1_campo', 'B_e3', 'B_e3_campo'],
      monton: ['B_ptr', 'B_ptr_campo', 'B_e1_buffer', 'B_ptr_buffer', 'B_e3_buffer'],
      estatica: ['instancias_B'],
    },
    flechas: [
      ['B_e1_campo', 'B_e1_buffer'],
      ['B_ptr_campo', 'B_ptr_buffer'],
      ['B_e3_campo', 'B_e3_buffer'],
    ],
  },
  {
    caso: 'memoriademo, versión C: la copia tiene un búfer propio',
    salida: () => leerSalida('memoriademo/pruebas/casosEmpleado2.salida', C),
    valores: C,
    real: ['memoriademo-ejercicios', ['casosEmpleado2']],
    regiones: {
      pila: ['C_e1', 'C_e1_campo', 'C_e3', 'C_e3_campo', 'C_e3nuevo', 'C_e3nuevo_campo', 'C_e4', 'C_e4_campo'],
      monton: ['C_ptr', 'C_ptr_campo', 'C_e1_buffer', 'C_ptr_buffer', 'C_e3_buffer', 'C_e3nuevo_buffer'],
      estatica: ['instancias_C'],
    },
    flechas: [
      ['C_e1_campo', 'C_e1_buffer'],
      ['C_ptr_campo', 'C_ptr_buffer'],
      ['C_e3_campo', 'C_e3_buffer'],
      ['C_e3nuevo_campo', 'C_e3nuevo_buffer'],
      ['C_e4_campo', '0x55cd93388f60'],
      ['C_e4_campo', 'C_e3_buffer'],
    ],
    // En una ejecución real, el primer búfer de e4 puede ser el que liberó e3.
    flechasPosibles: [5, 6],
  },
  {
    caso: 'punterosdemo, ej03punteroEntero: pak apunta a k, 12 bytes más arriba',
    salida: () => punteroEntero('0x7ffd1eb73840', '0x7ffd1eb7384c', -12),
    valores: { pak: '0x7ffd1eb73840', k: '0x7ffd1eb7384c' },
    real: ['punterosdemo-ejercicios', ['ej03punteroEntero']],
    regiones: { pila: ['pak', 'k'] },
    flechas: [['pak', 'k']],
    distancias: [['k', 'pak', -12]],
  },
  {
    caso: 'punterosdemo, ej03punteroEntero en WebAssembly: la pila y el montón no se distinguen',
    salida: () => punteroEntero('0x505198', '0x50519c', -4),
    valores: { pak: '0x505198', k: '0x50519c' },
    regiones: { pilaOMonton: ['pak', 'k'] },
    flechas: [['pak', 'k']],
    distancias: [['k', 'pak', -4]],
  },
  {
    caso: 'punterosdemo, ej03matrizDinamica: 79992 bytes del elemento 0 al 9999',
    salida: () => unir(['punterosdemo/pruebas/valores_matriz.salida', 'punterosdemo/pruebas/direcciones_matriz.salida'], M),
    valores: M,
    real: ['punterosdemo-ejercicios', ['ej03matrizDinamica']],
    regiones: { fueraDeLaPila: ['matriz', 'ultimo'] },
    flechas: [],
    distancias: [['matriz', 'ultimo', 79992]],
  },
  {
    caso: 'punterosdemo, ej03punteroCadena: ptr y texto4 en la pila, el literal fuera',
    salida: () => leerSalida('punterosdemo/pruebas/ej03punteroCadena.salida', P),
    valores: P,
    real: ['punterosdemo-ejercicios', ['ej03punteroCadena']],
    regiones: { pila: ['texto4'], fueraDeLaPila: ['literal'] },
    flechas: [],
  },
  {
    caso: 'punterosdemo, ej03punteroCadena en WebAssembly: el literal, en los datos estáticos',
    salida: () => leerSalida('punterosdemo/pruebas/ej03punteroCadena.salida', { texto4: '0x505197', literal: '0x524' }),
    valores: { texto4: '0x505197', literal: '0x524' },
    regiones: { pilaOMonton: ['texto4'], estatica: ['literal'] },
    flechas: [],
  },
  {
    caso: 'punterosdemo, el programa: t y su elemento 0 son la misma dirección, X otra de la pila',
    salida: () =>
      unir(['punterosdemo/pruebas/aviso.salida', 'punterosdemo/pruebas/eco_hola.salida', 'punterosdemo/pruebas/direcciones_consola.salida'], {
        t: '140731061132862',
        x: '140731061132856',
      }),
    valores: { t: '140731061132862', x: '140731061132856' },
    real: ['punterosdemo', [], 'Hola, mundo\n7\n'],
    regiones: { pila: ['t', 'x'] },
    flechas: [],
  },
];

// El valor numérico de un nombre del caso, o de una dirección escrita tal cual.
const numero = (valores, nombre) => {
  const v = valores[nombre] ?? nombre;
  return v.startsWith('0x') ? Number.parseInt(v, 16) : Number(v);
};

function comprobarVida(c, texto, exactas) {
  const datos = vidaDeLosObjetos(texto);
  assert.equal(datos.construcciones, c.construcciones, 'construcciones');
  assert.equal(datos.destrucciones, c.destrucciones, 'destrucciones');
  assert.equal(datos.objetos.length, c.barras, 'barras');
  assert.equal(datos.objetos.filter((o) => o.comoNace === 'sinLinea').length, c.sinLinea, 'nacen sin escribir nada');
  assert.deepEqual(datos.objetos.filter((o) => o.muere === null).map((o) => o.nombre), c.alFinal, 'llegan al final');
  assert.deepEqual(Object.fromEntries(datos.cuentas.map((k) => [k.clase, k.final])), c.cuentas, 'cuentas finales');
  if (exactas) {
    for (const [nombre, nace, muere] of c.barrasExactas ?? []) {
      const barra = datos.objetos.find(
        (o) => o.nombre === nombre && (o.nace?.desde ?? null) === nace && (o.muere?.desde ?? null) === muere,
      );
      assert.ok(barra, `falta la barra de ${nombre}, de ${nace} a ${muere}`);
    }
  }
  const svg = svgVida(datos);
  comprobarSvg(svg, texto);
  const contados = (n, uno, varios) => `${n} ${n === 1 ? uno : varios}`;
  const resumen = `${contados(c.construcciones, 'objeto construido', 'objetos construidos')}, ${contados(c.destrucciones, 'destrucción', 'destrucciones')}`;
  assert.ok(descripcion(svg).startsWith(resumen), `la descripción empieza por «${resumen}»`);
  return svg;
}

function comprobarMemoria(c, texto, exactas) {
  const datos = dondeViveCadaCosa(texto);
  const esperadas = Object.keys(c.regiones);
  assert.deepEqual(datos.regiones.map((r) => r.nombre).sort(), [...esperadas].sort(), 'regiones');
  const flechasDistintas = new Set(datos.flechas.map((f) => `${f.desde}>${f.hasta}`)).size;
  if (exactas) assert.equal(flechasDistintas, c.flechas.length, 'flechas');
  else assert.ok((c.flechasPosibles ?? [c.flechas.length]).includes(flechasDistintas), `${flechasDistintas} flechas`);
  if (exactas) {
    const region = (valor) => datos.regiones.find((r) => r.sitios.some((s) => s.direccion === valor))?.nombre;
    for (const [nombre, suyos] of Object.entries(c.regiones)) {
      for (const s of suyos) assert.equal(region(numero(c.valores, s)), nombre, `región de ${s}`);
    }
    const flechas = datos.flechas.map((f) => [f.desde, f.hasta]);
    for (const [de, a] of c.flechas) {
      assert.ok(
        flechas.some(([x, y]) => x === numero(c.valores, de) && y === numero(c.valores, a)),
        `falta la flecha de ${de} a ${a}`,
      );
    }
    for (const [de, a, bytes] of c.distancias ?? []) {
      assert.ok(
        datos.distancias.some((d) => d.desde === numero(c.valores, de) && d.hasta === numero(c.valores, a) && d.bytes === bytes),
        `falta la distancia de ${bytes} bytes de ${de} a ${a}`,
      );
    }
    for (const [de, a, bytes] of c.campos ?? []) {
      assert.ok(
        datos.campos.some((k) => k.desde === numero(c.valores, de) && k.hasta === numero(c.valores, a) && k.bytes === bytes),
        `falta ${a}, ${bytes} bytes después de ${de}`,
      );
    }
  }
  for (const d of datos.distancias) assert.equal(d.hasta - d.desde, d.bytes, 'la distancia escrita es la de las direcciones');
  const svg = svgMemoria(datos);
  comprobarSvg(svg, texto);
  return svg;
}

// --- El SVG ------------------------------------------------------------------

// Cada etiqueta de apertura, con sus atributos.
function elementos(svg) {
  return [...svg.matchAll(/<([a-zA-Z]+)((?:\s+[\w:-]+="[^"]*")*)\s*\/?>/g)].map(([, nombre, resto]) => ({
    nombre,
    attrs: Object.fromEntries([...resto.matchAll(/([\w:-]+)="([^"]*)"/g)].map(([, k, v]) => [k, v])),
  }));
}

function descripcion(svg) {
  return /<desc[^>]*>([^<]*)<\/desc>/.exec(svg)[1];
}

// Las líneas de las que sale un elemento.
function lineasDeElemento(e) {
  if (e.attrs['data-lineas']) return e.attrs['data-lineas'].split(' ').map(Number);
  const desde = Number(e.attrs['data-desde']);
  const hasta = Number(e.attrs['data-hasta']);
  return desde === hasta ? [desde] : [desde, hasta];
}

const decimal = (hex) => String(Number.parseInt(hex, 16));

// Lo común a toda figura: accesible, y cada elemento apunta a las líneas de
// las que sale.
function comprobarSvg(svg, texto) {
  const lineas = lineasDe(texto);
  const todos = elementos(svg);
  const raizSvg = todos[0];
  assert.equal(raizSvg.nombre, 'svg');
  assert.equal(raizSvg.attrs.role, 'img');
  const ids = raizSvg.attrs['aria-labelledby'].split(' ');
  const porId = new Map(todos.filter((e) => e.attrs.id).map((e) => [e.attrs.id, e.nombre]));
  assert.deepEqual(ids.map((id) => porId.get(id)), ['title', 'desc']);
  assert.ok(descripcion(svg).length > 20, 'la descripción resume la figura');
  for (const e of todos) {
    const desde = Number(e.attrs['data-desde']);
    const hasta = Number(e.attrs['data-hasta']);
    assert.ok(Number.isInteger(desde) && Number.isInteger(hasta), `<${e.nombre}> sin data-desde o data-hasta`);
    assert.ok(desde >= 1 && desde <= hasta && hasta <= lineas.length, `<${e.nombre}> de ${desde} a ${hasta}`);
    for (const n of lineasDeElemento(e)) assert.ok(n >= desde && n <= hasta, `<${e.nombre}>: ${n} fuera de su tramo`);
    const linea = (n) => lineas[n - 1];
    const clase = e.attrs.class;
    if (clase === 'objeto') {
      for (const n of lineasDeElemento(e)) {
        assert.match(linea(n), /^(Se construye|Se copia|Se genera instancia|Se destruye|Datos: empleado|- ptr this|- puntero this)/, `línea ${n} de una barra`);
      }
    } else if (clase === 'paso') {
      assert.match(linea(desde) + linea(hasta), /(hay|quedan) -?\d+ ejemplares/, `línea ${desde} de un paso de la cuenta`);
    } else if (clase === 'sitio') {
      const d = e.attrs['data-direccion'];
      for (const n of lineasDeElemento(e)) {
        assert.ok(linea(n).includes(d) || linea(n).includes(decimal(d)), `línea ${n} no tiene ${d}`);
      }
    } else if (clase === 'flecha') {
      const [l1, l2] = lineasDeElemento(e);
      assert.ok(linea(l1).includes(e.attrs['data-de']), `línea ${l1} no tiene ${e.attrs['data-de']}`);
      assert.ok(linea(l2).includes(e.attrs['data-a']), `línea ${l2} no tiene ${e.attrs['data-a']}`);
    } else if (clase === 'distancia') {
      assert.ok(linea(desde).includes(e.attrs['data-bytes']), `línea ${desde} no tiene ${e.attrs['data-bytes']}`);
    }
    // Texto legible: 4,5:1 sobre el fondo blanco, o sobre la barra si es blanco.
    if (e.nombre === 'text') {
      const fondo = e.attrs.fill === '#ffffff' ? '#1f4e79' : '#ffffff';
      assert.ok(contraste(e.attrs.fill, fondo) >= 4.5, `texto ${e.attrs.fill} sobre ${fondo}`);
    }
  }
}

// El contraste de dos colores #rrggbb según WCAG.
function contraste(a, b) {
  const luz = (hex) => {
    const [r, g, bl] = [1, 3, 5].map((i) => Number.parseInt(hex.slice(i, i + 2), 16) / 255);
    const lineal = (c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
    return 0.2126 * lineal(r) + 0.7152 * lineal(g) + 0.0722 * lineal(bl);
  };
  const [x, y] = [luz(a), luz(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

// --- Los casos ---------------------------------------------------------------

for (const c of VIDA) {
  test(`vida: ${c.caso}`, () => comprobarVida(c, c.salida(), true));
  if (bin && c.real) test(`vida, ejecutado: ${c.caso}`, () => comprobarVida(c, ejecutar(...c.real), true));
}
for (const c of MEMORIA) {
  test(`memoria: ${c.caso}`, () => comprobarMemoria(c, c.salida(), true));
  if (bin && c.real) test(`memoria, ejecutado: ${c.caso}`, () => comprobarMemoria(c, ejecutar(...c.real), false));
}

test('la barra del objeto que nunca se destruye va rayada y con punta, sin depender del color', () => {
  const svg = svgVida(vidaDeLosObjetos(VIDA[1].salida()));
  const barras = elementos(svg).filter((e) => e.nombre === 'rect' && e.attrs['data-desde'] === '154');
  assert.equal(barras.length, 1);
  assert.match(barras[0].attrs.fill, /^url\(#vida-rayas\)$/);
  assert.ok(svg.includes('no se destruye nunca'));
  const copias = elementos(svg).filter((e) => e.nombre === 'rect' && e.attrs['stroke-dasharray'] === '3 2');
  // Las tres copias mudas y la muestra de la leyenda.
  assert.equal(copias.length, 4);
});

test('la distancia escrita se dibuja a escala dentro de su región', () => {
  const svg = svgMemoria(dondeViveCadaCosa(MEMORIA[5].salida()));
  const region = elementos(svg).find((e) => e.attrs.class === 'region');
  const bytesPorPixel = Number(region.attrs['data-bytes-por-pixel']);
  const corchete = /<g class="distancia" data-bytes="79992"[^>]*><path d="M[\d.]+ ([\d.]+) H[\d.]+ V([\d.]+)/.exec(svg);
  assert.ok(corchete, 'falta el corchete de 79992 bytes');
  assert.ok(Math.abs(Math.abs(Number(corchete[2]) - Number(corchete[1])) * bytesPorPixel - 79992) < 1);
});

test('el resumen cuenta lo que dice la salida, no lo que dice el curso', () => {
  const [vida] = figuras(VIDA[4].salida());
  assert.match(descripcion(vida.svg), /^5 objetos construidos, 5 destrucciones, todos se destruyen, la cuenta de Empleado acaba en 0\.$/);
  const [, memoria] = figuras(MEMORIA[0].salida());
  assert.match(descripcion(memoria.svg), /^11 direcciones en 3 regiones: pila \(8\), montón \(2\), datos estáticos \(1\)/);
});

test('una salida sin construcciones ni direcciones no da figuras', () => {
  assert.deepEqual(figuras(leerSalida('punterosdemo/pruebas/ej03punteroEstructura.salida', {})), []);
  assert.deepEqual(figuras(''), []);
});

test('web/figura.mjs lee la salida en Latin-1 de la entrada estándar y escribe cada figura', () => {
  const carpeta = mkdtempSync(join(tmpdir(), 'figura-'));
  try {
    const destino = join(carpeta, 'casosEmpleado.svg');
    const texto = leerSalida('memoriademo/pruebas/casosEmpleado.salida', A);
    const r = spawnSync(process.execPath, [join(raiz, 'web/figura.mjs'), destino], { input: Buffer.from(texto, 'latin1') });
    assert.equal(r.status, 0, r.stderr.toString());
    const memoria = join(carpeta, 'casosEmpleado-memoria.svg');
    assert.equal(r.stdout.toString(), `${destino}\n${memoria}\n`);
    assert.equal(readFileSync(destino, 'utf8'), svgVida(vidaDeLosObjetos(texto)) + '\n');
    assert.equal(readFileSync(memoria, 'utf8'), svgMemoria(dondeViveCadaCosa(texto)) + '\n');
    // Sin nada que dibujar, lo dice y sale con 1; sin destino, el uso y 2.
    const nada = spawnSync(process.execPath, [join(raiz, 'web/figura.mjs'), destino], { input: 'Hola\n' });
    assert.equal(nada.status, 1);
    assert.match(nada.stderr.toString(), /^figura: la salida no tiene/);
    const uso = spawnSync(process.execPath, [join(raiz, 'web/figura.mjs')]);
    assert.equal(uso.status, 2);
    assert.match(uso.stderr.toString(), /^Uso: /);
  } finally {
    rmSync(carpeta, { recursive: true, force: true });
  }
});

test('un nombre con letras de Latin-1 llega tal cual a la etiqueta, escapado para el SVG', () => {
  const texto = 'Se construye el objeto Empleado de Mu\xF1oz&<Ib\xE1\xF1ez>\n\n';
  const svg = svgVida(vidaDeLosObjetos(texto));
  assert.ok(svg.includes('>Muñoz&amp;&lt;Ibáñez&gt;<'));
});

test('en WebAssembly, con los límites de la pila, la pila y el montón se distinguen', () => {
  // ej03punteroEntero y ej03matrizDinamica seguidos, con direcciones de
  // emscripten: la pila acaba en 0x505200 y el montón empieza encima.
  const texto =
    punteroEntero('0x505198', '0x50519c', -4) +
    leerSalida('punterosdemo/pruebas/direcciones_matriz.salida', { matriz: '0x505268', ultimo: '0x518ae0' });
  const regiones = (opciones) =>
    Object.fromEntries(dondeViveCadaCosa(texto, opciones).regiones.map((r) => [r.nombre, r.sitios.length]));
  assert.deepEqual(regiones(), { pilaOMonton: 4 });
  assert.deepEqual(regiones({ pila: [0x500000, 0x505200] }), { pila: 2, monton: 2 });
});
