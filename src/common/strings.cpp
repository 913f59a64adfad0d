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

// In UTF-8, À to Þ are C3 80 to C3 9E and their small forms lie 32 above. × and ÷ sit among them.
std::string FlipLatin1(std::string text, int first) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    const int offset = static_cast<unsigned char>(text[i]) - first;
    if (text[i - 1] == '\xC3' && offset >= 0 && offset <= 0x1E && offset != 0x17) text[i] ^= 32;
  }
  return text;
}

template <class Integer>
Integer OrThrow(std::optional<Integer> value, std::string_view text) {
  if (!value) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return *value;
}

}  // namespace

std::string_view TrimView(std::string_view text) { return WithoutTrailingSpace(WithoutLeadingSpace(text)); }
std::string Trim(std::string_view text) { return std::string(TrimView(text)); }
std::string TrimLeft(std::string_view text) { return std::string(WithoutLeadingSpace(text)); }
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

std::string UpperCaseAccented(std::string_view text) { return FlipLatin1(UpperCase(text), 0xA0); }
std::string LowerCaseAccented(std::string_view text) { return FlipLatin1(LowerCase(text), 0x80); }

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

int StrToInt(std::string_view text) { return OrThrow(TryStrToInt(text), text); }
std::int64_t StrToInt64(std::string_view text) { return OrThrow(TryStrToInt64(text), text); }

}  // namespace zelt
