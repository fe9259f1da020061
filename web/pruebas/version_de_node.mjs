// Las pruebas en el navegador usan playwright-core, que pide node 20 o
// posterior; con uno anterior se detiene con un aviso en inglés. Este módulo
// se importa antes que él y lo dice aquí, con lo que hay que instalar. El
// sitio en sí (make web) se construye también con el node 18 de Debian 12.
// .ci/run lo ejecuta solo, antes de empezar: node web/pruebas/version_de_node.mjs
const NODE_MINIMO = 20;

const actual = process.versions.node;
if (Number(actual.split('.')[0]) < NODE_MINIMO) {
  console.error(
    `Las pruebas en el navegador necesitan node ${NODE_MINIMO} o posterior, y este es el ${actual}. ` +
      'En Debian 12, instala el nodejs de NodeSource; en Debian 13 basta el suyo.',
  );
  process.exit(1);
}
