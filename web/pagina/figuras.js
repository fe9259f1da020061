// Figuras de lo que hizo el programa, leídas de su propia salida.
//
// Entrada: la salida estándar de una ejecución como texto, ya decodificada
// de Latin-1 (los programas escriben Latin-1: «ó» llega como el byte 0xF3, y
// quien llama lo convierte, por ejemplo con new TextDecoder('latin1')).
// Salida: los datos de cada figura y su SVG. Módulo puro: ni DOM ni node.
//
// Todo sale de las líneas de traza, por su forma («Se construye el objeto
// …», «- ptr this 0x…»), nunca de una tabla con los valores del curso: un
// programa cambiado por el estudiante da su propio dibujo.
//
// Cada elemento del SVG lleva data-desde y data-hasta, los números (desde 1)
// de las líneas de la salida de las que sale; los que salen de varias líneas
// sueltas llevan además data-lineas con todas ellas.

// --- Líneas -----------------------------------------------------------------

// Las líneas de la salida, sin el salto de línea (ni el CR de Windows).
export function lineasDe(texto) {
  const lineas = texto.split('\n').map((l) => l.replace(/\r$/, ''));
  if (lineas.length > 0 && lineas[lineas.length - 1] === '') lineas.pop();
  return lineas;
}

// --- Vida de los objetos ----------------------------------------------------

// Las formas de las líneas de traza que hablan de la vida de un objeto.
const CONSTRUYE = /^Se construye el objeto (?:(\S+) de (.+)|con el constructor predeterminado)$/;
const COPIA = /^Se copia el objeto (\S+) de (.+)$/;
const GENERA = /^Se genera instancia con el constructor (\S+) , hay (-?\d+) ejemplares del objeto (\S+)$/;
const ASIGNA = /^Se asigna un objeto a otro existente , hay (-?\d+) ejemplares del objeto (\S+)$/;
const DESTRUYE = /^Se destruye el objeto (\S+) de (.+?)(?:, quedan (-?\d+) ejemplares del objeto \S+)?$/;
const PUNTERO_THIS = /^- puntero this\s+(0x[0-9a-fA-F]+), ahora quedan (-?\d+) ejemplares\s*$/;
const DATOS = /^Datos: empleado\s+(.*)$/;
const PTR_THIS = /^- ptr this\s+(0x[0-9a-fA-F]+)\s*$/;

