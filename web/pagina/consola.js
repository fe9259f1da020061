// El terminal de una página de capítulo: xterm.js muestra lo que escribe el
// programa y edita la línea que se teclea, como lo haría el terminal del
// estudiante en modo canónico: eco local, retroceso, Intro entrega la línea
// y Ctrl+D acaba la entrada. Lo que se teclea antes de que el programa lo
// pida espera en la cola, con su eco ya en pantalla.
//
// Los programas escriben Latin-1, que para las letras del castellano coincide
// con Windows-1252: la página decodifica cada byte como Windows-1252 para
// mostrarlo y codifica lo tecleado de vuelta (la «ñ» es 0xF1 en los dos
// sentidos). Un carácter que no existe en Windows-1252 se teclea como `?`.

'use strict';

const WINDOWS_1252 = new TextDecoder('windows-1252');
const BYTE_DE = new Map();
for (let b = 0; b < 256; b++) {
  const c = WINDOWS_1252.decode(Uint8Array.of(b));
  if (!BYTE_DE.has(c)) BYTE_DE.set(c, b);
}
const INTERROGACION = 0x3f;

// Tamaño de la zona compartida: la línea más larga que se entrega de una vez
// (el resto va en la entrega siguiente, como en un terminal).
const ZONA = 1 << 16;

class Almacen {
  // Los ficheros de un capítulo, en el almacenamiento local del navegador:
  // se conservan entre ejecuciones y entre visitas a la página.
  constructor(clave) {
    this.clave = `cuaderno.ficheros.${clave}`;
    this.memoria = {};
  }

  leer() {
    try {
      const texto = localStorage.getItem(this.clave);
      if (texto === null) return {};
      const guardados = {};
      for (const [nombre, base64] of Object.entries(JSON.parse(texto))) {
        guardados[nombre] = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      }
      return guardados;
    } catch {
      // Sin almacenamiento local (modo privado, por ejemplo): solo en memoria.
      return { ...this.memoria };
    }
  }

  escribir(ficheros) {
    this.memoria = { ...ficheros };
    try {
      const texto = {};
      for (const [nombre, bytes] of Object.entries(ficheros)) {
        let binario = '';
        for (const b of bytes) binario += String.fromCharCode(b);
        texto[nombre] = btoa(binario);
      }
      localStorage.setItem(this.clave, JSON.stringify(texto));
    } catch {
      // Se quedan en memoria.
    }
  }

  borrar() {
    this.memoria = {};
    try {
      localStorage.removeItem(this.clave);
    } catch {
      // Nada que borrar fuera de la memoria.
    }
  }
}

// Lo que lee un lector de pantalla: las últimas escrituras del programa.
const LECTURA_MAXIMA = 50;

// Las columnas del terminal siguen el ancho de su caja: caben las enteras
// que quepan (nunca menos de 20), y no se dibuja nada fuera de ella.
const COLUMNAS_MINIMAS = 20;

// Un texto en Latin-1 (como lo deja `build/bin/latin1`): cada carácter, su
// byte de Windows-1252, o `?` si no lo tiene.
export function enLatin1(texto) {
  return Uint8Array.from(texto, (c) => BYTE_DE.get(c) ?? INTERROGACION);
}

export class Consola {
  // alEscribir(texto, deLaSalida): cada texto que va al terminal, en su
  // orden, y si es de la salida estándar del programa.
  constructor(elemento, { capitulo, alCambiar, lectura = null, alEscribir = null }) {
    Terminal.strings.promptLabel = 'Entrada del programa';
    Terminal.strings.tooMuchOutput = 'Demasiada salida para leerla';
    this.terminal = new Terminal({
      convertEol: true,
      cursorBlink: true,
      fontSize: 14,
      rows: 24,
      cols: 80,
      scrollback: 5000,
    });
    this.caja = elemento;
    this.terminal.open(elemento);
    this.terminal.textarea.setAttribute('aria-label', 'Terminal: lo que escribes aquí le llega al programa');
    // `Tab` y `Mayús+Tab` no llegan al programa (ninguno lee un tabulador): el
    // navegador pasa al mando siguiente o al anterior, y el teclado nunca
    // queda atrapado en el terminal.
    this.terminal.attachCustomKeyEventHandler((e) => e.key !== 'Tab');
    this.terminal.onData((datos) => this.teclear(datos));
    this.lectura = lectura;
    this.ajustar();
    new ResizeObserver(() => this.ajustar()).observe(elemento);
    this.almacen = new Almacen(capitulo);
    this.alCambiar = alCambiar;
    this.alEscribir = alEscribir;
    this.trabajador = null;
    this.estado = null;
    this.primerAviso = null;
    this.fin = null;
    this.salida = [];
    this.errores = [];
    this.pendientes = 0;
    this.generacion = 0;
    this.esperando = false;
    this.cola = [];
  }

