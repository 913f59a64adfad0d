// Numbers to and from text. Rounding goes by the double's exact binary value, exact halves away from zero: 0.125 gives
// 0.13, and 2.675, which lies just below the half, gives 2.67.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/amount.h"

namespace zelt {

// Left-padded with zeros; a longer number is cut on the right.
std::string InteiroComZeros(std::int64_t valor, int largura);
std::string FormatarInteiroComZeros(std::int64_t valor, int largura);  // this one is cut on the left
inline std::string NumeroComZeros(std::int64_t valor, int largura) { return InteiroComZeros(valor, largura); }
// For a key or an identifier, which hold digits only: a negative number is written as zeros of the width, so that
// the text cannot be another document's; whoever writes the number reports it.
std::string DigitosComZeros(std::int64_t valor, int largura);

// Exactly `decimais` decimals after a dot: the fast way to a document's value.
std::string FormatFixed(double value, int decimais);
// At most 15 significant digits, with an exponent ("1E-6") below 0.00001 and above 15 integer digits.
std::string FormatGeneral(double value, char decimal_separator = '.');
// A mask of "0" and "#" digits, "." for the decimal point and "," for grouping, with literal text around it and
// optional ";" sections for negative values and zero. An empty mask gives the general form.
std::string FormatFloat(std::string_view mask, double value, char decimal_separator, char thousand_separator);
std::string FormatFloat(std::string_view mask, double value);  // with the user's separators

std::string MascaraDecimais(int decimais, bool agrupar = true);
std::string FloatParaTexto(double valor, char separador = '.', std::string_view mascara = {});  // never grouped
std::string FormatarValorBr(double valor, std::string_view mascara = {});                       // "1.234,50"
inline std::string FormatarValorBr(Amount valor, std::string_view mascara = {}) {
  return FormatarValorBr(valor.ToDouble(), mascara);
}

// Strict: blanks around, a sign, digits with the one given separator, an exponent.
std::optional<double> TryStrToFloat(std::string_view text, char decimal_separator = '.');
// Tolerant: the last "." or "," is the decimal separator. Throws EConvertError.
double TextoParaFloat(std::string_view texto);
double TextoParaFloatPadrao(std::string_view texto, double padrao);
double DigitosParaFloat(std::string_view digitos, int decimais);  // "12345", 2 gives 123.45

}  // namespace zelt
