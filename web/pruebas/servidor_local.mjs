// Apoyo de las pruebas del servidor y del constructor: el servidor del
// cuaderno en su propio proceso, tal como lo arranca make web, sobre una
// carpeta y en un puerto libre.
import { spawn } from 'node:child_process';
import { chmodSync, copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = dirname(dirname(fileURLToPath(import.meta.url)));

// Una carpeta temporal que también puede leer un usuario sin privilegios.
export function carpetaTemporal(prefijo) {
  const carpeta = mkdtempSync(join(tmpdir(), prefijo));
  chmodSync(carpeta, 0o755);
  return carpeta;
}

// Como root todo fichero se puede leer: el servidor pasa a ser el usuario
// 65534 (`nobody`), como cualquier estudiante, para que un fichero sin permisos
// dé de verdad EACCES.
export function sinPrivilegios() {
  return process.getuid?.() === 0 ? ['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups'] : [];
}

// servidor.mjs y lo que importa. Sin privilegios, el servidor quizá no
// pueda leer el repositorio (un clon dentro de una carpeta que solo root
// abre): arranca desde una copia en una carpeta temporal que cualquiera lee.
const DEL_SERVIDOR = ['servidor.mjs', 'cabeceras.mjs'];

function copiaDelServidor() {
  const copia = carpetaTemporal('servidor-');
  for (const fichero of DEL_SERVIDOR) {
    copyFileSync(join(web, fichero), join(copia, fichero));
    chmodSync(join(copia, fichero), 0o644);
  }
  return copia;
}

// Arranca el servidor; cumple con `{ direccion, proceso, vivo() }` cuando ya
// escucha.
export function arrancarServidor(carpeta) {
  const delante = sinPrivilegios();
  const copia = delante.length ? copiaDelServidor() : null;
  const guion = join(copia ?? web, 'servidor.mjs');
  const orden = [...delante, process.execPath, guion, carpeta, '--puerto', '0'];
  const proceso = spawn(orden[0], orden.slice(1), {
    stdio: ['ignore', 'pipe', 'inherit'],
    ...(copia ? { cwd: '/' } : {}),
  });
  // Las importaciones se resuelven antes de ejecutar nada: cuando el servidor
  // escucha, o si termina antes, la copia ya no hace falta.
  const borrarLaCopia = () => {
    if (copia) rmSync(copia, { recursive: true, force: true });
  };
  let terminado = false;
  proceso.on('exit', () => {
    terminado = true;
    borrarLaCopia();
  });
  return new Promise((cumplir, fallar) => {
    let leido = '';
    proceso.stdout.setEncoding('utf8');
    proceso.stdout.on('data', (trozo) => {
      leido += trozo;
      const m = /(http:\/\/127\.0\.0\.1:[0-9]+\/)/.exec(leido);
      if (m) {
        borrarLaCopia();
        cumplir({ direccion: m[1], proceso, vivo: () => !terminado });
      }
    });
    proceso.on('exit', (estado) => fallar(new Error(`el servidor terminó al arrancar, con estado ${estado}`)));
  });
}
