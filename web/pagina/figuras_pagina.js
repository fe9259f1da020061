// Las figuras de cada ejecución en la página del capítulo: al terminar un
// programa o una rutina, las que figuras.js saca de su salida estándar se
// dibujan bajo el terminal, y pulsar una barra o una dirección marca en el
// terminal las líneas de la salida de las que sale.
//
// Las líneas de la salida no son las del terminal: en él están también el
// eco de lo tecleado (la salida sigue en la misma línea que la pregunta,
// el terminal salta de línea con el Intro), la salida de error y las notas
// de la página, y una línea larga ocupa varias filas. Por eso se cuenta, en
// todo lo que se escribe en el terminal, cuántos saltos de línea hay antes
// de cada línea de la salida.
import { figuras } from './figuras.js';

const WINDOWS_1252 = new TextDecoder('windows-1252');

// `xterm` salta de línea con LF, VT y FF; ESC c borra el terminal entero.
const SALTO = /[\n\v\f]/g;
const BORRADO = '\x1bc';

// Lo que se puede pulsar en cada figura.
const PULSABLES = 'g.objeto, path.paso, g.sitio, path.flecha, g.distancia, g.campo';

function tramoEnPalabras(desde, hasta) {
  return desde === hasta ? `la línea ${desde}` : `las líneas ${desde} a ${hasta}`;
}

// Lo que dice un elemento: su título, si lo tiene, o sus textos.
function loQueDice(elemento) {
  const titulo = [...elemento.children].find((hijo) => hijo.tagName === 'title');
  if (titulo) return titulo.textContent;
  return [...elemento.querySelectorAll('text')].map((t) => t.textContent).join(', ');
}

export class FigurasDeLaEjecucion {
  // lugar: el elemento vacío de la página donde van las figuras.
  constructor(lugar) {
    this.lugar = lugar;
    this.consola = null;
    this.empezar();
    // Hasta que se borra el terminal para la primera ejecución, no hay
    // ninguna que dibujar.
    this.dibujadas = true;
  }

  empezar() {
    // saltos: los del terminal desde que se borró. inicios[k] y finales[k]:
    // tras cuántos saltos empieza y acaba la línea k + 1 de la salida;
    // ultimaEscrita, para la última si no acaba en salto de línea.
    this.saltos = 0;
    this.inicios = [];
    this.finales = [];
    this.enLineaNueva = true;
    this.ultimaEscrita = 0;
    this.dibujadas = false;
  }

  // Cada texto que va al terminal, en su orden; deLaSalida, si es de la
  // salida estándar del programa.
  escrito(texto, deLaSalida) {
    const borrado = texto.lastIndexOf(BORRADO);
    if (borrado >= 0) {
      this.empezar();
      this.limpiar();
      texto = texto.slice(borrado + BORRADO.length);
    }
    if (!deLaSalida) {
      this.saltos += (texto.match(SALTO) ?? []).length;
      return;
    }
    for (const c of texto) {
      if (this.enLineaNueva) {
        this.inicios.push(this.saltos);
        this.enLineaNueva = false;
      }
      this.ultimaEscrita = this.saltos;
      if (c === '\n') {
        this.finales.push(this.saltos);
        this.enLineaNueva = true;
      }
      if (c === '\n' || c === '\v' || c === '\f') this.saltos++;
    }
  }

  // Con cada cambio de la consola: al acabar una ejecución, sus figuras.
  alCambiar(consola) {
    this.consola = consola;
    if (consola.ejecutando || this.dibujadas) return;
    this.dibujadas = true;
    this.dibujar(figuras(WINDOWS_1252.decode(Uint8Array.from(consola.salida)), { prefijo: 'figura-' }));
  }

  // Quita las figuras de la ejecución anterior; la región, con su título,
  // se queda donde estaba.
  limpiar() {
    const caja = this.lugar.querySelector('.figuras-dibujos');
    if (!caja) return;
    caja.replaceChildren();
    this.lugar.querySelector('.figuras-marcadas').textContent = '';
    this.lugar.querySelector('.figuras-ayuda').textContent = 'Las figuras de la ejecución salen cuando termina.';
  }

  region() {
    if (!this.lugar.querySelector('.figuras-dibujos')) {
      this.lugar.innerHTML = `<section class="figuras" aria-labelledby="figuras-titulo">
<h2 id="figuras-titulo">Figuras de la ejecución</h2>
<p class="figuras-ayuda"></p>
<div class="figuras-dibujos"></div>
<p class="figuras-marcadas" role="status"></p>
</section>`;
    }
    return this.lugar.querySelector('.figuras-dibujos');
  }

