// How an enumeration meets its code text in the published layouts. Each one lists its codes once, in `kCodes`, in the
// order of its values; the named converters beside it are aliases of the templates below. Ordinals are stored and
// compared, so new values go at the end.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zelt {

template <class... Texts>
constexpr std::array<std::string_view, sizeof...(Texts)> Codes(const Texts&... texts) {
  return {texts...};
}

template <class Enum>
inline constexpr auto kCodes = nullptr;
// What a lenient reader makes of an unknown code.
template <class Enum>
inline constexpr Enum kFallback{};
// What the empty text stands for, where it is not one of the codes.
template <class Enum>
inline constexpr std::optional<Enum> kWhenEmpty{};
// For the message of FromCodeOrThrow.
template <class Enum>
inline constexpr std::string_view kTypeName{};

// Empty for an ordinal beyond the table.
constexpr std::string_view BuscarTextoPorEnumerado(std::size_t ordinal, std::span<const std::string_view> codes) {
  return ordinal < codes.size() ? codes[ordinal] : std::string_view();
}
// Ignores case, trims nothing, and takes the last of equal codes.
std::optional<std::size_t> BuscarEnumeradoPorTexto(std::string_view text, std::span<const std::string_view> codes);
[[noreturn]] void ThrowUnknownCode(std::string_view type_name, std::string_view text);

// The ...ParaTexto and ...ParaCodigo converters.
template <class Enum>
std::string_view ToCode(Enum value) {
  return BuscarTextoPorEnumerado(static_cast<std::size_t>(value), kCodes<Enum>);
}

// The TentarCodigoPara... converters, and the way to learn whether a TextoPara... converter knows a text.
template <class Enum>
std::optional<Enum> FromCode(std::string_view text) {
  if (const auto ordinal = BuscarEnumeradoPorTexto(text, kCodes<Enum>)) return static_cast<Enum>(*ordinal);
  return text.empty() ? kWhenEmpty<Enum> : std::nullopt;
}

// The TextoPara... converters.
template <class Enum>
Enum FromCodeOrFallback(std::string_view text) {
  return FromCode<Enum>(text).value_or(kFallback<Enum>);
}

// The CodigoPara... converters. Throws EZeltException.
template <class Enum>
Enum FromCodeOrThrow(std::string_view text) {
  static_assert(!kTypeName<Enum>.empty());
  if (const auto value = FromCode<Enum>(text)) return *value;
  ThrowUnknownCode(kTypeName<Enum>, text);
}

}  // namespace zelt
