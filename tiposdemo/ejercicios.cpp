#include "ejercicios.h"

#include <cstdint>
#include <iostream>
#include <limits>

#include "conversiones.h"

// El cuaderno supone char con signo (-fsigned-char, para ARM con Linux, donde
// char no lo tiene): los bytes por encima de 127 se ven negativos, y el
// siguiente de 127 es -128.
static_assert(std::numeric_limits<char>::is_signed, "char con signo");

// El long del cuaderno es de 32 bits; en Linux de 64 bits long tiene 64.
using Largo = std::int32_t;

namespace {

// Solo cambia el campo de notación a fija (fixed, sin scientific); la
// precisión sigue siendo la que tenga std::cout (6 por omisión, que en fija
// son seis decimales). Queda puesta hasta el final del programa.
void notacionFija() {
    std::cout.setf(std::ios::fixed, std::ios::floatfield);
}

}  // namespace

void ej02division() {
    notacionFija();
    // El cociente es double si uno de los operandos lo es; si no, float si
    // uno lo es; si no, int.
    std::cout << "double / double  2.5E+7 / 3E+3  = " << 2.5E+7 / 3E+3 << "\n";
    std::cout << "float / float   2.5E+7f / 3E+3f = " << 2.5E+7f / 3E+3f << "\n";
    std::cout << "float / double  2.5E+7f / 3E+3  = " << 2.5E+7f / 3E+3 << "\n";
    std::cout << "int / int    25.000.000 / 3000  = " << 25000000 / 3000 << "\n";
    // El int pasa a float para dividir: es la lección.
    // NOLINTNEXTLINE(bugprone-narrowing-conversions)
    std::cout << "int / float  25.000.000 / 3E+3f = " << 25000000 / 3E+3f << "\n";
    std::cout << "int / double 25.000.000 / 3E+3  = " << 25000000 / 3E+3 << "\n";
}

void ej02aritmetica() {
    double a = 41.2;
    double b = 5.35;
    double resultado = a + b;
    std::cout << "Sumar 41.2 + 5.35 = " << resultado << "\n";
    resultado = a - b;
    std::cout << "Restar 41.2 - 5.35 = " << resultado << "\n";
    resultado = a * b;
    std::cout << "Multiplicar 41.2 * 5.35 = " << resultado << "\n";
    resultado = a / b;
    std::cout << "Dividir 41.2 / 5.35 = " << resultado << "\n";
    // % solo admite enteros: se truncan los dos, y el resto vuelve a double.
    resultado = static_cast<int>(a) % static_cast<int>(b);
    std::cout << "Resto de 41 / 5 = " << resultado << "\n";
}

void ej02precision() {
    float num1 = 1.0E8f;
    // La suma se hace en double (1.0 es double). Al guardarla en float se
    // redondea: 100000001 necesita 27 bits y la mantisa de float tiene 24.
    float num2 = num1 + 1.0;  // NOLINT(bugprone-narrowing-conversions): la lección
    float num3 = num2 - num1;
    std::cout << "num1 " << num1 << "\n";
    std::cout << "num2 " << num2 << "\n";
    std::cout << "num3 " << num3 << "\n\n";

    double num4 = 100000000;
    double num5 = num4 + 1.0;
    double num6 = num5 - num4;
    std::cout << "num4 " << num4 << "\n";
    std::cout << "num5 " << num5 << "\n";
    std::cout << "num6 " << num6 << "\n";
}

void ej02caracter() {
    // Si la lectura falla (fin de la entrada), valchar no cambia: sin este
    // valor inicial se mostraría memoria sin inicializar.
    char valchar = '\0';
    std::cout << "Introducir dato \n";
    std::cin >> valchar;
    std::cout << "Dato introducido es: " << valchar << "\n";
    // El char con signo pasa a short tal cual: los bytes altos salen negativos.
    short valor = valchar;  // NOLINT(bugprone-signed-char-misuse)
    std::cout << "Valor como entero es:" << valor << "\n";
    // ++ no suma en 8 bits: valchar pasa a int (promoción) y 127 + 1 da 128;
    // al volver a char se conservan los 8 bits bajos, que son -128.
    ++valchar;
    std::cout << "Dato introducido + 1 es: " << valchar << "\n";
    valor = valchar;  // NOLINT(bugprone-signed-char-misuse): la misma lección
    std::cout << "Nuevo valor como entero es: " << valor << "\n";
}

