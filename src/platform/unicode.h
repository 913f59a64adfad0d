// UTF-8 and UTF-16. Malformed input never fails: each bad unit reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsAscii(std::string_view text);
bool IsValidUtf8(std::string_view text);

// The character that starts at `position`, which moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendCodePoint(std::string& text, char32_t character);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

}  // namespace zelt