  // El ancho de una celda es el de la pantalla de `xterm` entre sus columnas;
  // el de la caja, su contenido sin el relleno.
  ajustar() {
    const pantalla = this.caja.querySelector('.xterm-screen');
    const celda = pantalla ? pantalla.getBoundingClientRect().width / this.terminal.cols : 0;
    if (!celda) return;
    const estilo = getComputedStyle(this.caja);
    const ancho = this.caja.clientWidth - parseFloat(estilo.paddingLeft) - parseFloat(estilo.paddingRight);
    const columnas = Math.max(COLUMNAS_MINIMAS, Math.floor(ancho / celda));
    if (columnas !== this.terminal.cols) this.terminal.resize(columnas, this.terminal.rows);
  }

  // Cada escritura del programa, también en la zona que lee un lector de
  // pantalla (una región viva: la anuncia al llegar).
  anunciar(texto) {
    if (!this.lectura || !texto.trim()) return;
    const parrafo = document.createElement('p');
    parrafo.textContent = texto;
    this.lectura.append(parrafo);
    while (this.lectura.childElementCount > LECTURA_MAXIMA) this.lectura.firstElementChild.remove();
  }

  // El programa espera una línea y el terminal ya muestra todo lo escrito.
  get quieto() {
    return this.esperando && !this.cola.length && this.pendientes === 0;
  }

  // Lo que muestra el terminal, línea a línea (las partidas por el ancho,
  // unidas), sin los blancos del final de cada línea.
  texto() {
    const buffer = this.terminal.buffer.active;
    const lineas = [];
    for (let i = 0; i < buffer.length; i++) {
      const linea = buffer.getLine(i);
      const siguiente = buffer.getLine(i + 1);
      const partida = siguiente !== undefined && siguiente.isWrapped;
      const texto = linea.translateToString(!partida);
      if (linea.isWrapped && lineas.length) lineas[lineas.length - 1] += texto;
      else lineas.push(texto);
    }
    return lineas.join('\n').replace(/ +(?=\n)/g, '').replace(/\s+$/, '');
  }

  escribir(texto, deLaSalida = false) {
    this.alEscribir?.(texto, deLaSalida);
    this.pendientes++;
    const generacion = this.generacion;
    this.terminal.write(texto, () => {
      if (generacion === this.generacion) this.pendientes--;
    });
  }

  // Cuándo pidió el programa su primera lectura o, si no lee, cuándo
  // terminó, en el reloj de `performance.now()`, que empieza cuando se pide
  // la página; null mientras no pasa ninguna de las dos cosas. El banco de
  // medidas lo usa.
  get hastaElAviso() {
    return this.primerAviso ?? this.fin;
  }

  get ejecutando() {
    return this.trabajador !== null;
  }

  get ficheros() {
    return this.almacen.leer();
  }

  // Los ficheros solo cambian desde fuera con el programa parado: en marcha,
  // él los guarda en cada lectura y se perdería el cambio.
  borrarFicheros() {
    if (this.ejecutando) return;
    this.almacen.borrar();
    this.alCambiar();
  }

  borrarFichero(nombre) {
    if (this.ejecutando) return;
    const ficheros = this.almacen.leer();
    delete ficheros[nombre];
    this.almacen.escribir(ficheros);
    this.alCambiar();
  }

  guardarFichero(nombre, bytes) {
    if (this.ejecutando) return false;
    this.almacen.escribir({ ...this.almacen.leer(), [nombre]: bytes });
    this.alCambiar();
    return true;
  }

  // enfocar: el terminal recibe el teclado (cuando quien lee lo pidió con
  // un mando; nunca al cargar la página). entrada: unos bytes que el
  // programa lee como de una tubería, sin eco y con el fin de la entrada
  // detrás (lo tecleado no le llega); sin ella, lee del teclado.
  ejecutar(programa, argumentos, { enfocar = false, entrada = null } = {}) {
    this.parar(false);
    this.lectura?.replaceChildren();
    // El borrado va en la cola de escritura del terminal, tras lo que aún
    // quede por mostrar del programa anterior: `reset()` lo haría antes.
    this.generacion++;
    this.pendientes = 0;
    this.escribir('\x1bc');
    this.estado = null;
    this.salida = [];
    this.errores = [];
    this.linea = [];
    this.cola = entrada === null ? [] : [...(entrada.length ? [entrada] : []), null];
    this.entubado = entrada !== null;
    this.esperando = false;
    this.columnaCero = true;
    this.primerAviso = null;
    this.fin = null;

    const control = new SharedArrayBuffer(8);
    const datos = new SharedArrayBuffer(ZONA);
    this.control = new Int32Array(control);
    this.zona = new Uint8Array(datos);
    const trabajador = new Worker('trabajador.js');
    this.trabajador = trabajador;
    trabajador.onmessage = (mensaje) => {
      if (this.trabajador === trabajador) this.recibir(mensaje.data);
    };
    trabajador.onerror = (error) => {
      error.preventDefault();
      if (this.trabajador === trabajador && this.estado === null) {
        this.escribirNota(`Error del navegador: ${error.message}`);
        this.acabar(null);
      }
    };
    trabajador.postMessage({ programa, argumentos, control, datos, ficheros: this.almacen.leer() });
    this.alCambiar();
    if (enfocar) this.terminal.focus();
  }

