// Apoyo de las pruebas unitarias: captura lo que se escribe en std::cout.
#ifndef CUADERNO_CAPTURA_H
#define CUADERNO_CAPTURA_H

#include <iostream>
#include <sstream>
#include <string>

namespace cuaderno {

// Mientras vive, lo escrito en std::cout queda en un buffer propio; al
// destruirse devuelve a std::cout su buffer original.
class CapturaCout {
public:
    CapturaCout() : anterior_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~CapturaCout() { std::cout.rdbuf(anterior_); }
    CapturaCout(const CapturaCout&) = delete;
    CapturaCout& operator=(const CapturaCout&) = delete;

    // Lo escrito hasta ahora.
    std::string texto() const { return buffer_.str(); }

    // Lo escrito hasta ahora, y vacia el buffer.
    std::string tomar() {
        std::string t = buffer_.str();
        buffer_.str({});
        return t;
    }

private:
    std::ostringstream buffer_;
    std::streambuf* anterior_;
};

}  // namespace cuaderno

#endif
