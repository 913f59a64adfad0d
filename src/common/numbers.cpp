#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/date_text.h"
#include "common/exceptions.h"
#include "common/text.h"

namespace zelt {
namespace {

constexpr int kMaxDecimals = 30;

std::string ToChars(double value, std::chars_format format, int precision) {
  char buffer[320 + kMaxDecimals];
  return {buffer, std::to_chars(buffer, std::end(buffer), value, format, precision).ptr};
}

std::string NonFinite(double value) { return std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF"; }

bool HasSignificantDigit(std::string_view number) { return number.find_first_of("123456789") != number.npos; }

// to_chars sends an exact half to the even digit, so a half is written with one more digit and raised by hand.
std::string FixedMagnitude(double magnitude, int decimals) {
  const bool is_half = std::fmod(std::ldexp(magnitude, decimals + 1), 2) == 1;
  std::string text = ToChars(magnitude, std::chars_format::fixed, decimals + is_half);
  if (!is_half) return text;

  text.resize(text.size() - (decimals == 0 ? 2 : 1));
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
    if (*digit == '.') continue;
    if (++*digit <= '9') return text;
    *digit = '0';
  }
  return '1' + text;
}

// One section of a mask, applied to a value that is not negative.
std::string FormatSection(std::string_view mask, double magnitude, char decimal_separator, char thousand_separator) {
  constexpr char kPlaceholders[] = "0#,.";
  const auto literal = [](std::string_view text) { return RemoverTexto("\"", RemoverTexto("'", text)); };
  const std::size_t first = mask.find_first_of(kPlaceholders), end = mask.find_last_of(kPlaceholders) + 1;
  if (first == mask.npos) return literal(mask);

  const std::string_view number = mask.substr(first, end - first);
  const std::size_t point = std::min(number.find('.'), number.size());
  const std::string whole_mask = FiltrarCaracteres(number.substr(0, point), "0#");
  const std::string decimals_mask = FiltrarCaracteres(number.substr(point), "0#");

  const std::string fixed = FormatFixed(magnitude, static_cast<int>(decimals_mask.size()));
  std::string whole = fixed.substr(0, fixed.find('.'));
  std::string decimals(Slice(fixed, whole.size() + 1));
  decimals.resize(
      std::min(decimals.size(), std::max(decimals.find_last_not_of('0') + 1, decimals_mask.rfind('0') + 1)));

  if (whole == "0") whole.clear();
  const std::size_t least = Slice(whole_mask, whole_mask.find('0')).size();
  if (whole.size() < least) whole.insert(0, least - whole.size(), '0');
  if (thousand_separator != '\0' && Contains(number, ",")) {
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, 1, thousand_separator);
  }
  if (!decimals.empty()) whole += decimal_separator + decimals;
  return literal(mask.substr(0, first)) + whole + literal(mask.substr(end));
}

std::optional<double> TryTolerantFloat(std::string_view text) {
  std::string number(text);
  if (const std::size_t point = number.find_last_of(".,"); point != number.npos) {
    number[point] = '.';
    const auto is_separator = [](char c) { return c == '.' || c == ','; };
    number.erase(std::remove_if(number.begin(), number.begin() + point, is_separator), number.begin() + point);
  }
  return TryStrToFloat(number);
}

}  // namespace

std::string InteiroComZeros(std::int64_t valor, int largura) {
  return CompletarEsquerdaAnsi(std::to_string(valor), largura, '0');
}

std::string DigitosComZeros(std::int64_t valor, int largura) {
  return InteiroComZeros(std::max<std::int64_t>(valor, 0), largura);
}

std::string FormatarInteiroComZeros(std::int64_t valor, int largura) {
  return CompletarEsquerda(DireitaTexto(std::to_string(valor), largura), largura, '0');
}

std::string FormatFixed(double value, int decimais) {
  if (!std::isfinite(value)) return NonFinite(value);
  std::string text = FixedMagnitude(std::fabs(value), std::clamp(decimais, 0, kMaxDecimals));
  if (value < 0 && HasSignificantDigit(text)) text.insert(0, 1, '-');
  return text;
}

std::string FormatGeneral(double value, char decimal_separator) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0) return "0";

  constexpr int kDigits = 15;
  const std::string scientific = ToChars(std::fabs(value), std::chars_format::scientific, kDigits - 1);
  const std::size_t mark = scientific.find('e');
  const int exponent = StrToInt(scientific.substr(mark + 1));
  std::string digits = FiltrarDigitos(scientific.substr(0, mark));
  digits.resize(digits.find_last_not_of('0') + 1);

  const bool plain = exponent >= -5 && exponent < kDigits;
  if (plain && exponent < 0) digits.insert(0, -exponent, '0');
  const std::size_t whole = plain && exponent > 0 ? exponent + 1 : 1;
  if (digits.size() > whole) {
    digits.insert(whole, 1, decimal_separator);
  } else {
    digits.resize(whole, '0');
  }
  return (value < 0 ? "-" : "") + digits + (plain ? "" : 'E' + std::to_string(exponent));
}

std::string FormatFloat(std::string_view mask, double value, char decimal_separator, char thousand_separator) {
  Strings sections = Split(mask, ';');
  sections.resize(3);
  if (!std::isfinite(value) || sections[0].empty()) return FormatGeneral(value, decimal_separator);

  const std::string& own = sections[value < 0 ? 1 : value == 0 ? 2 : 0];
  const std::string text =
      FormatSection(own.empty() ? sections[0] : own, std::fabs(value), decimal_separator, thousand_separator);
  return value < 0 && own.empty() && HasSignificantDigit(text) ? '-' + text : text;
}

std::string FormatFloat(std::string_view mask, double value) {
  return FormatFloat(mask, value, ObterFormatSettings().decimal_separator, ObterFormatSettings().thousand_separator);
}

std::string MascaraDecimais(int decimais, bool agrupar) {
  return decimais <= 0 ? "0" : (agrupar ? ",0." : "0.") + std::string(decimais, '0');
}

std::string FloatParaTexto(double valor, char separador, std::string_view mascara) {
  return FormatFloat(mascara, valor, separador, '\0');
}

std::string FormatarValorBr(double valor, std::string_view mascara) {
  return FormatFloat(mascara.empty() ? ",0.00" : mascara, valor, ',', '.');
}

std::optional<double> TryStrToFloat(std::string_view text, char decimal_separator) {
  std::string number = Trim(text);
  for (char& c : number) {
    if (c == decimal_separator) {
      c = '.';
    } else if (!EhDigito(c) && !IsOneOf(c, '+', '-', 'e', 'E')) {
      return std::nullopt;
    }
  }
  const bool plus = number.starts_with('+') && !number.starts_with("+-");
  const char* const end = number.data() + number.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(number.data() + plus, end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

double TextoParaFloat(std::string_view texto) {
  const auto value = TryTolerantFloat(texto);
  if (!value) throw EConvertError("'" + Trim(texto) + "' is not a valid floating point value");
  return *value;
}

double TextoParaFloatPadrao(std::string_view texto, double padrao) { return TryTolerantFloat(texto).value_or(padrao); }

double DigitosParaFloat(std::string_view digitos, int decimais) {
  decimais = std::max(decimais, 0);
  std::string number = CompletarEsquerdaAnsi(digitos, std::max(decimais, static_cast<int>(digitos.size())), '0');
  return TextoParaFloat(number.insert(number.size() - decimais, 1, '.'));
}

}  // namespace zelt
