#include "document/codes/identification.h"

#include "common/states.h"

namespace zelt {

int SiglaUFParaCodigoUF(std::string_view sigla) {
  const int code = UFParaCodigoUF(sigla);
  return code == 0 ? -1 : code;
}

std::string_view CodigoUFParaSiglaUF(int codigo) {
  for (const State& state : States()) {
    if (state.code == codigo) return state.uf;
  }
  return {};
}

}  // namespace zelt
