#include "document/codes/code_table.h"

#include <fmt/core.h>

#include "common/exceptions.h"
#include "common/strings.h"

namespace zelt {

std::optional<std::size_t> BuscarEnumeradoPorTexto(std::string_view text, std::span<const std::string_view> codes) {
  for (std::size_t ordinal = codes.size(); ordinal-- > 0;) {
    if (SameText(text, codes[ordinal])) return ordinal;
  }
  return std::nullopt;
}

void ThrowUnknownCode(std::string_view type_name, std::string_view text) {
  throw EZeltException(fmt::format("Valor string inválido para {}: {}", type_name, text));
}

}  // namespace zelt
