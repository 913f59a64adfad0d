#include "common/modules.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/text.h"
#include "platform/failure.h"
#include "platform/process.h"

namespace zelt {

void* CarregarFuncaoBiblioteca(const std::string& biblioteca, const char* funcao) {
  return platform::LoadModuleFunction(biblioteca, funcao);
}

bool DescarregarBiblioteca(const std::string& biblioteca) {
  return biblioteca.empty() || platform::UnloadModule(biblioteca);
}

std::string VersaoArquivo(const std::string& arquivo) { return platform::FileVersion(arquivo); }

std::int64_t CompararVersoes(std::string_view a, std::string_view b, char separador) {
  Strings left = Split(TrimView(a), separador), right = Split(TrimView(b), separador);
  // Each part is one decimal place of the result.
  const std::size_t parts = std::min<std::size_t>(std::max(left.size(), right.size()), 18);
  left.resize(parts);
  right.resize(parts);

  const auto comparable = [](const std::string& part) {
    return part.empty() || EhNumero(part) ? ZerosEsquerda(part, 9) : part;
  };
  std::int64_t order = 0;
  for (std::size_t i = 0; i < parts; ++i) {
    order = order * 10 + std::clamp(comparable(left[i]).compare(comparable(right[i])), -1, 1);
  }
  return order;
}

std::string CodigoErroHex(std::int64_t codigo) {
  return fmt::format("{:08X}", static_cast<std::uint32_t>(codigo != 0 ? codigo : platform::LastErrorCode()));
}

}  // namespace zelt
