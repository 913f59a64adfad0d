#include "common/strings.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "common/exceptions.h"

namespace zelt {
namespace {

constexpr bool IsSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }
constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
constexpr bool SameLetter(char a, char b) { return Lower(a) == Lower(b); }

std::string_view WithoutLeadingSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view WithoutTrailingSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view TrimView(std::string_view text) { return WithoutTrailingSpace(WithoutLeadingSpace(text)); }
std::string Trim(std::string_view text) { return std::string(TrimView(text)); }
std::string TrimRight(std::string_view text) { return std::string(WithoutTrailingSpace(text)); }

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = Upper(c);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = Lower(c);
  return result;
}

// In UTF-8, à to þ are C3 A0 to C3 BE and their capitals lie 32 below. ÷ sits among them.
std::string UpperCaseAccented(std::string_view text) {
  std::string result = UpperCase(text);
  for (std::size_t i = 1; i < result.size(); ++i) {
    const auto byte = static_cast<unsigned char>(result[i]);
    if (result[i - 1] == '\xC3' && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7) result[i] ^= 32;
  }
  return result;
}

bool SameText(std::string_view left, std::string_view right) {
  return std::equal(left.begin(), left.end(), right.begin(), right.end(), SameLetter);
}

std::size_t FindText(std::string_view text, std::string_view part, std::size_t from) {
  if (from > text.size()) return text.npos;
  const auto hit = std::search(text.begin() + from, text.end(), part.begin(), part.end(), SameLetter);
  return hit == text.end() && !part.empty() ? text.npos : static_cast<std::size_t>(hit - text.begin());
}

std::string ReplaceAll(std::string_view text, std::string_view old_text, std::string_view new_text) {
  if (old_text.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  for (std::size_t hit; (hit = text.find(old_text)) != text.npos; text.remove_prefix(hit + old_text.size())) {
    result.append(text.substr(0, hit)).append(new_text);
  }
  result += text;
  return result;
}

std::string ReplaceFirst(std::string_view text, std::string_view old_text, std::string_view new_text) {
  std::string result(text);
  const std::size_t hit = old_text.empty() ? text.npos : text.find(old_text);
  if (hit != text.npos) result.replace(hit, old_text.size(), new_text);
  return result;
}

std::string Repeat(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

Strings Split(std::string_view text, char separator) {
  Strings parts;
  if (text.empty()) return parts;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.emplace_back(text.substr(0, end));
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(const Strings& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (&part != parts.data()) text += separator;
    text += part;
  }
  return text;
}

Strings SplitLines(std::string_view text) {
  Strings lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(kCrLf), text.size());
    lines.emplace_back(text.substr(0, end));
    text = Slice(text, end + (text.substr(end).starts_with(kCrLf) ? 2 : 1));
  }
  return lines;
}

std::string JoinLines(const Strings& lines) { return lines.empty() ? std::string() : Join(lines, kCrLf) + kCrLf; }

std::optional<std::int64_t> TryStrToInt64(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::size_t hex_mark = text.starts_with('$') ? 1 : SameText(text.substr(0, 2), "0x") ? 2 : 0;
  text.remove_prefix(hex_mark);

  std::uint64_t magnitude = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, magnitude, hex_mark ? 16 : 10);
  if (error != std::errc() || stop != end || magnitude > (1ULL << 63) - !negative) return std::nullopt;
  return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

std::optional<int> TryStrToInt(std::string_view text) {
  const auto value = TryStrToInt64(text);
  if (!value || !std::in_range<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<int> TryDigitsToInt(std::string_view text) {
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return TryStrToInt(text);
}

int StrToInt(std::string_view text) {
  if (const std::optional<int> value = TryStrToInt(text)) return *value;
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace zelt