// Los objetos y las cuentas de instancias que la salida deja ver.
//
// La salida no dice qué objeto muere, solo su nombre (y, en memoriademo, su
// this). Por eso cada destrucción se empareja así:
// - si trae this, con el objeto que mostró ese this;
// - si no, con un objeto del montón que lleve ese nombre: delete lo
//   destruye a mitad de bloque;
// - si no, con el último objeto vivo, si lleva ese nombre (o aún no se sabe
//   el suyo): los objetos de la pila mueren en orden inverso al de su
//   construcción; o si la destrucción siguiente es la del penúltimo (el
//   último cambió de nombre con una asignación);
// - si no, es un objeto que nació sin escribir nada: una copia hecha por el
//   constructor de copia implícito.
// Si un objeto que se dio por muerto vuelve a mostrar su this, la
// destrucción era de otro vivo con el mismo nombre. Al final, un objeto que
// sigue vivo cambió de nombre con una asignación si después hubo
// destrucciones sin pareja: se cierran por anidamiento (el más antiguo con
// la última). Los que quedan vivos no se destruyen nunca.
//
// Devuelve `{ lineas, construcciones, destrucciones, objetos, cuentas }`. Cada
// objeto lleva `nombre` (el primero que se le ve), `clase`, `nace` y `muere`
// (tramos `{ desde, hasta }` de líneas, o `null`), `comoNace`
// (`'construccion'`, `'copia'` o `'sinLinea'`), `nombreFinal` y `direccion`
// (su this, si se vio). Cada cuenta, su clase, sus pasos
// (`{ valor, desde, hasta }`) y su valor final.
export function vidaDeLosObjetos(texto, opciones = {}) {
  const lineas = lineasDe(texto);
  const regionDe = opciones.regionDe ?? regionesDeLaSalida(texto).regionDe;
  const objetos = [];
  const vivos = [];
  const porDireccion = new Map();
  const cuentas = new Map();
  let pendientes = [];
  let construcciones = 0;
  let destrucciones = 0;
  const nombresQueMueren = lineas.map((l) => DESTRUYE.exec(l)?.[2]).filter((n) => n !== undefined);

  const contar = (clase, valor, desde, hasta) => {
    if (!cuentas.has(clase)) cuentas.set(clase, []);
    cuentas.get(clase).push({ valor, desde, hasta });
  };
  const nacer = (obj) => {
    objetos.push(obj);
    vivos.push(obj);
    return obj;
  };
  const morir = (obj, desde, hasta) => {
    obj.muere = { desde, hasta };
    vivos.splice(vivos.indexOf(obj), 1);
    if (obj.direccion !== null) porDireccion.delete(obj.direccion);
  };
  // Un objeto que se dio por muerto sin ver su this vuelve a mostrarse: la
  // destrucción era de otro vivo con el mismo nombre, que muere en su lugar.
  const muertosSinThis = new Map();
  const revivir = (direccion) => {
    const muerto = muertosSinThis.get(direccion);
    if (!muerto) return undefined;
    muertosSinThis.delete(direccion);
    const otro = vivos.findLast(
      (o) => o.nombreActual === muerto.nombreFinal && (o.nace?.desde ?? 0) < muerto.muere.desde,
    );
    if (!otro) return undefined;
    morir(otro, muerto.muere.desde, muerto.muere.hasta);
    otro.nombreFinal = muerto.nombreFinal;
    muerto.muere = null;
    muerto.nombreFinal = null;
    const despues = vivos.findIndex((o) => (o.nace?.desde ?? 0) > muerto.nace.desde);
    vivos.splice(despues < 0 ? vivos.length : despues, 0, muerto);
    porDireccion.set(direccion, muerto);
    return muerto;
  };
  const nuevo = (linea, clase, nombre, comoNace) => ({
    nombre,
    nombreActual: nombre,
    nombreFinal: null,
    clase,
    nace: linea === null ? null : { desde: linea, hasta: linea },
    comoNace,
    muere: null,
    direccion: null,
  });

  for (let i = 0; i < lineas.length; i++) {
    const n = i + 1;
    const l = lineas[i];
    let m;
    if ((m = CONSTRUYE.exec(l))) {
      construcciones++;
      pendientes.push(nacer(nuevo(n, m[1] ?? null, m[2] ?? null, 'construccion')));
    } else if ((m = COPIA.exec(l))) {
      construcciones++;
      pendientes.push(nacer(nuevo(n, m[1], m[2], 'copia')));
    } else if ((m = GENERA.exec(l))) {
      construcciones++;
      const como = m[1] === 'copia' ? 'copia' : 'construccion';
      pendientes.push(nacer(nuevo(n, m[3], null, como)));
      contar(m[3], Number(m[2]), n, n);
    } else if ((m = ASIGNA.exec(l))) {
      contar(m[2], Number(m[1]), n, n);
    } else if ((m = DATOS.exec(l)) && PTR_THIS.test(lineas[i + 1] ?? '')) {
      // Un bloque de datos dice el nombre y el this de un objeto: el del
      // this ya visto, el último construido sin mostrarse, o uno que nació
      // sin escribir nada.
      const direccion = PTR_THIS.exec(lineas[i + 1])[1].toLowerCase();
      let obj = porDireccion.get(direccion) ?? revivir(direccion);
      if (!obj) {
        obj = pendientes.shift() ?? nacer(nuevo(null, null, null, 'sinLinea'));
        obj.direccion = direccion;
        porDireccion.set(direccion, obj);
        if (obj.nace === null) obj.nace = { desde: n, hasta: n + 1, visto: true };
      }
      obj.nombre ??= m[1];
      obj.nombreActual = m[1];
      pendientes = [];
    } else if ((m = DESTRUYE.exec(l))) {
      destrucciones++;
      const [, clase, nombre, quedan] = m;
      let hasta = n;
      let direccion = null;
      const siguiente = PUNTERO_THIS.exec(lineas[i + 1] ?? '');
      if (siguiente) {
        direccion = siguiente[1].toLowerCase();
        hasta = n + 1;
        contar(clase, Number(siguiente[2]), n, hasta);
      } else if (quedan !== undefined) {
        contar(clase, Number(quedan), n, n);
      }
      let obj = direccion !== null ? porDireccion.get(direccion) : undefined;
      if (!obj && direccion === null) {
        const ultimo = vivos.at(-1);
        const delMonton = vivos.findLast(
          (o) => o.nombreActual === nombre && o.direccion !== null && regionDe(o.direccion) === 'monton',
        );
        if (delMonton) obj = delMonton;
        else if (ultimo && (ultimo.nombreActual === nombre || ultimo.nombreActual === null)) obj = ultimo;
        else if (ultimo && vivos.length > 1) {
          // Otro nombre: o el último cambió de nombre con una asignación, o
          // muere una copia muda. Lo decide la destrucción siguiente: si es
          // la del penúltimo, el último ya ha muerto.
          const proximo = nombresQueMueren[destrucciones];
          const penultimo = vivos.at(-2).nombreActual;
          const delPenultimo = proximo === penultimo || penultimo === null;
          if (proximo !== undefined && proximo !== ultimo.nombreActual && delPenultimo) {
            obj = ultimo;
          }
        }
      }
      if (!obj) {
        obj = nacer(nuevo(null, clase, nombre, 'sinLinea'));
        obj.direccion = direccion;
        obj.conThis = direccion !== null;
      }
      obj.nombre ??= nombre;
      obj.nombreFinal = nombre;
      obj.clase ??= clase;
      if (direccion === null && obj.direccion !== null) muertosSinThis.set(obj.direccion, obj);
      morir(obj, n, hasta);
      pendientes = pendientes.filter((o) => o !== obj);
    }
  }

  // Los vivos que cambiaron de nombre: cada uno, del más antiguo al más
  // reciente, con la última destrucción sin pareja posterior a su nacimiento.
  const sinPareja = objetos.filter((o) => o.nace === null && !o.conThis);
  for (const vivo of vivos.filter((o) => o.direccion === null)) {
    const i = sinPareja.findLastIndex((o) => o.muere.desde > vivo.nace.desde);
    if (i < 0) continue;
    const [copia] = sinPareja.splice(i, 1);
    vivo.muere = copia.muere;
    vivo.nombreFinal = copia.nombreFinal;
    objetos.splice(objetos.indexOf(copia), 1);
  }
  for (const obj of objetos) {
    delete obj.conThis;
    delete obj.nombreActual;
  }

  return {
    lineas: lineas.length,
    construcciones,
    destrucciones,
    objetos,
    cuentas: [...cuentas].map(([clase, pasos]) => ({ clase, pasos, final: pasos.at(-1).valor })),
  };
}

// --- Dónde vive cada cosa ---------------------------------------------------

const HEX = /0x[0-9a-fA-F]+/;
// Un entero escrito como dirección (ej03cadenaConsola): solo la etiqueta,
// corta y sin dos puntos, y el número, de 7 cifras o más.
const DECIMAL = /^\s*([A-Za-z&*][\w&*. ]{0,20}?)?\s*(\d{7,})\s*$/;
const DISTANCIA = /distancia(?: entre (\S+) y (\S+))?\D*?(-?\d+)(?:\s*bytes)?\s*$/i;