void ej02limites() {
    std::cout << "int es de " << sizeof(int) << " bytes\n";
    std::cout << "MAXIMO int es de " << std::numeric_limits<int>::max() << " bytes\n";
    std::cout << "MINIMO int es de " << std::numeric_limits<int>::min() << " bytes\n";
}

void ej02conversiones() {
    double realGrande = 3.14e50;
    double realChico = 3.14;
    float realFloat = 10.72f;
    int enteroMaximo = 2147483647;
    int enteroChico = 1234;
    int resultadoInt = 0;
    Largo largoMaximo = 2147483647;
    short valorShort = 68;
    char caracter = 'A';
    float resultadoFloat;
    short resultadoShort;
    char resultadoChar;
    double operandoCast = 3.1415;
    int resultadoCast;

    notacionFija();

    // Las conversiones implícitas por asignación son la lección: cada una se
    // escribe tal cual, sin cast.
    // NOLINTBEGIN(bugprone-narrowing-conversions,bugprone-signed-char-misuse)
    std::cout << "ENTERO A REAL \n";
    // float tiene 24 bits de mantisa: 2^31 - 1 se redondea a 2^31.
    resultadoFloat = enteroMaximo;
    std::cout << "1. KO no es preciso " << resultadoFloat << "\n";
    std::cout << "** Como int era     " << enteroMaximo << "\n";
    resultadoFloat = enteroChico;
    std::cout << "2. OK es preciso " << resultadoFloat << "\n";

    std::cout << "\nREAL A ENTERO \n";
    resultadoInt = realFloat;
    std::cout << "3. OK dentro del rango, solo se pierden decimales " << resultadoInt << "\n";
    // Fuera del rango de int el lenguaje no define la asignación; se da
    // el mínimo int, lo que hace un procesador x86, en cualquier procesador.
    resultadoInt = truncarAInt(realGrande);
    std::cout << "4. KO se excede capacidad " << resultadoInt << "\n";
    std::cout << "** Como double era         " << realGrande << "\n";
    resultadoInt = realChico;
    std::cout << "5. OK dentro del rango, solo se pierden decimales  " << resultadoInt << "\n";

    std::cout << "\nENTERO A ENTERO \n";
    // A un entero menor pasan los 16 bits bajos: 0xFFFF es -1.
    resultadoShort = largoMaximo;
    std::cout << "6. KO se excede capacidad " << resultadoShort << "\n";
    std::cout << "** Como long era          " << largoMaximo << "\n";
    resultadoShort = enteroChico;
    std::cout << "7. OK dentro del rango  " << resultadoShort << "\n";
    resultadoChar = valorShort;
    std::cout << "8. OK dentro del rango  " << static_cast<int>(resultadoChar) << "\n";
    std::cout << "   visto como caracter  " << resultadoChar << "\n";
    resultadoInt = caracter;
    std::cout << "9. OK es de mayor capacidad  " << resultadoInt << "\n";

    std::cout << "\nREAL A REAL \n";
    // Tampoco está definido un double fuera del rango de float: se da el
    // infinito de IEEE 754 sin depender del compilador.
    resultadoFloat = redondearAFloat(realGrande);
    std::cout << "10. KO se excede capacidad " << resultadoFloat << "\n";
    std::cout << "**  Como double era        " << realGrande << "\n";
    resultadoFloat = realChico;
    std::cout << "11. OK dentro del rango " << resultadoFloat << "\n";
    realChico = realFloat;
    std::cout << "12. OK es de mayor capacidad " << realChico << "\n";

    std::cout << "\nCAST \n";
    // El cast trunca antes de multiplicar; sin él, se trunca el producto.
    resultadoCast = static_cast<int>(operandoCast) * 8;
    std::cout << "Cast.  " << resultadoCast << "\n";
    resultadoCast = operandoCast * 8.0;
    std::cout << "Sin cast.  " << resultadoCast << "\n";
    // NOLINTEND(bugprone-narrowing-conversions,bugprone-signed-char-misuse)
}
