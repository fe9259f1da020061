// Las transcripciones de referencia (<programa>/pruebas/*.salida), leídas y
// comparadas como lo hace el comparador del cuaderno: bytes tal cual salvo
// los escapes \xHH, \\ y \{, y los marcadores {{nombre}} de las direcciones
// (el mismo nombre, el mismo valor; dos nombres de un mismo fichero, valores
// distintos; {{*}}, cualquiera).

const HEX = /^[0-9A-Fa-f]{2}$/;

// Piezas de un fichero esperado: {marcador, texto, ámbito}. El texto es una
// cadena de bytes (un carácter por byte, de 0 a 255).
export function decodificar(fuente, ambito) {
  const piezas = [];
  let literal = '';
  const cerrar = () => {
    if (literal) piezas.push({ marcador: false, texto: literal, ambito });
    literal = '';
  };
  for (let i = 0; i < fuente.length; i++) {
    const c = fuente[i];
    if (c === '\\' && i + 1 < fuente.length) {
      const s = fuente[i + 1];
      if (s === 'x' && HEX.test(fuente.slice(i + 2, i + 4))) {
        literal += String.fromCharCode(parseInt(fuente.slice(i + 2, i + 4), 16));
        i += 3;
        continue;
      }
      if (s === '\\' || s === '{') {
        literal += s;
        i += 1;
        continue;
      }
      throw new Error(`escape desconocido en lo esperado: \\${s}`);
    }
    if (c === '{' && fuente.startsWith('{{', i)) {
      const fin = fuente.indexOf('}}', i + 2);
      if (fin < 0) throw new Error('marcador sin cerrar en lo esperado');
      cerrar();
      piezas.push({ marcador: true, texto: fuente.slice(i + 2, fin), ambito });
      i = fin + 1;
      continue;
    }
    literal += c;
  }
  cerrar();
  return piezas;
}

function longitudDireccion(s, pos) {
  if (s.startsWith('(nil)', pos)) return 5;
  let m = /^0x[0-9a-fA-F]+/.exec(s.slice(pos, pos + 40));
  if (m) return m[0].length;
  m = /^-?[0-9]+/.exec(s.slice(pos, pos + 40));
  return m ? m[0].length : 0;
}

// null si la salida coincide con las piezas; si no, dónde deja de coincidir
// y por qué.
export function comparar(piezas, salida) {
  const valores = new Map();
  const usados = new Map();
  let pos = 0;
  for (const p of piezas) {
    if (!p.marcador) {
      let n = 0;
      while (n < p.texto.length && pos + n < salida.length && salida[pos + n] === p.texto[n]) n++;
      if (n < p.texto.length) return { pos: pos + n, motivo: 'los bytes difieren' };
      pos += n;
      continue;
    }
    const n = longitudDireccion(salida, pos);
    if (!n) return { pos, motivo: `se esperaba una dirección {{${p.texto}}}` };
    const valor = salida.slice(pos, pos + n);
    if (p.texto !== '*') {
      if (valores.has(p.texto) && valores.get(p.texto) !== valor) {
        return { pos, motivo: `{{${p.texto}}} vale ${valor} aquí y ${valores.get(p.texto)} antes` };
      }
      valores.set(p.texto, valor);
      if (!usados.has(p.ambito)) usados.set(p.ambito, new Set());
      const nombres = usados.get(p.ambito);
      nombres.add(p.texto);
      for (const otro of nombres) {
        if (otro !== p.texto && valores.get(otro) === valor) {
          return { pos, motivo: `{{${p.texto}}} y {{${otro}}} deberían ser distintas y valen ${valor}` };
        }
      }
    }
    pos += n;
  }
  if (pos < salida.length) return { pos, motivo: 'sobra salida' };
  return null;
}

// Lo que muestra un terminal de lo esperado: cada byte decodificado como
// Windows-1252 y sin los blancos del final de cada línea, que un terminal
// no distingue de las celdas vacías.
export function comoTerminal(piezas) {
  const decodificador = new TextDecoder('windows-1252');
  const texto = (bytes) => decodificador.decode(Uint8Array.from(bytes, (c) => c.charCodeAt(0)));
  // Los marcadores viajan como caracteres de uso privado mientras se recorta.
  const BASE = 0xe000;
  let unido = '';
  for (const [i, p] of piezas.entries()) {
    unido += p.marcador ? String.fromCharCode(BASE + i) : texto(p.texto);
  }
  unido = unido.replace(/ +(?=\n)/g, '').replace(/\s+$/, '');
  const resultado = [];
  let literal = '';
  for (const c of unido) {
    const i = c.charCodeAt(0) - BASE;
    if (i >= 0 && i < piezas.length) {
      if (literal) resultado.push({ marcador: false, texto: literal, ambito: 0 });
      literal = '';
      resultado.push(piezas[i]);
    } else {
      literal += c;
    }
  }
  if (literal) resultado.push({ marcador: false, texto: literal, ambito: 0 });
  return resultado;
}

// Una cadena de bytes, legible: los que no son ASCII imprimible, como \xHH.
export function visible(s) {
  return [...s]
    .map((c) => {
      const b = c.charCodeAt(0);
      if (c === '\n') return '\\n\n';
      return b >= 0x20 && b < 0x7f ? c : `\\x${b.toString(16).toUpperCase().padStart(2, '0')}`;
    })
    .join('');
}
