// Rounding and comparing floating-point values.
#pragma once

#include <cstdint>

namespace zelt {

// To a multiple of 10^expoente, halves away from zero.
double ArredondarPara(double valor, int expoente);
// These two round away the noise below the ninth decimal first. Throws EConvertError for what does not fit.
std::int64_t TruncarFloat(double valor);
int CompararValores(double primeiro, double segundo, double tolerancia);
// The Brazilian standard rule: an exact half goes to the even digit.
double ArredondarABNT(double valor, int decimais, double tolerancia = 0.00001);
// To the nearest integer, ties to even. Throws EConvertError for what does not fit.
std::int64_t RoundToEven(double value);

}  // namespace zelt
