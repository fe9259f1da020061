// El catálogo del cuaderno (catalogo.json, en la carpeta de construcción):
// lo que la construcción sabe de cada programa, sus rutinas y sus casos de
// referencia. Lo escribe CMake (cmake/catalogo.cmake); el formato lo explica
// DESARROLLO.md («El catálogo»).
import { readFileSync } from 'node:fs';

// El catálogo de la ruta dada. Sin él, el error dice cómo se escribe.
export function leerCatalogo(ruta) {
  let texto;
  try {
    texto = readFileSync(ruta, 'utf8');
  } catch (e) {
    throw new Error(`No está el catálogo ${ruta} (${e.code}): lo escribe la construcción.`);
  }
  const catalogo = JSON.parse(texto);
  if (catalogo.formato !== 1) throw new Error(`${ruta}: formato ${catalogo.formato}, y no 1`);
  return catalogo;
}

// Lo que el catálogo dice de un programa.
export function programaDelCatalogo(catalogo, programa) {
  const p = catalogo.programas.find((q) => q.nombre === programa);
  if (!p) throw new Error(`${programa} no está en el catálogo`);
  return p;
}
