/*
 * Carries values between model fields and JSON objects, in the direction set by how the mapper was
 * constructed. Fields moves plain members, while Object and Array make a child mapper for each
 * nested object and hand it to the caller's routine. When writing, a child collects its members
 * first and is then moved into its parent or dropped. The flag any_set_ passes upwards with it, so
 * an outer object can be kept because of a value deep inside.
 */
#include "formats/json/json_mapper.h"

#include <algorithm>

#include "common/text.h"
#include "common/validator.h"

namespace zelt {

// A negative number counts as set, while a date must be positive. As codes give false, an object
// whose only filled field is a code is dropped under kIfAnySet, and its caller has to test the
// code itself.
bool JsonField::IsSet() const {
  return std::visit(Overloads{
                        [](std::string* text) { return !IsBlank(*text); },
                        [](auto* number) { return *number != 0; },
                        [](DateTime* date) { return date->IsPositive(); },
                        [](Moment moment) { return moment.value->IsPositive(); },
                        [](TaxNumber tax) { return !IsBlank(*tax.number); },
                        [](const CodeField&) { return false; },
                    },
                    target_);
}

// There is no test for presence: apart from the tax number, each field takes what the getter
// returns, so a missing member can replace an earlier value.
void JsonField::Read(const TZeltJSONObject& object) const {
  std::visit(Overloads{
                 [&](std::string* text) { *text = object.GetAsString(name_); },
                 [&](int* number) { *number = object.GetAsInteger(name_); },
                 [&](Amount* number) { *number = object.GetAsCurrency(name_); },
                 [&](double* number) { *number = object.GetAsFloat(name_); },
                 [&](DateTime* date) { *date = object.GetAsISODate(name_); },
                 [&](Moment moment) { *moment.value = object.GetAsISODateTime(name_); },
                 [&](TaxNumber tax) {
                   // "CNPJ" wins if both keys exist. A null value leaves the field unchanged.
                   const TZeltJSONValue& value = object.GetAsValue(object.ValueExists("CNPJ") ? "CNPJ" : "CPF");
                   if (!value.IsNull()) *tax.number = value.AsString();
                 },
                 [&](const CodeField& code) { code.Store(object.GetAsString(name_)); },
             },
             target_);
}

// The generic lambda serves text, int and double; the exact overloads take precedence for Amount
// and dates.
void JsonField::Write(TZeltJSONObject& object) const {
  std::visit(Overloads{
                 [&](auto* value) { object.AddPair(name_, *value); },
                 [&](Amount* number) { object.AddPair(name_, number->ToDouble()); },
                 [&](DateTime* date) { object.AddPairISODate(name_, *date); },
                 [&](Moment moment) { object.AddPairISODateTime(name_, *moment.value); },
                 [&](TaxNumber tax) {
                   // As in the XML, punctuation does not count and leading zeros may be missing.
                   const std::size_t length = FiltrarAlfanumericos(*tax.number).size();
                   // Only the choice of key uses the filtered length; the text is written as it
                   // stands. A punctuated CPF has 14 characters but counts as 11, so it is not
                   // mistaken for a CNPJ.
                   if (length > 0) object.AddPair(length <= kCpfLength ? "CPF" : "CNPJ", *tax.number);
                 },
                 [&](const CodeField& code) { object.AddPair(name_, code.Text()); },
             },
             target_);
}

void JsonMapper::Fields(When when, std::span<const JsonField> fields) {
  if (Reading()) {
    for (const JsonField& field : fields) field.Read(*source_);
    return;
  }
  // Worked out even when the condition already holds, because the parent needs the answer too.
  const bool any_set = std::ranges::any_of(fields, &JsonField::IsSet);
  // With kIfAnySet, the values 0 and 0 write nothing, while 0 and 5 write both.
  if (!when.holds && !(when.any_set && any_set)) return;
  for (const JsonField& field : fields) field.Write(written_);
  any_set_ |= any_set;
}

bool JsonMapper::Object(std::string_view name, When when, const Mapping& mapping) {
  if (Reading()) {
    const TZeltJSONObject* source = source_->GetAsJSONObject(name);
    if (!source) return false;
    JsonMapper child(*source);
    mapping(child);
    return true;
  }
  // Leaves before the mapping runs, so a mapping may rely on its condition when writing, for
  // example that a list has a first item.
  if (!when.holds && !when.any_set) return false;
  JsonMapper child;
  mapping(child);
  if (!when.holds && !child.any_set_) return false;
  written_.AddPair(name, std::move(child.written_));
  // An object that was written counts as set for its parent, even one forced by kAlways with only
  // zeros in it.
  any_set_ = true;
  return true;
}

bool JsonMapper::Object(std::string_view name, When when, Table fields) {
  // Capturing the table by reference is enough, since the mapping runs before this call returns.
  return Object(name, when, [&](JsonMapper& json) { json.Fields(fields); });
}

void JsonMapper::Array(std::string_view name, int count, ListRule rule,
                       const std::function<void(JsonMapper&, int)>& map_item) {
  if (Reading()) {
    const TZeltJSONArray& array = source_->GetAsJSONArray(name);
    for (int i = 0; i < array.Count(); ++i) {
      JsonMapper item(array.GetItemAsJSONObject(i));
      map_item(item, i);
    }
  } else if (count > 0) {
    TZeltJSONArray array;
    for (int i = 0; i < count; ++i) {
      JsonMapper item;
      map_item(item, i);
      // Without kReplaceSparse an item that gave no member still takes its place as an empty
      // object.
      if (item.written_.Count() > 0 || rule != ListRule::kReplaceSparse) array.AddElementJSON(std::move(item.written_));
    }
    written_.AddPair(name, std::move(array));
    any_set_ = true;
  }
}

}  // namespace zelt