  // Detiene el programa en marcha; los ficheros quedan como estaban en su
  // última lectura.
  parar(avisar = true) {
    if (!this.trabajador) return;
    this.trabajador.terminate();
    this.trabajador = null;
    if (avisar) {
      this.escribirNota('Programa detenido');
      this.alCambiar();
    }
  }

  recibir(m) {
    switch (m.tipo) {
      case 'salida': {
        // Byte a byte: `push(...bytes)` pasa cada byte como un argumento, y
        // por encima de unos 100 000 la llamada no cabe en la pila.
        const destino = m.fd === 2 ? this.errores : this.salida;
        for (const b of m.bytes) destino.push(b);
        const texto = WINDOWS_1252.decode(m.bytes);
        if (texto.length) {
          this.escribir(texto, m.fd !== 2);
          this.anunciar(texto);
          this.columnaCero = texto.endsWith('\n');
        }
        break;
      }
      case 'leer':
        if (this.primerAviso === null) this.primerAviso = performance.now();
        this.esperando = true;
        this.entregar();
        break;
      case 'ficheros':
        this.almacen.escribir(m.ficheros);
        this.alCambiar();
        break;
      case 'aviso':
        this.escribirNota(m.texto);
        break;
      case 'fin':
        this.acabar(m.estado);
        break;
    }
  }

  acabar(estado) {
    this.fin = performance.now();
    this.estado = estado;
    this.trabajador.terminate();
    this.trabajador = null;
    if (estado !== null) this.escribirNota(`El programa terminó con estado ${estado}`);
    this.alCambiar();
  }

  escribirNota(texto) {
    const salto = this.columnaCero ? '' : '\n';
    this.escribir(`${salto}\x1b[2m[${texto}]\x1b[0m\n`);
    this.anunciar(texto);
    this.columnaCero = true;
  }

  eco(texto) {
    this.escribir(texto);
    if (texto.length) this.columnaCero = texto.endsWith('\n');
  }

  teclear(datos) {
    if (!this.ejecutando || this.entubado) return;
    // Flechas, teclas de función y demás secuencias: el terminal canónico no
    // las edita.
    if (datos.startsWith('\x1b')) return;
    let anterior = '';
    for (const c of datos) {
      if (c === '\n' && anterior === '\r') {
        anterior = c;
        continue;
      }
      anterior = c;
      if (c === '\r' || c === '\n') {
        this.eco('\n');
        this.cola.push(Uint8Array.from([...this.linea, 0x0a]));
        this.linea = [];
      } else if (c === '\x7f' || c === '\b') {
        if (this.linea.length) {
          this.linea.pop();
          this.eco('\b \b');
        }
      } else if (c === '\x15') {
        this.eco('\b \b'.repeat(this.linea.length));
        this.linea = [];
      } else if (c === '\x04') {
        // Como en un terminal: con la línea a medias, la entrega sin salto de
        // línea; con la línea vacía, el fin de la entrada.
        this.cola.push(this.linea.length ? Uint8Array.from(this.linea) : null);
        this.linea = [];
      } else if (c === '\x03') {
        this.parar();
        return;
      } else if (c >= ' ') {
        const b = BYTE_DE.get(c) ?? INTERROGACION;
        this.linea.push(b);
        this.eco(WINDOWS_1252.decode(Uint8Array.of(b)));
      }
    }
    this.entregar();
  }

  entregar() {
    // Tras el fin de una tubería, cada lectura vuelve a dar el fin.
    if (this.esperando && !this.cola.length && this.entubado) this.cola.push(null);
    if (!this.esperando || !this.cola.length) return;
    let entrega = this.cola.shift();
    let n = -1;
    if (entrega !== null) {
      if (entrega.length > ZONA) {
        this.cola.unshift(entrega.subarray(ZONA));
        entrega = entrega.subarray(0, ZONA);
      }
      this.zona.set(entrega);
      n = entrega.length;
    }
    this.esperando = false;
    Atomics.store(this.control, 1, n);
    Atomics.store(this.control, 0, 1);
    Atomics.notify(this.control, 0);
  }
}
