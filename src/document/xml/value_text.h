// Conversions that the tree reader and the text reader share.
#pragma once

#include "document/xml/field.h"

namespace zelt {

// Only the digits count, so a sign is dropped; what does not fit is 0.
int ParseDigits(std::string_view text);
std::int64_t ParseDigits64(std::string_view text);
double ParseDecimal(std::string_view text, TZeltTipoCampo kind, bool implied_decimals);

// Takes each part from where the mask has its letters ("dd/mm/yyyy hh:nn:ss"), whatever lies between the parts. Seconds
// written "SS" count as 0 when they are no number. An empty text is no date; a bad one throws EConvertError.
DateTime ParseByPosition(std::string_view text, std::string_view mask);

}  // namespace zelt
