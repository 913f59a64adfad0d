/*
 * Turns field text into numbers and dates. The integer readers strip everything but digits first,
 * so separators do not matter, and an empty text ends as 0 or as an empty date rather than an
 * error.
 */
#include "document/xml/value_text.h"

#include "common/numbers.h"
#include "common/text.h"

namespace zelt {

int ParseDigits(std::string_view text) { return StrToIntDef(FiltrarDigitos(text), 0); }

std::int64_t ParseDigits64(std::string_view text) { return TryStrToInt64(FiltrarDigitos(text)).value_or(0); }

double ParseDecimal(std::string_view text, TZeltTipoCampo kind, bool implied_decimals) {
  if (text.empty()) return 0;
  return implied_decimals ? DigitosParaFloat(text, DecimalPlaces(kind)) : TextoParaFloatPadrao(text, 0);
}

DateTime ParseByPosition(std::string_view text, std::string_view mask) {
  if (text.empty()) return {};
  // Finds the letters in the mask and cuts the same span from the text: in "dd/mm/yyyy" the year
  // starts at 6, so "25/12/2024" gives "2024".
  const auto piece = [&](std::string_view letters) { return Slice(text, mask.find(letters), letters.size()); };
  const auto part = [&](std::string_view letters, int absent) {
    return Contains(mask, letters) ? StrToInt(piece(letters)) : absent;
  };
  const DateTimeParts zero;
  return DateTime{part("yyyy", zero.year), part("mm", zero.month), part("dd", zero.day),
                  part("hh", 0),           part("nn", 0),          part("ss", StrToIntDef(piece("SS"), 0))};
}

}  // namespace zelt
