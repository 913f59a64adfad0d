/*
 * Converts JSON values to plain types and builds objects and arrays from them. A getter on an
 * object finds the value by name through GetAsValue and leaves the conversion to TZeltJSONValue,
 * where AsString is the base of the simple conversions. The AddPair family ends in Set, which
 * keeps names and values in two parallel lists. Missing members lead to shared empty constants, so
 * getters can return references without testing for absence.
 */
#include "common/json.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/date_text.h"
#include "common/exceptions.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zelt {
namespace {

using Number = TZeltJSONValue::Number;

// Being noreturn, it lets callers end on this call without a return statement.
[[noreturn]] void ThrowExpected(const std::string& kind) {
  throw EConvertError("Tipo de valor JSON inválido: era esperado " + kind);
}

[[noreturn]] void ThrowOutOfRange(const std::string& number) {
  throw EConvertError("Valor inteiro fora da faixa: " + number);
}

// What a missing value reads as.
template <class T>
const T& Empty() {
  // There is one constant for each type, living until the program ends, so references to it can be
  // handed out.
  static const T empty;
  return empty;
}

}  // namespace

std::string TZeltJSONValue::AsString() const {
  if (const auto* text = std::get_if<std::string>(&content_)) return *text;
  // The digits come back as written: 1.50 reads as "1.50".
  if (const auto* number = std::get_if<Number>(&content_)) return number->text;
  if (const auto* flag = std::get_if<bool>(&content_)) return *flag ? "true" : "false";
  if (!IsNull()) ThrowExpected("um valor simples");
  return {};
}

bool TZeltJSONValue::AsBoolean() const {
  // A number is true unless it is 0. A text must be exactly "true", so the texts "1" and "True"
  // both read as false.
  return std::holds_alternative<Number>(content_) ? AsFloat() != 0 : AsString() == "true";
}

double TZeltJSONValue::AsFloat() const {
  // Booleans are handled before the text conversion, since "true" is not a number.
  if (const auto* flag = std::get_if<bool>(&content_)) return *flag ? 1 : 0;
  const std::string text = AsString();
  if (text.empty()) return 0;
  if (const std::optional<double> value = TryStrToFloat(text)) return *value;
  throw EConvertError("'" + text + "' não é um número válido");
}

std::int64_t TZeltJSONValue::AsInt64() const {
  // Tried before the double, which is exact just up to 2^53: 9007199254740993 would come back as
  // 9007199254740992. Texts such as "12.9" fail here and go on to the double, which is cut to 12.
  if (const std::optional<std::int64_t> exact = TryStrToInt64(AsString())) return *exact;
  const double value = AsFloat();
  // Written as a negated comparison so that NaN is refused too. The cast below is undefined for a
  // value outside the range.
  if (!(std::fabs(value) < 0x1p63)) ThrowOutOfRange(AsString());
  return static_cast<std::int64_t>(value);
}

int TZeltJSONValue::AsInteger() const {
  const std::int64_t value = AsInt64();
  // A number such as 3000000000 fits 64 bits but not an int, and throws instead of wrapping.
  if (!std::in_range<int>(value)) ThrowOutOfRange(AsString());
  return static_cast<int>(value);
}

DateTime TZeltJSONValue::AsISODateTime() const {
  const std::string text = AsString();
  return text.empty() ? DateTime() : TextoISOParaDataHora(text);
}

DateTime TZeltJSONValue::AsISODate() const {
  const std::string text = AsString();
  return text.empty() ? DateTime() : TextoParaData(text, "yyyy-MM-dd");
}

DateTime TZeltJSONValue::AsDateTimeBr() const {
  const std::string text = AsString();
  return text.empty() ? DateTime() : TextoParaData(text, "DD-MM-YYYY");
}

// Cutting to eight characters drops a fraction or a zone: "12:30:45.123" is read as "12:30:45".
DateTime TZeltJSONValue::AsISOTime() const { return TextoParaDataHora(EsquerdaTexto(AsString(), 8), "hh:mm:ss"); }

const TZeltJSONObject& TZeltJSONValue::AsObject() const {
  if (const auto* object = std::get_if<TZeltJSONObject>(&content_)) return *object;
  // Null gives the shared empty object, but a text, number, Boolean or array throws.
  if (!IsNull()) ThrowExpected("um objeto");
  return Empty<TZeltJSONObject>();
}

const TZeltJSONArray& TZeltJSONValue::AsArray() const {
  if (const auto* array = std::get_if<TZeltJSONArray>(&content_)) return *array;
  if (!IsNull()) ThrowExpected("uma lista");
  return Empty<TZeltJSONArray>();
}

TZeltJSONObject TZeltJSONObject::Parse(std::string_view text) {
  // An empty text is accepted here, whereas the text "null" throws, because its value is not an
  // object.
  if (text.empty()) return {};
  TZeltJSONValue value = TZeltJSONValue::Parse(text);
  if (auto* object = std::get_if<TZeltJSONObject>(&value.content_)) return std::move(*object);
  ThrowExpected("um objeto");
}

