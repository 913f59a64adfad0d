// Pairs the members of one JSON object with fields of the model. A mapper either reads or writes, so that each object
// of the format is described once. The conditions only concern writing: the reader takes whatever is there.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <variant>

#include "common/json.h"
#include "formats/mapping.h"

namespace zelt {

// A member's name and the field behind it.
class JsonField {
 public:
  JsonField(std::string_view name, std::string& text) : name_(name), target_(&text) {}
  JsonField(std::string_view name, int& number) : name_(name), target_(&number) {}
  JsonField(std::string_view name, Amount& number) : name_(name), target_(&number) {}
  JsonField(std::string_view name, double& number) : name_(name), target_(&number) {}
  JsonField(std::string_view name, DateTime& date) : name_(name), target_(&date) {}  // the date alone
  // An unknown code reads as the enumeration's fallback.
  template <class Enum>
  requires std::is_enum_v<Enum> JsonField(std::string_view name, Enum& code)
      : name_(name), target_(CodeField::Lenient(code)) {}

  // An unknown code is an error.
  template <class Enum>
  static JsonField KnownCode(std::string_view name, Enum& code) {
    return {name, CodeField::Strict(code)};
  }
  static JsonField DateAndTime(std::string_view name, DateTime& value) { return {name, Moment{&value}}; }
  // "CNPJ" or "CPF", by the number's length.
  static JsonField CnpjOrCpf(std::string& number) { return {{}, TaxNumber{&number}}; }

  std::string_view Name() const { return name_; }
  bool IsSet() const;  // not 0 and not blank; a code never counts, since most have no empty value
  void Read(const TZeltJSONObject& object) const;
  void Write(TZeltJSONObject& object) const;

 private:
  struct Moment {
    DateTime* value;
  };
  struct TaxNumber {
    std::string* number;
  };
  using Target = std::variant<std::string*, int*, Amount*, double*, DateTime*, Moment, TaxNumber, CodeField>;

  JsonField(std::string_view name, Target target) : name_(name), target_(target) {}

  std::string_view name_;
  Target target_;
};

class JsonMapper {
 public:
  using Table = std::initializer_list<JsonField>;
  using Mapping = std::function<void(JsonMapper&)>;

  enum class ListRule {
    kReplace,  // reading empties the list first
    kAppend,
    kReplaceSparse,  // as kReplace, and an item that gives no member is not written
  };

  JsonMapper() = default;                                                   // writes
  explicit JsonMapper(const TZeltJSONObject& source) : source_(&source) {}  // reads

  bool Reading() const { return source_ != nullptr; }
  const TZeltJSONObject& Source() const { return *source_; }
  TZeltJSONObject& Written() { return written_; }

  void Fields(Table fields) { Fields(true, fields); }
  void Fields(When when, Table fields) { Fields(when, std::span(fields.begin(), fields.size())); }
  void Fields(When when, std::span<const JsonField> fields);

  // Answers whether the object was found, or was written.
  bool Object(std::string_view name, When when, const Mapping& mapping);
  bool Object(std::string_view name, When when, Table fields);
  template <class Part, class Map>
  bool Object(std::string_view name, When when, Part& part, Map map) {
    return Object(name, when, [&](JsonMapper& json) { map(json, part); });
  }

  // An array of objects, left out when the list is empty.
  template <class Item, class Map>
  void List(std::string_view name, TZeltObjectList<Item>& list, Map map, ListRule rule = ListRule::kReplace) {
    if (Reading() && rule != ListRule::kAppend) list.Clear();
    Array(name, list.Count(), rule,
          [&](JsonMapper& json, int index) { map(json, Reading() ? list.New() : list[index]); });
  }

 private:
  void Array(std::string_view name, int count, ListRule rule, const std::function<void(JsonMapper&, int)>& map_item);

  const TZeltJSONObject* source_ = nullptr;
  TZeltJSONObject written_;
  bool any_set_ = false;  // a field that is set, an object or an array was written
};

}  // namespace zelt
