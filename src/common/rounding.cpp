#include "common/rounding.h"

#include <cmath>
#include <cstdlib>

#include "common/exceptions.h"

namespace zelt {
namespace {

double PowerOfTen(int exponent) {
  double power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

std::int64_t Truncate(double value) {
  if (!(std::fabs(value) < 0x1p63)) throw EConvertError("Valor fora da faixa permitida");
  return static_cast<std::int64_t>(value);
}

}  // namespace

double ArredondarPara(double valor, int expoente) {
  const double power = PowerOfTen(std::abs(expoente));
  if (expoente >= 0) return std::round(valor / power) * power;
  // A double this large has no digits left at that place, and scaling it would only add error.
  return std::fabs(valor * power) >= 0x1p52 ? valor : std::round(valor * power) / power;
}

std::int64_t TruncarFloat(double valor) { return Truncate(ArredondarPara(valor, -9)); }

int CompararValores(double primeiro, double segundo, double tolerancia) {
  if (ArredondarPara(std::fabs(primeiro - segundo), -9) <= tolerancia) return 0;
  return primeiro < segundo ? -1 : 1;
}

double ArredondarABNT(double valor, int decimais, double tolerancia) {
  const double power = PowerOfTen(std::abs(decimais));
  // Only the part below ten is scaled, so that a large value keeps its last digits.
  const double units = std::fmod(std::fabs(valor), 10);
  const double scaled = ArredondarPara(units * power, -9);
  double kept = std::trunc(scaled);
  const double above_half = scaled - kept - 0.5;
  if (above_half >= 0 && (std::fmod(kept, 2) == 1 || above_half * 10 > tolerancia)) ++kept;
  return std::copysign(((std::fabs(valor) - units) * power + kept) / power, valor);
}

std::int64_t RoundToEven(double value) {
  const std::int64_t whole = Truncate(value);
  const double rest = std::fabs(value - static_cast<double>(whole));
  const bool away = rest > 0.5 || (rest == 0.5 && whole % 2 != 0);
  return away ? whole + (value < 0 ? -1 : 1) : whole;
}

}  // namespace zelt
