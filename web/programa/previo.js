// Se enlaza delante de cada programa construido con el preset web. En el
// Worker de la página, Module.cuaderno recibe el sistema de ficheros y la
// consola antes de main; bajo node (la lista de rutinas al construir) no hay
// Module.cuaderno y todo queda como lo deja emscripten.
if (Module['cuaderno']) {
  Module['preRun'] = [function () {
    Module['cuaderno'](FS, TTY);
  }];
}