// Qué dice una etiqueta: la dirección de una variable (&x, ptr a x) o el
// valor de un puntero (x, apuntado por ptr x). Devuelve { nombre, es }.
function leerEtiqueta(texto) {
  const t = texto
    .trim()
    .replace(/^[-*]\s*/, '')
    .replace(/^(Valor de|dir\.)\s+/i, '')
    .replace(/:$/, '')
    .trim();
  let m;
  if ((m = /^(?:ptr|puntero) this$/.exec(t))) return { nombre: 'this', es: 'valor' };
  if ((m = /^ptr a (.+)$/.exec(t))) return { nombre: m[1], es: 'direccion' };
  if ((m = /^apuntado por ptr (.+)$/.exec(t))) return { nombre: m[1], es: 'valor' };
  if ((m = /^&(.+)$/.exec(t))) return { nombre: m[1], es: 'direccion' };
  // «t 0»: la dirección del elemento 0 de t.
  if ((m = /^(\w+) (\d+)$/.exec(t))) return { nombre: `${m[1]}[${m[2]}]`, es: 'direccion' };
  return { nombre: t || 'sin nombre', es: 'valor' };
}

// Las direcciones que escribe la salida, cada una con su etiqueta y su línea.
// Dentro de un bloque «Datos: empleado X» las etiquetas son de ese objeto.
function direccionesDe(lineas) {
  const vistas = [];
  let objeto = null;
  let bloque = 0;
  lineas.forEach((l, i) => {
    const datos = DATOS.exec(l);
    const destruye = DESTRUYE.exec(l);
    if (datos || destruye) {
      objeto = (datos ?? destruye)[datos ? 1 : 2];
      bloque++;
      return;
    }
    if (l.trim() === '') objeto = null;
    let texto;
    let valor;
    const hex = HEX.exec(l);
    const dec = hex ? null : DECIMAL.exec(l);
    if (hex) {
      texto = l.slice(0, hex.index);
      valor = Number.parseInt(hex[0], 16);
    } else if (dec) {
      texto = dec[1] ?? '';
      valor = Number(dec[2]);
    } else {
      return;
    }
    const etiqueta = leerEtiqueta(texto);
    vistas.push({ linea: i + 1, valor, objeto, bloque: objeto ? bloque : 0, ...etiqueta });
  });
  return vistas;
}

// La región de cada dirección, por su valor y por lo que dice la salida.
// - Un campo con la misma dirección en objetos distintos (ptr a instancias)
//   es un miembro `static`: datos estáticos.
// - En 64 bits (Linux), la pila está arriba, desde 0x7f0000000000.
// - Lo demás se agrupa por cercanía (a menos de 1 MiB, o unido por una
//   distancia que la salida escribe): el grupo con un dato estático, o el
//   más bajo si hay dos, son datos estáticos (el programa está cargado
//   debajo del montón); los de encima, montón. Un grupo solo y sin pista
//   queda «fuera de la pila».
// - En WebAssembly las direcciones caben en 32 bits: los datos estáticos
//   van debajo de 64 KiB; la pila y el montón están juntos, y sin sus
//   límites (opciones.pila = [desde, hasta]) no se distinguen. Con ellos,
//   lo que queda encima de la pila es montón (así en emscripten; en Linux
//   la pila ya está arriba de todo).
const PILA_64 = 0x7f0000000000;
const CERCA = 1 << 20;
export function regionesDeLaSalida(texto, opciones = {}) {
  const lineas = lineasDe(texto);
  const vistas = direccionesDe(lineas);
  const distancias = distanciasDe(lineas, vistas);
  const estaticas = new Set();
  const thisDe = new Map();
  for (const v of vistas) if (v.nombre === 'this' && v.bloque) thisDe.set(v.bloque, v.valor);
  const duenos = new Map();
  for (const v of vistas) {
    // Lejos de su this: no es un campo del objeto, sino de la clase.
    const suThis = thisDe.get(v.bloque);
    if (!v.bloque || v.es !== 'direccion' || v.nombre === 'this' || Math.abs(v.valor - suThis) < 4096) continue;
    const clave = `${v.nombre}@${v.valor}`;
    if (!duenos.has(clave)) duenos.set(clave, new Set());
    duenos.get(clave).add(thisDe.get(v.bloque));
    if (duenos.get(clave).size > 1) estaticas.add(v.valor);
  }
  const region = new Map();
  const [pilaDesde, pilaHasta] = opciones.pila ?? [null, null];
  const resto = [];
  for (const valor of new Set(vistas.map((v) => v.valor))) {
    if (pilaDesde !== null && valor >= pilaDesde && valor < pilaHasta) region.set(valor, 'pila');
    else if (pilaDesde !== null && valor >= pilaHasta && !estaticas.has(valor)) region.set(valor, 'monton');
    else if (estaticas.has(valor)) region.set(valor, 'estatica');
    else if (valor >= PILA_64) region.set(valor, 'pila');
    else if (valor < 0x10000) region.set(valor, 'estatica');
    else resto.push(valor);
  }
  resto.push(...estaticas);
  const grupos = agrupar(resto, distancias);
  const conPista = grupos.findIndex((g) => g.some((v) => estaticas.has(v)));
  const wasm = resto.length > 0 && Math.max(...resto) < 2 ** 32 && opciones.pila === undefined;
  grupos.forEach((g, i) => {
    let nombre;
    if (wasm && !g.some((v) => estaticas.has(v))) nombre = 'pilaOMonton';
    else if (conPista >= 0) nombre = i <= conPista ? 'estatica' : 'monton';
    else if (grupos.length > 1) nombre = i === 0 ? 'estatica' : 'monton';
    else nombre = 'fueraDeLaPila';
    for (const v of g) if (!region.has(v) || region.get(v) !== 'estatica') region.set(v, nombre);
  });
  for (const v of estaticas) region.set(v, 'estatica');
  return {
    lineas,
    vistas,
    distancias,
    regionDe: (direccion) => region.get(typeof direccion === 'string' ? Number.parseInt(direccion, 16) : direccion),
  };
}

