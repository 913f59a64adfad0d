// Check digits by weighted sums.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

enum class TZeltCalcDigFormula { frModulo11, frModulo10PIS, frModulo10 };

// Weighs a text from its last character to its first. A character is worth its code minus 48, so "A" is 17.
struct TZeltCalcDigito {
  void CalculoPadrao();  // modulo 11 with the weights 2 to 9
  void Calcular();

  std::string Documento;
  int MultiplicadorInicial = 2;
  int MultiplicadorFinal = 9;
  int MultiplicadorAtual = 0;  // the first weight, when it lies between the other two
  TZeltCalcDigFormula FormulaDigito = TZeltCalcDigFormula::frModulo11;

  // What the last calculation gave.
  int DigitoFinal = 0;
  int SomaDigitos = 0;
  int ModuloFinal = 0;
};

std::string DigitoModulo11(std::string_view texto, int peso_inicial = 2, int peso_final = 9);
std::string DigitoGTIN(std::string_view corpo);  // throws EConvertError for anything but digits

}  // namespace zelt
