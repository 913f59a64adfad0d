/*
 * Computes check digits from weighted sums. DigitoModulo11 configures a TZeltCalcDigito, whose
 * Calcular leaves sum, remainder and digit in the object; DigitoGTIN keeps its own sum with the
 * weights 3 and 1.
 */
#include "common/check_digits.h"

#include <cstdint>

#include "common/text.h"
#include "platform/unicode.h"

namespace zelt {

void TZeltCalcDigito::CalculoPadrao() {
  MultiplicadorInicial = 2;
  MultiplicadorFinal = 9;
  MultiplicadorAtual = 0;
  FormulaDigito = TZeltCalcDigFormula::frModulo11;
}

void TZeltCalcDigito::Calcular() {
  const bool modulo10 = FormulaDigito == TZeltCalcDigFormula::frModulo10;
  const bool resumes = MultiplicadorInicial <= MultiplicadorAtual && MultiplicadorAtual <= MultiplicadorFinal;
  // Weights may run downwards: from 2 to 1 they alternate 2, 1, 2.
  const int step = MultiplicadorFinal >= MultiplicadorInicial ? 1 : -1;
  const std::u16string characters = ToUtf16(Documento);

  int weight = resumes ? MultiplicadorAtual : MultiplicadorInicial;
  std::int64_t sum = 0;
  for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
    std::int64_t product = std::int64_t{*character - '0'} * weight;
    // A two-digit product counts as the sum of its digits: 9 times 2 is 18, so 9.
    if (modulo10 && product > 9) {
      const std::string digits = std::to_string(product);
      product = (digits[0] - '0') + (digits[1] - '0');
    }
    sum += product;
    weight = weight == MultiplicadorFinal ? MultiplicadorInicial : weight + step;
  }

  const int modulus = modulo10 ? 10 : 11;
  SomaDigitos = static_cast<int>(sum);
  ModuloFinal = static_cast<int>(sum % modulus);
  // Remainder 4 of modulus 11 gives 7; remainders 0 and 1 give 11 and 10, which both become 0.
  DigitoFinal = modulus - ModuloFinal > 9 ? 0 : modulus - ModuloFinal;
}

std::string DigitoModulo11(std::string_view texto, int peso_inicial, int peso_final) {
  TZeltCalcDigito calculator{std::string(texto), peso_inicial, peso_final};
  calculator.Calcular();
  return std::to_string(calculator.DigitoFinal);
}

std::string DigitoGTIN(std::string_view corpo) {
  const std::string padded = CompletarEsquerda(corpo, 13, '0');
  int sum = 0;
  // Padding to 13 fixes the weights by position. A sum of 57 gives 3; the outer remainder turns 10
  // into 0.
  for (int i = 0; i < 13; ++i) sum += StrToInt(SubTexto(padded, i + 1, 1)) * (i % 2 == 0 ? 3 : 1);
  return std::to_string((10 - sum % 10) % 10);
}

}  // namespace zelt