// Grupos de valores cercanos, de menor a mayor; una distancia escrita une
// sus dos extremos aunque estén lejos (son la misma matriz).
function agrupar(valores, distancias) {
  const orden = [...new Set(valores)].sort((a, b) => a - b);
  const grupos = [];
  for (const v of orden) {
    const ultimo = grupos.at(-1);
    const unido = distancias.some(
      (d) => ultimo && ((d.desde === v && ultimo.includes(d.hasta)) || (d.hasta === v && ultimo.includes(d.desde))),
    );
    if (ultimo && (v - ultimo.at(-1) < CERCA || unido)) ultimo.push(v);
    else grupos.push([v]);
  }
  return grupos;
}

// Las distancias en bytes que escribe la salida. «Distancia entre a y b»
// dice sus extremos; si no, son las dos últimas direcciones distintas
// escritas antes.
function distanciasDe(lineas, vistas) {
  const resultado = [];
  lineas.forEach((l, i) => {
    const m = DISTANCIA.exec(l);
    if (!m || /elementos/.test(l)) return;
    const antes = vistas.filter((v) => v.linea < i + 1);
    let a;
    let b;
    if (m[1]) {
      const donde = (nombre) => antes.findLast((v) => v.nombre === nombre && v.es === 'direccion');
      a = donde(m[1]);
      b = donde(m[2]);
    } else {
      b = antes.at(-1);
      a = b && antes.findLast((v) => v.valor !== b.valor);
    }
    if (!a || !b) return;
    resultado.push({ bytes: Number(m[3]), desde: a.valor, hasta: b.valor, linea: i + 1, de: a, a: b });
  });
  return resultado;
}

// Las direcciones agrupadas por región, las flechas de cada puntero a lo que
// apunta y las distancias escritas.
//
// Una flecha une la dirección de un puntero con su valor cuando la salida da
// las dos: &pak y pak; en un objeto, ptr a nombre y apuntado por ptr nombre.
// En la versión A, nombre es una matriz dentro del objeto: su dirección no es
// un valor que apunte a otro sitio, y se dibuja como desplazamiento de this.
//
// Devuelve `{ lineas, regiones, flechas, campos, distancias }`: cada región
// con su nombre (`'pila'`, `'monton'`, `'estatica'`, `'fueraDeLaPila'` o
// `'pilaOMonton'`), su título y sus sitios (dirección, etiquetas y líneas);
// flechas, campos y distancias, de una dirección (`desde`) a otra (`hasta`).
export function dondeViveCadaCosa(texto, opciones = {}) {
  // opciones.regiones: las que ya leyó quien llama, para no leerlas dos veces.
  const { lineas, vistas, distancias, regionDe } = opciones.regiones ?? regionesDeLaSalida(texto, opciones);
  const sitios = new Map();
  for (const v of vistas) {
    if (!sitios.has(v.valor)) {
      sitios.set(v.valor, { direccion: v.valor, region: regionDe(v.valor), etiquetas: [], lineas: [] });
    }
    const sitio = sitios.get(v.valor);
    const etiqueta = nombreVisible(v);
    if (!sitio.etiquetas.includes(etiqueta)) sitio.etiquetas.push(etiqueta);
    sitio.lineas.push(v.linea);
  }
  const flechas = [];
  const clave = (f) => `${f.desde}>${f.hasta}`;
  const vistasFlechas = new Set();
  for (const v of vistas) {
    if (v.es !== 'valor' || v.nombre === 'this') continue;
    const dondeVive = vistas.findLast(
      (d) => d.es === 'direccion' && d.nombre === v.nombre && d.bloque === v.bloque && d.valor !== v.valor,
    );
    if (!dondeVive) continue;
    // Para leerla: del puntero (pak) a lo que vive donde apunta (k), si la
    // salida da también esa dirección con otro nombre.
    const apuntado = vistas.find(
      (d) => d.es === 'direccion' && d.valor === v.valor && d.nombre !== v.nombre,
    );
    const f = {
      desde: dondeVive.valor,
      hasta: v.valor,
      nombre: v.nombre,
      de: v.objeto ? `${v.nombre} (${v.objeto})` : v.nombre,
      a: apuntado ? `${apuntado.nombre}${apuntado.objeto ? ` (${apuntado.objeto})` : ''}` : 'donde apunta',
      lineas: [dondeVive.linea, v.linea],
    };
    if (vistasFlechas.has(clave(f))) continue;
    vistasFlechas.add(clave(f));
    flechas.push(f);
  }
  // Los campos de un objeto, a cuántos bytes de su this.
  const campos = [];
  const thisDe = new Map();
  for (const v of vistas) if (v.nombre === 'this' && v.bloque) thisDe.set(v.bloque, v);
  for (const v of vistas) {
    const t = thisDe.get(v.bloque);
    if (!t || v === t || v.es !== 'direccion' || regionDe(v.valor) !== regionDe(t.valor)) continue;
    const bytes = v.valor - t.valor;
    if (bytes < 0 || bytes >= 4096) continue;
    if (!campos.some((c) => c.desde === t.valor && c.hasta === v.valor)) {
      const [de, a] = [nombreVisible(t), nombreVisible(v)];
      campos.push({ desde: t.valor, hasta: v.valor, bytes, de, a, lineas: [t.linea, v.linea] });
    }
  }
  const regiones = [];
  for (const nombre of ORDEN_REGIONES) {
    const suyos = [...sitios.values()].filter((s) => s.region === nombre).sort((a, b) => b.direccion - a.direccion);
    if (suyos.length > 0) regiones.push({ nombre, titulo: TITULOS[nombre], sitios: suyos });
  }
  return {
    lineas: lineas.length,
    regiones,
    flechas,
    campos,
    distancias: distancias.map(({ bytes, desde, hasta, linea, de, a }) => ({
      bytes,
      desde,
      hasta,
      linea,
      de: nombreVisible(de),
      a: nombreVisible(a),
    })),
  };
}

