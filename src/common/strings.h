// General string operations. Case is ASCII case; a blank is any byte up to 32.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

using Strings = std::vector<std::string>;

inline constexpr char kCrLf[] = "\r\n";
inline constexpr std::size_t kNotFound = std::string_view::npos;

std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);
inline bool IsBlank(std::string_view text) { return TrimView(text).empty(); }
bool AnyFilled(const auto&... texts) { return (!IsBlank(texts) || ...); }

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
std::string UpperCaseAccented(std::string_view text);  // also the accented letters of Latin-1

bool SameText(std::string_view left, std::string_view right);                              // ignoring case
std::size_t FindText(std::string_view text, std::string_view part, std::size_t from = 0);  // ignoring case
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// Like substr, in bytes from 0, but empty past the end. For characters see SubTexto.
inline std::string_view Slice(std::string_view text, std::size_t from, std::size_t count = std::string_view::npos) {
  return from < text.size() ? text.substr(from, count) : std::string_view();
}

std::string ReplaceAll(std::string_view text, std::string_view old_text, std::string_view new_text);
std::string ReplaceFirst(std::string_view text, std::string_view old_text, std::string_view new_text);
std::string Repeat(std::string_view text, int count);

Strings Split(std::string_view text, char separator);  // no quoting; an empty text has no parts
std::string Join(const Strings& parts, std::string_view separator);
Strings SplitLines(std::string_view text);    // at CR LF, CR or LF; a final line end adds no line
std::string JoinLines(const Strings& lines);  // CR LF after every line

// Integers: leading spaces, a sign, then decimal digits, or hexadecimal ones after "$" or "0x".
std::optional<std::int64_t> TryStrToInt64(std::string_view text);
std::optional<int> TryStrToInt(std::string_view text);
int StrToInt(std::string_view text);  // throws EConvertError
inline int StrToIntDef(std::string_view text, int fallback) { return TryStrToInt(text).value_or(fallback); }
// Decimal digits and nothing else: no blank, sign or hexadecimal.
std::optional<int> TryDigitsToInt(std::string_view text);

// `IsOneOf(ide.modelo, 55, 65)`
template <class T, class... Candidates>
constexpr bool IsOneOf(const T& value, const Candidates&... candidates) {
  return ((value == candidates) || ...);
}

}  // namespace zelt
