#include "document/xml/field.h"

#include "common/date_text.h"
#include "common/exceptions.h"
#include "common/numbers.h"
#include "common/strings.h"

namespace zelt {

int DecimalPlaces(TZeltTipoCampo kind) {
  using enum TZeltTipoCampo;
  if (kind == tcDe10) return 10;
  return kind >= tcDe1 && kind <= tcDe8 ? static_cast<int>(kind) - static_cast<int>(tcDe1) + 1 : 0;
}

std::string FieldValue::AsText() const {
  if (const auto* text = std::get_if<std::string_view>(&value_)) return std::string(*text);
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return std::to_string(*whole);
  if (const auto* moment = std::get_if<DateTime>(&value_)) return DateTimeToStr(*moment);
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "True" : "False";
  return FormatGeneral(std::get<double>(value_), ObterFormatSettings().decimal_separator);
}

std::optional<double> FieldValue::AsNumber() const {
  if (const auto* number = std::get_if<double>(&value_)) return *number;
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
  if (const auto* moment = std::get_if<DateTime>(&value_)) return moment->Days();
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
  const std::string_view text = std::get<std::string_view>(value_);
  return TryStrToFloat(text, Contains(text, ".") ? '.' : ObterFormatSettings().decimal_separator);
}

DateTime FieldValue::AsDateTime() const {
  if (const auto* moment = std::get_if<DateTime>(&value_)) return *moment;
  const auto* text = std::get_if<std::string_view>(&value_);
  if (!text) return DateTime::FromDays(*AsNumber());
  if (const auto moment = TryStrToDateTime(*text)) return *moment;
  throw EConvertError("'" + AsText() + "' is not a valid date and time");
}

bool FieldValue::AsBoolean() const {
  const auto number = AsNumber();
  return number ? *number != 0 : SameText(AsText(), "true");
}

}  // namespace zelt