const ORDEN_REGIONES = ['pila', 'pilaOMonton', 'monton', 'fueraDeLaPila', 'estatica'];
const TITULOS = {
  pila: 'Pila',
  pilaOMonton: 'Pila o montón',
  monton: 'Montón',
  fueraDeLaPila: 'Fuera de la pila',
  estatica: 'Datos estáticos',
};

// La etiqueta de una dirección: lo que es y, dentro de un objeto, de quién.
function nombreVisible(v) {
  const base = v.es === 'direccion' ? `&${v.nombre}` : v.nombre;
  return v.objeto ? `${base} (${v.objeto})` : base;
}

// --- SVG --------------------------------------------------------------------

const TINTA = '#1a1a1a';
const BARRA = '#1f4e79';
const SUAVE = '#595959';
const BLANCO = '#ffffff';

function escapar(texto) {
  return String(texto)
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
}

// Las líneas de las que sale un elemento: un tramo { desde, hasta } (la
// salida entera, para lo que la resume) o la lista de las líneas sueltas.
function tramo(desde, hasta) {
  return { desde, hasta };
}
function origen(lineas) {
  if (!Array.isArray(lineas)) return ` data-desde="${lineas.desde}" data-hasta="${lineas.hasta}"`;
  const sueltas = [...new Set(lineas)].sort((a, b) => a - b);
  let a = ` data-desde="${sueltas[0]}" data-hasta="${sueltas.at(-1)}"`;
  if (sueltas.length > 1) a += ` data-lineas="${sueltas.join(' ')}"`;
  return a;
}

// Un elemento con sus atributos, sus líneas de origen y su contenido.
function el(nombre, atributos, lineas, contenido) {
  const attrs = Object.entries(atributos)
    .map(([k, v]) => ` ${k}="${escapar(v)}"`)
    .join('');
  const o = origen(lineas);
  return contenido === undefined
    ? `<${nombre}${attrs}${o}/>`
    : `<${nombre}${attrs}${o}>${contenido}</${nombre}>`;
}

// Un texto, escapado; por omisión, con la tinta de la figura.
function texto(x, y, contenido, lineas, estilo = {}) {
  return el('text', { x, y, fill: TINTA, ...estilo }, lineas, escapar(contenido));
}

// Un corchete vertical de y1 a y2 en x, abierto a la derecha.
function corchete(x, y1, y2) {
  return `M${x + 4} ${y1} H${x} V${y2} H${x + 4}`;
}

// La raíz accesible: role="img", y título y descripción que la nombran.
function lienzo(id, ancho, alto, titulo, descripcion, todas, cuerpo) {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${ancho} ${alto}"` +
    ` width="${ancho}" height="${alto}" role="img" aria-labelledby="${id}-titulo ${id}-desc"` +
    ` font-family="sans-serif" font-size="12"${origen(todas)}>` +
    el('title', { id: `${id}-titulo` }, todas, escapar(titulo)) +
    el('desc', { id: `${id}-desc` }, todas, escapar(descripcion)) +
    el('rect', { x: 0, y: 0, width: ancho, height: alto, fill: BLANCO }, todas) +
    texto(8, 18, titulo, todas, { 'font-size': 15, 'font-weight': 'bold' }) +
    cuerpo +
    '</svg>'
  );
}

function plural(n, uno, varios) {
  return `${n} ${n === 1 ? uno : varios}`;
}

// El número con el signo menos tipográfico, como se lee.
function conSigno(n) {
  return n < 0 ? `\u2212${-n}` : String(n);
}

function recortar(cadena, n) {
  return cadena.length > n ? cadena.slice(0, n - 1) + '…' : cadena;
}

function hex(valor) {
  return `0x${valor.toString(16)}`;
}

// El resumen en palabras de la vida de los objetos, contado de la salida.
export function resumenVida(datos) {
  const sinLinea = datos.objetos.filter((o) => o.comoNace === 'sinLinea').length;
  const nunca = datos.objetos.filter((o) => o.muere === null).map((o) => o.nombre ?? 'sin nombre');
  const partes = [
    plural(datos.construcciones, 'objeto construido', 'objetos construidos'),
    plural(datos.destrucciones, 'destrucción', 'destrucciones'),
  ];
  if (sinLinea > 0) {
    const [uno, varios] = ['objeto nace sin escribir nada (una copia)', 'objetos nacen sin escribir nada (copias)'];
    partes.push(plural(sinLinea, uno, varios));
  }
  if (nunca.length === 0) partes.push('todos se destruyen');
  else partes.push(`${plural(nunca.length, 'no se destruye', 'no se destruyen')} nunca: ${nunca.join(', ')}`);
  for (const c of datos.cuentas) partes.push(`la cuenta de ${c.clase} acaba en ${conSigno(c.final)}`);
  return partes.join(', ') + '.';
}

