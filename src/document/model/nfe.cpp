#include "document/model/nfe.h"

#include <cmath>

#include "common/numbers.h"

namespace zelt {

int TinfNFe::VersionInHundredths() const {
  // The number may come from outside; what is absurd counts as the nearest sane value.
  return static_cast<int>(std::lround(std::fmin(std::fmax(Versao, 0), 1000) * 100));
}

std::string TinfNFe::VersionText() const {
  return FormatFixed(std::isfinite(Versao) ? Versao : VersionInHundredths() / 100.0, 2);
}

TNFe::TNFe() {
  for (Address* address : {&Emit.EnderEmit, &Dest.EnderDest}) {
    address->cPais = kBrazilCountryCode;
    address->xPais = "BRASIL";
  }
}

// Out of line, since each of these is several hundred members long.
TNFe::TNFe(const TNFe&) = default;
TNFe::TNFe(TNFe&&) noexcept = default;
TNFe& TNFe::operator=(const TNFe&) = default;
TNFe& TNFe::operator=(TNFe&&) noexcept = default;
TNFe::~TNFe() = default;

}  // namespace zelt
