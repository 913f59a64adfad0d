/*
 * Converts between the host's raw arguments and the library's types. Pointers pass through View
 * first, so the later steps never see a null. Floating-point numbers, whether passed as such or
 * parsed by Decimal, end in Real, the one place that checks their range before an Amount is made.
 * Values refused here are reported through ThrowInvalidArgument.
 */
#include "api/conversions.h"

#include <fmt/core.h>

#include <cmath>

#include "common/date_text.h"
#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "platform/code_page.h"

namespace zelt::api {
namespace {

// What an Amount holds. The layout's widest field stays well below it, so it bounds the unscaled ones too.
constexpr double kLargestNumber = 0x1p63 / Amount::kScale;

BytesView View(const char* text) { return text ? text : ""; }

}  // namespace

void ThrowInvalidArgument(std::string_view name, std::string_view value) {
  throw EConvertError(fmt::format(R"(Valor inválido para o argumento {}: "{}")", name, value));
}

std::string Text(const char* text) { return platform::FromHostText(View(text)); }

std::string XmlText(const char* xml) { return DecodificarUTF8(View(xml)); }

bool IsGiven(const char* text) { return !IsBlank(View(text)); }

int Integer(const char* text) { return StrToInt(Text(text)); }

Amount Fixed(const char* name, double value) { return Amount(Real(name, value)); }

double Real(const char* name, double value) {
  // Written as a negation so that NaN, which fails every comparison, is refused too; `>=` would
  // let it through. Infinity also fails the test.
  if (!(std::fabs(value) < kLargestNumber)) ThrowInvalidArgument(name, fmt::format("{}", value));
  return value;
}

Amount Decimal(const char* name, const char* text) {
  const auto value = TryStrToFloat(View(text), ObterFormatSettings().decimal_separator);
  if (!value) ThrowInvalidArgument(name, Text(text));
  return Fixed(name, *value);
}

DateTime Moment(const char* name, const char* text) {
  const auto value = TryStrToDateTime(View(text));
  if (!value) ThrowInvalidArgument(name, Text(text));
  return *value;
}

DateTime Day(const char* name, const char* text) {
  const DateTime value = Moment(name, text);
  // A text with 08:30 is refused, while one with no time or with midnight passes, since both leave
  // the time part zero.
  if (!value.Time().IsZero()) ThrowInvalidArgument(name, Text(text));
  return value;
}

std::string XmlField(std::string_view xml) { return AnsiParaTexto(xml); }

}  // namespace zelt::api
