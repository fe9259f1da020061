// Los ficheros del capítulo en la página: cada uno se puede ver (como texto
// o, si no lo es, como bytes), descargar y borrar, y se puede subir uno
// nuevo. Con el programa en marcha los ficheros son suyos (los guarda él en
// cada lectura): nada se cambia hasta que termine, y la página lo dice.

'use strict';

const WINDOWS_1252 = new TextDecoder('windows-1252');

// Lo que se puede subir: lo que cabe con holgura en el almacenamiento local.
const TAMANO_MAXIMO = 1 << 20;

// Un fichero es texto si solo lleva letras, blancos y saltos de línea de
// Latin-1: ningún byte de control salvo el tabulador, CR y LF.
function esTexto(bytes) {
  return bytes.every((b) => b === 9 || b === 10 || b === 13 || (b >= 32 && b !== 127 && (b < 128 || b >= 160)));
}

// Los bytes de un fichero binario, 16 por línea: la posición, cada byte en
// hexadecimal y los que se pueden escribir, como caracteres.
export function volcado(bytes) {
  const lineas = [];
  for (let i = 0; i < bytes.length; i += 16) {
    const trozo = Array.from(bytes.subarray(i, i + 16));
    const hex = trozo.map((b) => b.toString(16).padStart(2, '0')).join(' ');
    const letras = trozo.map((b) => (b >= 32 && b < 127 ? String.fromCharCode(b) : '.')).join('');
    lineas.push(`${i.toString(16).padStart(8, '0')}  ${hex.padEnd(47)}  ${letras}`);
  }
  return lineas.join('\n');
}

// Un nombre que el programa puede abrir en su carpeta: sin barras, sin ser
// `.` ni `..`, y de longitud razonable.
export function nombreValido(nombre) {
  return nombre.length > 0 && nombre.length <= 100 && !/[/\\\0]/.test(nombre) && nombre !== '.' && nombre !== '..';
}

export class Ficheros {
  constructor(consola, { lista, subir, borrarTodos, aviso }) {
    this.consola = consola;
    this.lista = lista;
    this.subir = subir;
    this.borrarTodos = borrarTodos;
    this.aviso = aviso;
    this.abiertos = new Set();
    this.enlaces = [];
    borrarTodos.addEventListener('click', () => consola.borrarFicheros());
    subir.addEventListener('change', () => this.subirElegido());
  }

  async subirElegido() {
    const [fichero] = this.subir.files;
    this.subir.value = '';
    if (!fichero) return;
    if (!nombreValido(fichero.name)) {
      this.aviso.textContent = `No se sube ${fichero.name}: el nombre no vale para un fichero de la carpeta del programa.`;
    } else if (fichero.size > TAMANO_MAXIMO) {
      this.aviso.textContent = `No se sube ${fichero.name}: pasa de 1 MB, y no cabría en el navegador.`;
    } else if (this.consola.guardarFichero(fichero.name, new Uint8Array(await fichero.arrayBuffer()))) {
      this.aviso.textContent = `Subido: ${fichero.name}.`;
    }
  }

  boton(texto, accion) {
    const boton = document.createElement('button');
    boton.type = 'button';
    boton.textContent = texto;
    boton.addEventListener('click', accion);
    return boton;
  }

  mostrar() {
    const enMarcha = this.consola.ejecutando;
    this.borrarTodos.disabled = enMarcha;
    this.subir.disabled = enMarcha;
    for (const url of this.enlaces) URL.revokeObjectURL(url);
    this.enlaces = [];
    this.lista.replaceChildren();
    const ficheros = Object.entries(this.consola.ficheros).sort(([a], [b]) => a.localeCompare(b));
    for (const [nombre, bytes] of ficheros) {
      const elemento = document.createElement('li');
      elemento.dataset.fichero = nombre;
      const codigo = document.createElement('code');
      codigo.textContent = nombre;
      const ver = this.boton(this.abiertos.has(nombre) ? 'Ocultar' : 'Ver', () => {
        if (this.abiertos.has(nombre)) this.abiertos.delete(nombre);
        else this.abiertos.add(nombre);
        this.mostrar();
      });
      ver.setAttribute('aria-expanded', String(this.abiertos.has(nombre)));
      const descargar = document.createElement('a');
      descargar.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
      this.enlaces.push(descargar.href);
      descargar.download = nombre;
      descargar.textContent = 'Descargar';
      const borrar = this.boton('Borrar', () => this.consola.borrarFichero(nombre));
      borrar.disabled = enMarcha;
      elemento.append(codigo, ` (${bytes.length} bytes) `, ver, ' ', descargar, ' ', borrar);
      if (this.abiertos.has(nombre)) {
        const contenido = document.createElement('pre');
        contenido.tabIndex = 0;
        contenido.className = 'contenido';
        const texto = esTexto(bytes);
        contenido.setAttribute('aria-label', `${nombre}, ${texto ? 'como texto' : 'sus bytes'}`);
        contenido.textContent = texto ? WINDOWS_1252.decode(bytes) : volcado(bytes);
        elemento.append(contenido);
      }
      this.lista.append(elemento);
    }
    for (const nombre of this.abiertos) if (!ficheros.some(([n]) => n === nombre)) this.abiertos.delete(nombre);
    if (!ficheros.length) {
      const elemento = document.createElement('li');
      elemento.textContent = 'ninguno';
      this.lista.append(elemento);
    }
  }
}
