// The kinds of value that an XML element holds.
#pragma once

#include <cstdint>

namespace zelt {

// tcEsp is a text of digits only, and tcDeN a number with N decimals.
enum class TZeltTipoCampo : std::uint8_t {
  tcStr,
  tcInt,
  tcInt64,
  tcDat,
  tcDatHor,
  tcEsp,
  tcDe1,
  tcDe2,
  tcDe3,
  tcDe4,
  tcDe5,
  tcDe6,
  tcDe7,
  tcDe8,
  tcDe10,
  tcHor,
  tcDatCFe,
  tcHorCFe,
  tcDatVcto,
  tcDatHorCFe,
  tcBool,
  tcStrOrig,
  tcNumStr,
  tcDatUSA,
  tcBoolStr,
  tcDatBol
};

}  // namespace zelt
