// Preámbulo de los programas construidos con emscripten. Una excepción de
// C++ sin manejador sale de main como una excepción de JavaScript (un número
// con -fexceptions, WebAssembly.Exception con -fwasm-exceptions), y el
// módulo termina sin llamar a std::terminate: el manejador que instaló el
// programa no se ejecuta y su aviso se pierde. Aquí se llama a std::terminate,
// como haría el programa nativo tras deshacer la pila (el estándar deja
// elegir si se deshace o no).
(function() {
  var antes = Module['preRun'] || [];
  if (typeof antes == 'function') antes = [antes];
  Module['preRun'] = antes.concat([function() {
    var main = Module['_main'];
    Module['_main'] = function() {
      try {
        return main.apply(null, arguments);
      } catch (e) {
        var deCxx = typeof e == 'number' ||
          (typeof WebAssembly.Exception == 'function' && e instanceof WebAssembly.Exception);
        if (deCxx) Module['__ZSt9terminatev']();
        throw e;
      }
    };
  }]);
})();