  dibujar(lista) {
    if (!lista.length) {
      if (this.lugar.querySelector('.figuras-dibujos')) {
        this.lugar.querySelector('.figuras-ayuda').textContent = 'Esta ejecución no escribió nada que dibujar.';
      }
      return;
    }
    const caja = this.region();
    this.lugar.querySelector('.figuras-ayuda').textContent =
      'Pulsa una barra, un escalón, una dirección o una flecha (o llega a ella con la tecla del tabulador y pulsa Intro), y el terminal marca las líneas de la salida de las que sale.';
    caja.replaceChildren();
    for (const f of lista) {
      const figura = document.createElement('figure');
      figura.className = `figura figura-${f.tipo}`;
      figura.dataset.tipo = f.tipo;
      figura.innerHTML = f.svg;
      const svg = figura.querySelector('svg');
      // Con partes que se pulsan, el dibujo es un grupo: un role="img" no
      // puede tener dentro mandos, que un lector de pantalla no vería.
      const id = svg.getAttribute('aria-labelledby').split(' ');
      svg.setAttribute('role', 'group');
      svg.setAttribute('aria-labelledby', id[0]);
      svg.setAttribute('aria-describedby', id[1]);
      // Su ancho, a lo sumo el natural: la hoja de estilo lo ajusta a la caja.
      svg.style.setProperty('--ancho', `${svg.getAttribute('width')}px`);
      svg.removeAttribute('width');
      svg.removeAttribute('height');
      for (const e of svg.querySelectorAll(PULSABLES)) this.hacerPulsable(e);
      caja.append(figura);
    }
  }

  // Un botón para el teclado y el lector de pantalla: su nombre es lo que
  // dice (sus textos o su título), y su descripción, sus líneas.
  hacerPulsable(elemento) {
    const desde = Number(elemento.dataset.desde);
    const hasta = Number(elemento.dataset.hasta);
    elemento.setAttribute('tabindex', '0');
    elemento.setAttribute('role', 'button');
    const lineas = document.createElementNS('http://www.w3.org/2000/svg', 'desc');
    lineas.textContent = `${tramoEnPalabras(desde, hasta)} de la salida`;
    elemento.append(lineas);
    elemento.addEventListener('click', () => this.marcar(elemento));
    elemento.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' && e.key !== ' ') return;
      e.preventDefault();
      this.marcar(elemento);
    });
  }

  // Las filas del terminal (de su búfer, desde 0) de las líneas desde…hasta
  // de la salida, o null si ya no están (el terminal guarda 5000 filas).
  // Se cuentan hacia atrás desde el cursor, que está tras el último salto:
  // las filas que el terminal ya descartó quedan fuera.
  filasDe(desde, hasta) {
    const buffer = this.consola.terminal.buffer.active;
    const cursor = buffer.baseY + buffer.cursorY;
    const principios = [];
    for (let i = 0; i <= cursor; i++) {
      if (!buffer.getLine(i)?.isWrapped) principios.push(i);
    }
    const descartadas = this.saltos - (principios.length - 1);
    const primera = (this.inicios[desde - 1] ?? -1) - descartadas;
    const ultima = (this.finales[hasta - 1] ?? this.ultimaEscrita) - descartadas;
    if (primera < 0 || ultima < primera || ultima >= principios.length) return null;
    const fin = ultima + 1 < principios.length ? principios[ultima + 1] - 1 : cursor;
    return { primera: principios[primera], ultima: fin };
  }

  // Marca en el terminal las líneas de un elemento, cuando el terminal ya
  // muestra todo lo escrito, y dice cuáles son.
  marcar(elemento) {
    const desde = Number(elemento.dataset.desde);
    const hasta = Number(elemento.dataset.hasta);
    const terminal = this.consola.terminal;
    for (const e of this.lugar.querySelectorAll('.marcado')) e.classList.remove('marcado');
    elemento.classList.add('marcado');
    terminal.write('', () => {
      const filas = this.filasDe(desde, hasta);
      const aviso = this.lugar.querySelector('.figuras-marcadas');
      if (filas === null) {
        terminal.clearSelection();
        const lineas = tramoEnPalabras(desde, hasta);
        aviso.textContent = `${lineas[0].toUpperCase()}${lineas.slice(1)} de la salida ya no ${desde === hasta ? 'está' : 'están'} en el terminal.`;
        return;
      }
      terminal.selectLines(filas.primera, filas.ultima);
      terminal.scrollToLine(Math.max(0, filas.primera - 1));
      this.consola.caja.scrollIntoView({ block: 'nearest' });
      const marcadas = desde === hasta ? 'Marcada' : 'Marcadas';
      aviso.textContent = `${marcadas} en el terminal ${tramoEnPalabras(desde, hasta)} de la salida: ${loQueDice(elemento)}.`;
    });
  }
}
