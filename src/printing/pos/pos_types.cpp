/*
 * Parses two integers split at the first comma; "7" gives {7, 0}.
 */
#include "printing/pos/pos_types.h"

#include "common/strings.h"

namespace zelt {

TPoint ParsePoint(std::string_view text) {
  const std::size_t comma = text.find(',');
  return {StrToIntDef(text.substr(0, comma), 0), comma == text.npos ? 0 : StrToIntDef(text.substr(comma + 1), 0)};
}

}  // namespace zelt
