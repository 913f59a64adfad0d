// The 27 states and their IBGE codes.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zelt {

struct State {
  std::string_view uf;
  int code;
};

std::span<const State> States();  // AC, AL, AP, AM, BA, ...

std::string CodigoUFParaUF(int codigo);   // the national codes 90 and 91 give "DF"; empty when unknown
int UFParaCodigoUF(std::string_view uf);  // 0 when unknown; case matters

}  // namespace zelt