// Lo que la barra de un objeto dice al lado, además del nombre.
function notaDe(o) {
  const notas = [];
  if (o.muere === null) notas.push('no se destruye nunca');
  else if (o.comoNace === 'sinLinea') notas.push(o.nace ? 'copia: se ve al mostrarse' : 'copia: nace sin escribir nada');
  else if (o.comoNace === 'copia') notas.push('copia');
  if (o.muere && o.nombreFinal && o.nombreFinal !== (o.nombre ?? 'sin nombre')) notas.push(`muere como ${o.nombreFinal}`);
  return notas.join('; ');
}

// «Vida de los objetos»: una barra por objeto, de la línea en que nace a la
// línea en que muere, y debajo la cuenta de instancias de cada clase. La
// forma de la barra, no su color, dice cómo nace y cómo muere.
export function svgVida(datos, id = 'vida') {
  const total = Math.max(datos.lineas, 1);
  const todas = tramo(1, total);
  const [izquierda, ancho, derecha, fila, arriba] = [190, 760, 20, 18, 58];
  const x = (linea) => izquierda + ((linea - 1) / Math.max(total - 1, 1)) * (ancho - izquierda - derecha);
  const rayas = 'url(#' + id + '-rayas)';
  const estilos = {
    normal: { fill: BARRA, stroke: BARRA },
    sinLinea: { fill: BLANCO, stroke: BARRA, 'stroke-dasharray': '3 2' },
    nunca: { fill: rayas, stroke: BARRA },
  };
  const patron = { id: `${id}-rayas`, width: 6, height: 6, patternUnits: 'userSpaceOnUse' };
  let cuerpo = el('defs', {}, todas,
    el('pattern', { ...patron, patternTransform: 'rotate(45)' }, todas,
      el('rect', { width: 6, height: 6, fill: BLANCO }, todas) +
        el('line', { x1: 0, y1: 0, x2: 0, y2: 6, stroke: BARRA, 'stroke-width': 3 }, todas)));
  const leyenda = [
    [estilos.normal, 'nace y muere en la salida'],
    [estilos.sinLinea, 'nace sin escribir nada'],
    [estilos.nunca, 'no se destruye nunca'],
  ];
  leyenda.forEach(([estilo, cadena], k) => {
    cuerpo += el('rect', { x: 8 + k * 200, y: 28, width: 24, height: 10, ...estilo }, todas);
    cuerpo += texto(38 + k * 200, 37, cadena, todas);
  });

  datos.objetos.forEach((o, i) => {
    const y = arriba + i * fila;
    const lineas = [o.nace?.desde, o.nace?.hasta, o.muere?.desde, o.muere?.hasta].filter((v) => v !== undefined);
    const x1 = x(lineas[0]);
    const x2 = o.muere ? Math.max(x(o.muere.hasta), x1 + 6) : ancho - derecha;
    const barra = { x: x1, y: y + 3, width: x2 - x1, height: fila - 6 };
    let grupo = texto(izquierda - 6, y + 12, recortar(o.nombre ?? 'sin nombre', 28), lineas, { 'text-anchor': 'end' });
    if (o.muere === null) {
      // Con punta al final: sigue vivo cuando acaba la salida.
      grupo += el('rect', { ...barra, ...estilos.nunca }, lineas);
      grupo += el('path', { d: `M${x2} ${y + 1} l7 ${fila / 2 - 1} l-7 ${fila / 2 - 1} z`, fill: BARRA }, lineas);
    } else {
      grupo += el('rect', { ...barra, ...estilos[o.comoNace === 'sinLinea' ? 'sinLinea' : 'normal'] }, lineas);
    }
    const nota = notaDe(o);
    if (nota) {
      // Tras la barra si cabe; si no, dentro (en blanco) o delante.
      const largo = nota.length * 6;
      let donde = { x: x1 - 4, 'text-anchor': 'end' };
      if (x2 + 10 + largo < ancho) donde = { x: x2 + 10 };
      else if (o.muere && o.comoNace !== 'sinLinea' && x2 - x1 > largo + 12) {
        donde = { x: x2 - 6, 'text-anchor': 'end', fill: BLANCO };
      }
      grupo += texto(donde.x, y + 12, nota, lineas, { ...donde, 'font-style': 'italic', 'font-size': 11 });
    }
    cuerpo += el('g', { class: 'objeto' }, lineas, grupo);
  });

  // El eje: números de línea de la salida.
  const yEje = arriba + datos.objetos.length * fila + 6;
  const paso = [1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000].find((p) => total / p <= 10) ?? Math.ceil(total / 10);
  const pequeno = { fill: SUAVE, 'font-size': 10 };
  let eje = el('line', { x1: izquierda, x2: ancho - derecha, y1: yEje, y2: yEje, stroke: SUAVE }, todas);
  for (let n = 1; n <= total; n = n === 1 && paso > 1 ? paso : n + paso) {
    eje += el('line', { x1: x(n), x2: x(n), y1: yEje, y2: yEje + 4, stroke: SUAVE }, [n]);
    eje += texto(x(n), yEje + 15, String(n), [n], { ...pequeno, 'text-anchor': 'middle' });
  }
  eje += texto(izquierda - 12, yEje + 15, 'línea de la salida', todas, { ...pequeno, 'text-anchor': 'end' });
  cuerpo += el('g', { class: 'eje' }, todas, eje);

  let y0 = yEje + 26;
  for (const c of datos.cuentas) {
    cuerpo += cuenta(c, y0, x, izquierda, ancho - derecha);
    y0 += 90;
  }
  return lienzo(id, ancho, y0 + 8, 'Vida de los objetos', resumenVida(datos), todas, cuerpo);
}

