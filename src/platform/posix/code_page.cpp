/*
 * Converts between UTF-8 text and single-byte code pages for printers and hosts. A page is read
 * from iconv once, as a table of its upper 128 characters, and kept for the life of the process
 * behind a mutex. Encode searches that table for a character and Decode indexes it by byte, while
 * ASCII passes straight through. UTF-8 as a code page bypasses the tables.
 */
#include "platform/code_page.h"

#include <iconv.h>

#include <array>
#include <map>
#include <mutex>
#include <optional>

#include "platform/handle.h"
#include "platform/unicode.h"

namespace zelt::platform {
namespace {

// The characters of bytes 128 to 255. Every page that printers and hosts use here is ASCII below that.
using UpperHalf = std::array<char32_t, 128>;

std::optional<UpperHalf> ReadUpperHalf(int code_page) {
  const bool iso = code_page > 28590 && code_page <= 28605;  // Windows' numbers for the ISO 8859 family
  // So 28592 becomes "ISO-8859-2" and 1252 becomes "CP1252".
  const std::string name = iso ? "ISO-8859-" + std::to_string(code_page - 28590) : "CP" + std::to_string(code_page);
  const iconv_t converter = iconv_open("UTF-8", name.c_str());
  // No value means that iconv does not know the page.
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  const ScopeExit close([&] { iconv_close(converter); });

  UpperHalf half{};
  for (std::size_t i = 0; i < half.size(); ++i) {
    char byte = static_cast<char>(128 + i), text[4];
    char *in = &byte, *out = text;
    std::size_t in_left = 1, out_left = sizeof text, position = 0;
    // The result is not needed: when the byte has no character, out has not moved. Byte 0x81 of
    // such a page then becomes U+0081.
    iconv(converter, &in, &in_left, &out, &out_left);
    // Windows maps a byte that the page leaves out to the character of the same number.
    half[i] = out == text ? static_cast<char32_t>(128 + i) : NextCodePoint({text, out}, position);
  }
  return half;
}

// The reference stays valid without the lock, because map entries do not move and none is erased.
// An unknown page is remembered too, as an empty value.
const std::optional<UpperHalf>& UpperHalfOf(int code_page) {
  static std::mutex mutex;
  static std::map<int, std::optional<UpperHalf>> pages;
  if (code_page == kAnsiCodePage) code_page = 1252;
  const std::lock_guard lock(mutex);
  const auto [page, is_new] = pages.try_emplace(code_page);
  // Filled while the lock is held, so no other thread can see an entry that is still being read.
  if (is_new) page->second = ReadUpperHalf(code_page);
  return page->second;
}

char LookAlike(char32_t character) {
  // U+00C0 to U+017F.
  constexpr std::string_view kBaseLetters =
      "AAAAAAACEEEEIIIIDNOOOOOxOUUUUY?saaaaaaaceeeeiiiidnooooo?ouuuuy?y"
      "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKk?LlLlLl?"
      "?LlNnNnNn???OoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZz?";
  // U+00E9 has index 0xE9 - 0xC0 = 41, which is 'e'. A question mark in the table stands where no
  // single letter fits.
  if (character >= 0xC0 && character - 0xC0 < kBaseLetters.size()) return kBaseLetters[character - 0xC0];
  if (character >= 0x2010 && character <= 0x2014) return '-';
  if (character == 0x2018 || character == 0x2019) return '\'';
  if (character == 0x201C || character == 0x201D) return '"';
  return '?';
}

}  // namespace

Bytes Encode(std::string_view text, int code_page) {
  if (code_page == kUtf8CodePage) return Bytes(text);
  const auto& half = UpperHalfOf(code_page);
  // An unknown page gives an empty result, not an exception.
  if (!half) return {};

  const std::u32string_view characters(half->data(), half->size());
  Bytes bytes;
  bytes.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) {
    const char32_t character = NextCodePoint(text, position);
    if (character < 128) {
      bytes += static_cast<char>(character);
    } else if (const std::size_t index = characters.find(character); index != characters.npos) {
      // The position in the table gives the byte: in page 1252 the euro sign is at index 0 and
      // becomes 0x80.
      bytes += static_cast<char>(128 + index);
    } else {
      bytes.append(character > 0xFFFF ? 2 : 1, LookAlike(character));  // one for each UTF-16 unit, as on Windows
    }
  }
  return bytes;
}

std::string Decode(BytesView bytes, int code_page) {
  if (code_page == kUtf8CodePage) return FromUtf16(ToUtf16(bytes));
  const auto& half = UpperHalfOf(code_page);
  if (!half) return {};

  std::string text;
  text.reserve(bytes.size());
  // The byte must be unsigned, or values from 128 up would be negative and pass for ASCII.
  for (const unsigned char byte : bytes) {
    if (byte < 128) {
      text += static_cast<char>(byte);
    } else {
      AppendCodePoint(text, (*half)[byte - 128]);
    }
  }
  return text;
}

std::string FromHostText(BytesView bytes) {
  // Text in an 8-bit page is rarely valid UTF-8 by chance, so UTF-8 is tried first.
  return IsValidUtf8(bytes) ? std::string(bytes) : Decode(bytes, kAnsiCodePage);
}

Bytes ToHostText(std::string_view text) { return Bytes(text); }

}  // namespace zelt::platform