int TZeltJSONObject::IndexOf(std::string_view name) const {
  // The position of a name is also the position of its value, so both lists must grow together.
  // The search is linear.
  const auto found = std::ranges::find(names_, name);
  return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

TZeltJSONObject& TZeltJSONObject::Set(std::string_view name, TZeltJSONValue value) {
  if (const int index = IndexOf(name); index >= 0) {
    // A replaced member keeps its place in the order. References into its old content, such as a
    // nested array, must not be used afterwards.
    values_[index] = std::move(value);
  } else {
    names_.emplace_back(name);
    values_.New(std::move(value));
  }
  return *this;
}

TZeltJSONObject& TZeltJSONObject::AddPair(std::string_view name, bool value) {
  return Set(name, TZeltJSONValue(value));
}

TZeltJSONObject& TZeltJSONObject::AddPair(std::string_view name, int value, bool AddEmpty) {
  return AddPair(name, std::int64_t{value}, AddEmpty);
}

TZeltJSONObject& TZeltJSONObject::AddPair(std::string_view name, std::int64_t value, bool AddEmpty) {
  // With AddEmpty false a 0 is skipped, not removed: if the name already holds 5, it still holds 5
  // afterwards. The overloads for texts and arrays treat empty values the same way.
  return value != 0 || AddEmpty ? Set(name, TZeltJSONValue(Number{std::to_string(value)})) : *this;
}

TZeltJSONObject& TZeltJSONObject::AddPair(std::string_view name, double value, bool AddEmpty) {
  // Stored as null even when AddEmpty is false.
  if (!std::isfinite(value)) return Set(name, {});  // JSON has no such numbers
  return value != 0 || AddEmpty ? Set(name, TZeltJSONValue(Number{FormatGeneral(value)})) : *this;
}

TZeltJSONObject& TZeltJSONObject::AddPair(std::string_view name, std::string_view value, bool AddEmpty) {
  return !value.empty() || AddEmpty ? Set(name, TZeltJSONValue(std::string(value))) : *this;
}

TZeltJSONObject& TZeltJSONObject::AddPair(std::string_view name, const char* value, bool AddEmpty) {
  // The pointer must not be null, since a string_view cannot be built from one.
  return AddPair(name, std::string_view(value), AddEmpty);
}

TZeltJSONObject& TZeltJSONObject::AddPair(std::string_view name, const Strings& values) {
  TZeltJSONArray array;
  for (const std::string& value : values) array.AddElement(value);
  // An empty list is still added, as an empty array.
  return AddPair(name, std::move(array));
}

TZeltJSONObject& TZeltJSONObject::AddPair(std::string_view name, TZeltJSONArray value, bool AddEmpty) {
  return value.Count() > 0 || AddEmpty ? Set(name, TZeltJSONValue(std::move(value))) : *this;
}

TZeltJSONObject& TZeltJSONObject::AddPair(std::string_view name, TZeltJSONObject value) {
  return Set(name, TZeltJSONValue(std::move(value)));
}

TZeltJSONObject& TZeltJSONObject::AddPairISODateTime(std::string_view name, DateTime value, bool AddEmpty) {
  // A date that is not positive counts as empty: it is written as "" or, with AddEmpty false, left
  // out.
  return AddPair(name, value.IsPositive() ? DataHoraParaISOMilissegundos(value) : "", AddEmpty);
}

TZeltJSONObject& TZeltJSONObject::AddPairISODate(std::string_view name, DateTime value, bool AddEmpty) {
  return AddPair(name, value.IsPositive() ? FormatarDataHora(value, "yyyy-MM-dd") : "", AddEmpty);
}

TZeltJSONObject& TZeltJSONObject::AddPairISOTime(std::string_view name, DateTime value, bool AddEmpty) {
  return AddPair(name, value.IsPositive() ? FormatarDataHora(value, "hh:nn:ss") : "", AddEmpty);
}

TZeltJSONObject& TZeltJSONObject::AddPairJSONArray(std::string_view name, std::string_view json) {
  // Parsing comes first, so text that does not parse leaves the object unchanged.
  return AddPair(name, TZeltJSONArray::Parse(json));
}

TZeltJSONObject& TZeltJSONObject::AddPairJSONObject(std::string_view name, std::string_view json) {
  // For the name "a" and the text {"a":{"b":1}}, the pair added is "a" with {"b":1}, not the whole
  // object. A text without that member adds an empty object. The parsed temporary lives until the
  // end of the statement, long enough for the member to be copied.
  return AddPair(name, Parse(json).GetAsValue(name).AsObject());
}

const TZeltJSONValue& TZeltJSONObject::GetAsValue(std::string_view name) const {
  const int index = IndexOf(name);
  return index < 0 ? Empty<TZeltJSONValue>() : values_[index];
}

std::string TZeltJSONObject::GetAsString(std::string_view name) const { return GetAsValue(name).AsString(); }
bool TZeltJSONObject::GetAsBoolean(std::string_view name) const { return GetAsValue(name).AsBoolean(); }
double TZeltJSONObject::GetAsFloat(std::string_view name) const { return GetAsValue(name).AsFloat(); }
int TZeltJSONObject::GetAsInteger(std::string_view name) const { return GetAsValue(name).AsInteger(); }
std::int64_t TZeltJSONObject::GetAsInt64(std::string_view name) const { return GetAsValue(name).AsInt64(); }
Amount TZeltJSONObject::GetAsCurrency(std::string_view name) const { return GetAsValue(name).AsCurrency(); }
DateTime TZeltJSONObject::GetAsISODate(std::string_view name) const { return GetAsValue(name).AsISODate(); }
DateTime TZeltJSONObject::GetAsISODateTime(std::string_view name) const { return GetAsValue(name).AsISODateTime(); }
DateTime TZeltJSONObject::GetAsDateTimeBr(std::string_view name) const { return GetAsValue(name).AsDateTimeBr(); }
DateTime TZeltJSONObject::GetAsISOTime(std::string_view name) const { return GetAsValue(name).AsISOTime(); }

Strings TZeltJSONObject::GetAsSplitResult(std::string_view name) const {
  const TZeltJSONArray& array = GetAsJSONArray(name);
  Strings texts;
  // Elements are read as texts, so numbers and Booleans are accepted and a nested object or array
  // throws.
  for (int i = 0; i < array.Count(); ++i) texts.push_back(array.GetItems(i));
  return texts;
}

const TZeltJSONObject* TZeltJSONObject::GetAsJSONObject(std::string_view name) const {
  const TZeltJSONValue& value = GetAsValue(name);
  // Null lets the caller tell a missing object from an empty one; a value of another kind throws
  // in AsObject.
  return value.IsNull() ? nullptr : &value.AsObject();
}

const TZeltJSONArray& TZeltJSONObject::GetAsJSONArray(std::string_view name) const {
  return GetAsValue(name).AsArray();
}

TZeltJSONArray& TZeltJSONObject::GetAsJSONArray(std::string_view name) {
  // A null member counts as missing and is replaced by an empty array in its place. On an object
  // that is not const, overload resolution picks this method, so even a mere read can add the
  // member.
  if (!ValueExists(name)) AddPair(name, TZeltJSONArray());
  if (auto* array = std::get_if<TZeltJSONArray>(&values_[IndexOf(name)].content_)) return *array;
  ThrowExpected("uma lista");
}

bool TZeltJSONObject::ValueExists(std::string_view name) const { return !GetAsValue(name).IsNull(); }

bool TZeltJSONObject::IsJSONArray(std::string_view name) const {
  // Looks at the kind without converting, so it gives false for a missing member or one of another
  // kind and does not throw.
  return std::holds_alternative<TZeltJSONArray>(GetAsValue(name).content_);
}

bool TZeltJSONObject::IsJSONObject(std::string_view name) const {
  return std::holds_alternative<TZeltJSONObject>(GetAsValue(name).content_);
}

// Positions follow the order in which names were first added, which lets a caller take the last
// member at Count() - 1.
const TZeltJSONValue& TZeltJSONObject::GetItemAsJSONValue(int position) const { return values_[position]; }

TZeltJSONArray TZeltJSONArray::Parse(std::string_view text) {
  // Has no shortcut for an empty text, unlike the Parse of an object.
  TZeltJSONValue value = TZeltJSONValue::Parse(text);
  if (auto* array = std::get_if<TZeltJSONArray>(&value.content_)) return std::move(*array);
  ThrowExpected("uma lista");
}

TZeltJSONArray& TZeltJSONArray::AddElement(std::string_view value) {
  values_.New(std::string(value));
  return *this;
}

TZeltJSONArray& TZeltJSONArray::AddElement(int value) {
  // The Number wrapper marks the digits as a number; a plain string would become a JSON text.
  values_.New(Number{std::to_string(value)});
  return *this;
}

TZeltJSONArray& TZeltJSONArray::AddElementJSON(TZeltJSONObject value) {
  values_.New(std::move(value));
  return *this;
}

TZeltJSONArray& TZeltJSONArray::AddElementJSONString(std::string_view json) {
  // An empty text adds an empty object, because that is what Parse gives for it.
  return AddElementJSON(TZeltJSONObject::Parse(json));
}

void TZeltJSONArray::Clear() { values_.Clear(); }
std::string TZeltJSONArray::GetItems(int index) const { return values_[index].AsString(); }
// The reference leads into this array, or to the shared empty object for a null element, so it
// must not be used after Clear.
const TZeltJSONObject& TZeltJSONArray::GetItemAsJSONObject(int index) const { return values_[index].AsObject(); }
const TZeltJSONArray& TZeltJSONArray::GetItemAsJSONArray(int index) const { return values_[index].AsArray(); }

}  // namespace zelt
