// Análisis de todo el JavaScript del cuaderno con ESLint (herramientas/calidad/estilo
// lo ejecuta). ESLint y sus paquetes están fijados en web/package.json, así
// que se cargan desde allí; esta configuración vive en la raíz porque también
// cubre cmake/.
//
// Las reglas recomendadas de ESLint, y a cada clase de fichero los nombres
// globales que de verdad tiene donde se ejecuta: un nombre de node en la
// página, o uno del navegador en una herramienta, es un fallo.
import { createRequire } from 'node:module';

const require = createRequire(new URL('./web/package.json', import.meta.url));
const js = require('@eslint/js');
const globals = require('globals');

export default [
  js.configs.recommended,
  // Un eslint-disable que ya no calla nada es un fallo: si no, queda
  // callando el siguiente que llegue a esa línea.
  {
    linterOptions: { reportUnusedDisableDirectives: 'error' },
  },
  // Las herramientas del sitio, sus pruebas y esta configuración: módulos de
  // node.
  {
    files: ['**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: globals.node },
  },
  // Las que manejan chromium le pasan funciones que se ejecutan dentro de la
  // página (pagina.evaluate, pagina.waitForFunction).
  {
    files: ['web/banco.mjs', 'web/pruebas/navegador.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  // La página: módulos del navegador. Los nombres globales de dos bloques
  // que casan con un fichero se suman: cada fichero de web/pagina casa con
  // uno solo.
  {
    files: ['web/pagina/*.js'],
    ignores: ['web/pagina/figuras.js', 'web/pagina/consola.js', 'web/pagina/trabajador.js',
      'web/pagina/servicio.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  // figuras.js es puro (también lo importan las pruebas con node): ni DOM ni
  // node, solo el lenguaje.
  {
    files: ['web/pagina/figuras.js'],
    languageOptions: { sourceType: 'module', globals: {} },
  },
  // xterm.js llega antes, como guion clásico de la página, y deja Terminal.
  {
    files: ['web/pagina/consola.js'],
    languageOptions: { sourceType: 'module', globals: { ...globals.browser, Terminal: 'readonly' } },
  },
  // El Worker que ejecuta un programa y el trabajador de servicio: guiones
  // clásicos (importScripts), cada uno con su ámbito global.
  {
    files: ['web/pagina/trabajador.js'],
    languageOptions: { sourceType: 'script', globals: globals.worker },
  },
  {
    files: ['web/pagina/servicio.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  // Los preámbulos que emscripten pega delante de cada programa: comparten
  // el ámbito de su código, con Module, FS y TTY, en el navegador y bajo
  // node; y solo bajo node (tras preguntar por ellos), `process`, `require`
  // y `Buffer`.
  {
    files: ['cmake/*.js', 'web/programa/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {
        Module: 'readonly',
        FS: 'readonly',
        TTY: 'readonly',
        WebAssembly: 'readonly',
        process: 'readonly',
        require: 'readonly',
        Buffer: 'readonly',
      },
    },
  },
];
