#include "document/codes/icms.h"

#include <utility>

#include "common/strings.h"

namespace zelt {
namespace {

using enum TCSTIcms;

// Values written with the code of another, and the texts by which exchange files name them.
constexpr std::pair<TCSTIcms, std::string_view> kVariants[] = {
    {cstICMSOutraUF, "91"}, {cstPart10, "10part"}, {cstPart90, "90part"}, {cstRep41, "41rep"}, {cstRep60, "60rep"}};

constexpr auto kReadableCodes = [] {
  std::array<std::string_view, static_cast<std::size_t>(cst61) + 1> codes;
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = kCodes<TCSTIcms>[i];
  for (const auto& [cst, text] : kVariants) codes[static_cast<std::size_t>(cst)] = text;
  return codes;
}();

}  // namespace

template <>
std::optional<TCSTIcms> FromCode<TCSTIcms>(std::string_view text) {
  if (const auto ordinal = BuscarEnumeradoPorTexto(text, kReadableCodes)) return static_cast<TCSTIcms>(*ordinal);
  return std::nullopt;
}

std::string_view CSTIcmsParaTexto(TCSTIcms cst) { return cst <= cst61 ? ToCode(cst) : std::string_view(); }

std::string_view CSOSNIcmsParaGrupo(TCSOSNIcms csosn) {
  using enum TCSOSNIcms;
  if (IsOneOf(csosn, csosn103, csosn300, csosn400)) return ToCode(csosn102);
  return ToCode(csosn == csosn203 ? csosn202 : csosn);
}

}  // namespace zelt
