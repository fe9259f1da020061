// Windows-1252 y UTF-8, en los dos sentidos, para latin1. Los programas del
// cuaderno escriben Windows-1252 (la "ó" es el byte 0xF3, el "€" el 0x80); un
// terminal UTF-8 necesita otros bytes para las mismas letras.
#ifndef CUADERNO_CODIFICACION_H
#define CUADERNO_CODIFICACION_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cuaderno {

// El carácter que no existe: lo que se muestra por cada uno de los cinco
// bytes que Windows-1252 deja sin definir (0x81, 0x8D, 0x8F, 0x90 y 0x9D).
// Se ve en el terminal y no lo gobierna, como sí haría un control C1.
inline constexpr std::uint32_t kSinCaracter = 0xFFFD;

// Lo que da Windows-1252 a los bytes de 0x80 a 0x9F, donde Latin-1 pone
// controles; de 0xA0 en adelante coincide con Latin-1.
inline constexpr std::array<std::uint32_t, 32> kAltos = {
    0x20AC,       kSinCaracter, 0x201A, 0x0192, 0x201E, 0x2026,       0x2020, 0x2021,
    0x02C6,       0x2030,       0x0160, 0x2039, 0x0152, kSinCaracter, 0x017D, kSinCaracter,
    kSinCaracter, 0x2018,       0x2019, 0x201C, 0x201D, 0x2022,       0x2013, 0x2014,
    0x02DC,       0x2122,       0x0161, 0x203A, 0x0153, kSinCaracter, 0x017E, 0x0178};

// El carácter en UTF-8 (hasta 0xFFFF, lo que Windows-1252 necesita).
inline void anadirUtf8(std::string& destino, std::uint32_t punto) {
    if (punto < 0x80) {
        destino += static_cast<char>(punto);
    } else if (punto < 0x800) {
        destino += static_cast<char>(0xC0 | (punto >> 6));
        destino += static_cast<char>(0x80 | (punto & 0x3F));
    } else {
        destino += static_cast<char>(0xE0 | (punto >> 12));
        destino += static_cast<char>(0x80 | ((punto >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (punto & 0x3F));
    }
}

// Windows-1252 a UTF-8, byte a byte: no hay secuencias que puedan quedar
// cortadas entre dos lecturas.
inline std::string aUtf8(std::string_view datos) {
    std::string r;
    r.reserve(datos.size());
    for (const char byte : datos) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x80 && c < 0xA0)
            anadirUtf8(r, kAltos[c - 0x80u]);
        else
            anadirUtf8(r, c);
    }
    return r;
}

// El byte de Windows-1252 del carácter, o '?' si no tiene ninguno.
inline char aByte(std::uint32_t punto) {
    if (punto < 0x80 || (punto >= 0xA0 && punto <= 0xFF))
        return static_cast<char>(punto);
    for (std::size_t i = 0; i < kAltos.size(); ++i) {
        if (kAltos[i] == punto && punto != kSinCaracter)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

namespace detalle {

// Cuántos bytes tiene la secuencia UTF-8 que empieza por c: 1 para ASCII y
// 0 para un byte que no puede empezar una.
inline std::size_t largoDeSecuencia(unsigned char c) {
    if (c < 0x80)
        return 1;
    if ((c >> 5) == 6)
        return 2;
    if ((c >> 4) == 14)
        return 3;
    if ((c >> 3) == 30)
        return 4;
    return 0;
}

// El carácter de una secuencia de dos a cuatro bytes, o nada si no es UTF-8
// válido: alguno de los que siguen al primero no es de continuación, la
// forma es más larga que la más corta del carácter, o el valor es una
// mitad de un par sustituto o pasa de U+10FFFF. Una forma larga valdría
// para colar un control: C0 83 sería el 0x03, Ctrl+C.
inline std::optional<std::uint32_t> caracterDeSecuencia(std::string_view secuencia) {
    const auto primero = static_cast<unsigned char>(secuencia[0]);
    std::uint32_t punto = primero & (0x7Fu >> secuencia.size());
    for (const char byte : secuencia.substr(1)) {
        const auto s = static_cast<unsigned char>(byte);
        if ((s >> 6) != 2)
            return std::nullopt;
        punto = (punto << 6) | (s & 0x3Fu);
    }
    // El menor carácter de cada largo: 2 bytes, 0x80; 3, 0x800; 4, 0x10000.
    constexpr std::array<std::uint32_t, 5> kMenor = {0, 0, 0x80, 0x800, 0x10000};
    const bool sustituto = punto >= 0xD800 && punto <= 0xDFFF;
    if (punto < kMenor[secuencia.size()] || sustituto || punto > 0x10FFFF)
        return std::nullopt;
    return punto;
}

}  // namespace detalle

// UTF-8 a Windows-1252, por trozos: una secuencia cortada entre dos
// lecturas espera al resto.
class HaciaWindows1252 {
public:
    // Un carácter sin byte en Windows-1252 se da como '?'; un byte que no
    // forma UTF-8 válido pasa tal cual (quizá el terminal no es UTF-8). Así
    // un byte de control solo llega si se tecleó ese mismo byte.
    std::string convertir(std::string_view datos) {
        pendiente_.append(datos);
        std::string r;
        std::size_t i = 0;
        while (i < pendiente_.size()) {
            const std::size_t largo =
                detalle::largoDeSecuencia(static_cast<unsigned char>(pendiente_[i]));
            if (largo > 1 && i + largo > pendiente_.size())
                break;  // falta el resto de la secuencia
            const std::optional<std::uint32_t> caracter =
                largo > 1
                    ? detalle::caracterDeSecuencia(std::string_view(pendiente_).substr(i, largo))
                    : std::nullopt;
            if (!caracter) {
                r += pendiente_[i++];
                continue;
            }
            r += aByte(*caracter);
            i += largo;
        }
        pendiente_.erase(0, i);
        return r;
    }

    // Lo que quedó a medias al terminar la entrada, tal cual, como todo byte
    // que no forma UTF-8 válido: no se pierde nada de lo leído.
    std::string terminar() { return std::exchange(pendiente_, std::string()); }

private:
    std::string pendiente_;
};

}  // namespace cuaderno

#endif
