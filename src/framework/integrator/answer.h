// What every answer of the fiscal integrator carries, whichever component gave it.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

struct TIntegradorResposta {
  void Clear() { *this = {}; }
  void LerResposta(std::string_view XML);  // what is missing stays cleared

  int Identificador = 0;  // the session number
  std::string Codigo;     // "EE" is an error
  std::string Valor;
};

}  // namespace zelt
