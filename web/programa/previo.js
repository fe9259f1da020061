// Se enlaza delante de cada programa construido con el preset web. En el
// Worker de la página, Module.cuaderno recibe el sistema de ficheros y la
// consola antes de main; bajo node (la lista de rutinas al construir) no hay
// Module.cuaderno y todo queda como lo deja emscripten. Otros preámbulos
// pueden haber puesto ya sus preRun: este se añade a ellos.
if (Module['cuaderno']) {
  (function () {
    var antes = Module['preRun'] || [];
    if (typeof antes == 'function') antes = [antes];
    Module['preRun'] = antes.concat([function () {
      Module['cuaderno'](FS, TTY);
    }]);
  })();
}
