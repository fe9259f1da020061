// Rutinas del capítulo 14: ficheros de texto y binarios en la carpeta de
// trabajo. Cada rutina escribe primero su nombre, cierra su flujo antes de
// volver y devuelve 0 si hizo su trabajo o 4 si no pudo abrir su fichero
// (tras escribir "No se pudo abrir el archivo NOMBRE"). Los escritores y
// accesoDirecto devuelven 4 también si lo escrito no llegó al fichero, tras
// escribir "No se pudo escribir el archivo NOMBRE".
#ifndef ARCHIVOSDEMO_ARCHIVOS_H
#define ARCHIVOSDEMO_ARCHIVOS_H

// Deja en TestTexto (vaciado o creado) sus cuatro líneas.
int grabarArchivoTexto();

// Muestra TestTexto línea a línea y, al final, una línea vacía: la lectura que
// encuentra el fin del fichero también se muestra. Una línea de más de 49
// caracteres se muestra entera, en un solo renglón.
int leerArchivoTexto();

// Deja en TestBin (vaciado o creado) los 36 caracteres del texto, sin
// terminador, escritos uno a uno con put; los muestra a la vez.
int grabarArchivoBinario();

// Muestra TestBin carácter a carácter, leído con get, hasta el fin.
int leerArchivoBinario();

// Deja en TestBinBloque (vaciado o creado) 1000 bytes, 'A' + i % 26, escritos
// de una vez; muestra los 100 primeros.
int grabarArchivoBinarioBloque();

// Lee de una vez hasta 1000 bytes de TestBinBloque y muestra los 100 primeros;
// de un fichero más corto, solo los que se leyeron.
int leerArchivoBinarioBloque();

// Abre TestBinBloque para leer y escribir, sin crearlo; pide una posición,
// muestra el byte que hay en ella, lo cambia por '9' y lo vuelve a leer. Sin
// posición legible, o con una negativa o fuera del fichero, no escribe nada
// más tras la pregunta y el fichero no cambia.
int accesoDirecto();

#endif