// La cuenta de instancias de una clase, en escalones: cada uno sale de la
// línea que escribe el nuevo valor.
function cuenta(c, y0, x, izquierda, derecha) {
  const valores = [0, ...c.pasos.map((p) => p.valor)];
  const max = Math.max(...valores);
  const min = Math.min(...valores);
  const y = (v) => y0 + 20 + ((max - v) / Math.max(max - min, 1)) * 60;
  const lineas = c.pasos.flatMap((p) => [p.desde, p.hasta]);
  const ultimo = c.pasos.at(-1);
  let grupo = texto(8, y0 + 12, `Cuenta de ${c.clase}`, lineas, { 'font-weight': 'bold' });
  grupo += texto(8, y0 + 28, `acaba en ${conSigno(c.final)}`, [ultimo.desde, ultimo.hasta]);
  grupo += el('line', { x1: izquierda, x2: derecha, y1: y(0), y2: y(0), stroke: SUAVE, 'stroke-dasharray': '4 3' }, lineas);
  // Los valores que toma, a la izquierda, como en un eje.
  const distintos = [...new Set(valores)].sort((p, q) => p - q);
  for (const v of distintos.length <= 8 ? distintos : [min, 0, max]) {
    grupo += texto(izquierda - 4, y(v) + 4, conSigno(v), lineas, { fill: SUAVE, 'font-size': 10, 'text-anchor': 'end' });
  }
  let anterior = 0;
  let xa = x(c.pasos[0].desde);
  c.pasos.forEach((p, i) => {
    const suyas = [p.desde, p.hasta];
    const xs = x(p.desde);
    const xf = i + 1 < c.pasos.length ? x(c.pasos[i + 1].desde) : derecha;
    const d = `M${xa} ${y(anterior)} H${xs} V${y(p.valor)} H${xf}`;
    const titulo = el('title', {}, suyas, escapar(`línea ${p.desde}: ${conSigno(p.valor)}`));
    grupo += el('path', { d, fill: 'none', stroke: TINTA, 'stroke-width': 2, class: 'paso' }, suyas, titulo);
    grupo += el('circle', { cx: xs, cy: y(p.valor), r: 2.5, fill: TINTA }, suyas);
    anterior = p.valor;
    xa = xf;
  });
  return el('g', { class: 'cuenta', 'data-clase': c.clase }, lineas, grupo);
}

// El resumen en palabras de dónde vive cada cosa.
export function resumenMemoria(datos) {
  const total = datos.regiones.reduce((s, r) => s + r.sitios.length, 0);
  const regiones = datos.regiones.map((r) => `${r.titulo.toLowerCase()} (${r.sitios.length})`);
  const cuantas = `${plural(total, 'dirección', 'direcciones')} en ${plural(regiones.length, 'región', 'regiones')}`;
  const partes = [`${cuantas}: ${regiones.join(', ')}`];
  if (datos.flechas.length > 0) {
    const flechas = datos.flechas.map((f) => `de ${f.de} a ${f.a}`);
    partes.push(`${plural(flechas.length, 'flecha', 'flechas')}: ${flechas.join(', ')}`);
  }
  for (const d of datos.distancias) partes.push(`${d.bytes} bytes de ${d.de} a ${d.a}`);
  for (const c of datos.campos) partes.push(`${c.a} está ${plural(c.bytes, 'byte', 'bytes')} después de ${c.de}`);
  return partes.join('; ') + '.';
}

// Cada región con su borde: se distinguen también en gris.
const BORDE_REGION = {
  pila: 'none',
  pilaOMonton: '8 3 2 3',
  monton: '6 3',
  fueraDeLaPila: '6 3',
  estatica: '2 2',
};

// Las filas de una región: la altura de cada sitio, y su y a escala de su
// dirección (la mayor arriba) mientras las etiquetas no se pisan.
function colocar(region, arriba, paso) {
  const alturas = region.sitios.map((s) => (s.etiquetas.length + 1) * paso + 6);
  const altura = Math.max(alturas.reduce((a, b) => a + b, 0) * 1.5, 120);
  const hi = region.sitios[0].direccion;
  const lo = region.sitios.at(-1).direccion;
  const escala = hi > lo ? (altura - alturas.at(-1)) / (hi - lo) : 0;
  let minimo = arriba;
  const ys = region.sitios.map((s, j) => {
    const y = Math.max(arriba + (hi - s.direccion) * escala, minimo);
    minimo = y + alturas[j];
    return y;
  });
  return { ys, fin: minimo, bytesPorPixel: escala > 0 ? 1 / escala : '' };
}

