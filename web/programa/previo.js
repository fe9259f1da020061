// Se enlaza delante de cada programa construido con el preset web. En el
// Worker de la página, Module.cuaderno recibe el sistema de ficheros y la
// consola antes de main. Bajo node (el catálogo, al construir) no hay
// Module.cuaderno: la consola escribe los bytes tal cual en los descriptores
// 1 y 2, porque la de emscripten los leería como UTF-8 y la «ñ» Latin-1
// (0xF1) llegaría rota. Otros preámbulos pueden haber puesto ya sus preRun:
// este se añade a ellos.
(function () {
  var antes = Module['preRun'] || [];
  if (typeof antes == 'function') antes = [antes];
  Module['preRun'] = antes.concat([function () {
    if (Module['cuaderno']) {
      Module['cuaderno'](FS, TTY);
    } else if (typeof process == 'object' && typeof require == 'function') {
      var fs = require('fs');
      TTY.stream_ops.write = function (stream, buffer, offset, length) {
        var bytes = Buffer.from(buffer.buffer, buffer.byteOffset + offset, length);
        for (var hechos = 0; hechos < length;) hechos += fs.writeSync(stream.fd, bytes, hechos);
        return length;
      };
      TTY.stream_ops.flush = function () {};
    }
  }]);
})();
