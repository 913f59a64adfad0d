// Windows' own header, and UTF-8 to and from its wide texts. Include it before any other Windows header.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

#include "platform/unicode.h"

namespace zelt::platform {

inline std::wstring Widen(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  return {units.begin(), units.end()};
}

inline std::string Narrow(std::wstring_view text) { return FromUtf16(std::u16string(text.begin(), text.end())); }

}  // namespace zelt::platform