// «Dónde vive cada cosa»: una columna por región, con las direcciones de
// mayor a menor, a escala dentro de la región mientras las etiquetas caben;
// flechas de cada puntero a lo que apunta y corchetes con las distancias.
export function svgMemoria(datos, id = 'memoria') {
  const todas = tramo(1, Math.max(datos.lineas, 1));
  const [columna, arriba, paso] = [270, 56, 13];
  const ancho = Math.max(datos.regiones.length, 1) * columna + 20;
  const planos = datos.regiones.map((r, i) => ({ r, x0: 10 + i * columna, ...colocar(r, arriba + 24, paso) }));
  const alto = Math.max(...planos.map((p) => p.fin));
  const donde = new Map();
  for (const { r, x0, ys } of planos) r.sitios.forEach((s, j) => donde.set(s.direccion, { x: x0, y: ys[j] + 5 }));
  const punta = { id: `${id}-punta`, viewBox: '0 0 10 10', refX: 9, refY: 5, markerWidth: 7, markerHeight: 7 };
  const triangulo = el('path', { d: 'M0 0 L10 5 L0 10 z', fill: TINTA }, todas);
  let cuerpo = el('defs', {}, todas, el('marker', { ...punta, orient: 'auto-start-reverse' }, todas, triangulo));

  for (const { r, x0, bytesPorPixel } of planos) {
    const lineas = r.sitios.flatMap((s) => s.lineas);
    const fondo = { fill: '#f2f2f2', stroke: SUAVE, 'stroke-dasharray': BORDE_REGION[r.nombre] };
    let grupo = el('rect', { x: x0, y: arriba, width: columna - 10, height: alto - arriba + 8, ...fondo }, lineas);
    grupo += texto(x0 + 8, arriba + 16, r.titulo, lineas, { 'font-weight': 'bold' });
    const attrs = { class: 'region', 'data-region': r.nombre, 'data-bytes-por-pixel': bytesPorPixel };
    cuerpo += el('g', attrs, lineas, grupo);
  }
  const pequeno = { 'text-anchor': 'end', 'font-size': 10 };
  for (const d of datos.distancias) {
    const [a, b] = [donde.get(d.desde), donde.get(d.hasta)];
    if (!a || !b) continue;
    const medio = (a.y + b.y) / 2;
    const linea = { d: corchete(a.x + 42, a.y, b.y), fill: 'none', stroke: TINTA, 'stroke-width': 1.5 };
    let grupo = el('path', linea, [d.linea]);
    grupo += texto(a.x + 39, medio - 1, String(d.bytes), [d.linea], pequeno);
    grupo += texto(a.x + 39, medio + 10, 'bytes', [d.linea], pequeno);
    cuerpo += el('g', { class: 'distancia', 'data-bytes': d.bytes }, [d.linea], grupo);
  }
  for (const c of datos.campos) {
    const [a, b] = [donde.get(c.desde), donde.get(c.hasta)];
    if (!a || !b || a.x !== b.x) continue;
    const linea = { d: corchete(a.x + 34, a.y, b.y), fill: 'none', stroke: TINTA, 'stroke-dasharray': '2 2' };
    let grupo = el('path', linea, c.lineas);
    grupo += texto(a.x + 32, (a.y + b.y) / 2 + 4, `+${c.bytes}`, c.lineas, pequeno);
    cuerpo += el('g', { class: 'campo', 'data-bytes': c.bytes }, c.lineas, grupo);
  }
  for (const f of datos.flechas) {
    const [a, b] = [donde.get(f.desde), donde.get(f.hasta)];
    if (!a || !b) continue;
    // Sale por la derecha del sitio; llega por la izquierda desde otra
    // región, por la derecha dentro de la misma.
    const xa = a.x + 60;
    const xb = a.x === b.x ? b.x + 62 : b.x + 48;
    const [c1, c2] = a.x === b.x ? [xa + 190, xb + 190] : [(xa + xb) / 2, (xa + xb) / 2];
    const attrs = {
      d: `M${xa} ${a.y} C${c1} ${a.y} ${c2} ${b.y} ${xb} ${b.y}`,
      fill: 'none',
      stroke: TINTA,
      'stroke-width': 1.5,
      'marker-end': 'url(#' + id + '-punta)',
      class: 'flecha',
      'data-de': hex(f.desde),
      'data-a': hex(f.hasta),
    };
    cuerpo += el('path', attrs, f.lineas, el('title', {}, f.lineas, escapar(`${f.nombre} apunta a ${hex(f.hasta)}`)));
  }
  // Los sitios, encima de las flechas y con un halo del color del fondo:
  // una flecha que cruza su texto no lo tapa.
  const halo = { stroke: '#f2f2f2', 'stroke-width': 3, 'paint-order': 'stroke' };
  for (const { r, x0, ys } of planos) {
    r.sitios.forEach((s, j) => {
      let sitio = el('rect', { x: x0 + 50, y: ys[j], width: 10, height: 10, fill: BARRA }, s.lineas);
      sitio += texto(x0 + 66, ys[j] + 9, hex(s.direccion), s.lineas, { 'font-family': 'monospace', ...halo });
      s.etiquetas.forEach((e, k) => {
        sitio += texto(x0 + 66, ys[j] + 9 + (k + 1) * paso, recortar(e, 30), s.lineas, halo);
      });
      cuerpo += el('g', { class: 'sitio', 'data-region': r.nombre, 'data-direccion': hex(s.direccion) }, s.lineas, sitio);
    });
  }
  return lienzo(id, ancho, alto + 20, 'Dónde vive cada cosa', resumenMemoria(datos), todas, cuerpo);
}

// --- Todo junto ---------------------------------------------------------------

// Las figuras que la salida permite dibujar, con sus datos y su SVG: la vida
// de los objetos si hay construcciones o destrucciones, dónde vive cada cosa
// si hay direcciones. opciones.prefijo va delante de los id del SVG, para
// que dos figuras en una misma página no los repitan; opciones.pila, los
// límites de la pila si quien llama los sabe.
export function figuras(texto, opciones = {}) {
  const prefijo = opciones.prefijo ?? '';
  const resultado = [];
  const regiones = regionesDeLaSalida(texto, opciones);
  const vida = vidaDeLosObjetos(texto, { regionDe: regiones.regionDe });
  if (vida.construcciones + vida.destrucciones > 0) {
    const svg = svgVida(vida, `${prefijo}vida`);
    resultado.push({ tipo: 'vida', titulo: 'Vida de los objetos', datos: vida, svg });
  }
  const memoria = dondeViveCadaCosa(texto, { ...opciones, regiones });
  if (memoria.regiones.length > 0) {
    const svg = svgMemoria(memoria, `${prefijo}memoria`);
    resultado.push({ tipo: 'memoria', titulo: 'Dónde vive cada cosa', datos: memoria, svg });
  }
  return resultado;
}
