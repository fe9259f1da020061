// Especializaciones de fun y la función ordinaria del mismo nombre.
#include "plantillas.h"

#include <iostream>

template <>
void fun<char>(char) {
    std::cout << "2. Especializada con char\n\n";
}

template <>
void fun<int>(int) {
    std::cout << "3. Especializada con int\n\n";
}

void fun(int) {
    std::cout << "4. No template con int\n\n";
}
