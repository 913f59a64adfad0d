// JSON documents as values: built pair by pair, read by name, always written compact.
//
// A missing member and a null one both read as empty, 0, false or no date. A value of the wrong kind throws
// EConvertError. Nested values keep their address for as long as their parent holds them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <variant>

#include "common/amount.h"
#include "common/date_time.h"
#include "common/object_list.h"
#include "common/strings.h"

namespace zelt {

// The text is not JSON, or is nested deeper than kMaxJSONDepth.
struct EJSONParseError : std::runtime_error {
  using runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxJSONDepth = 64;

class TZeltJSONArray;
class TZeltJSONValue;

// Members keep their order; adding a name again replaces its value.
class TZeltJSONObject {
 public:
  static TZeltJSONObject Parse(std::string_view text);  // an empty text gives an empty object
  std::string ToJSON() const;

  TZeltJSONObject& AddPair(std::string_view name, bool value);
  TZeltJSONObject& AddPair(std::string_view name, int value, bool AddEmpty = true);
  TZeltJSONObject& AddPair(std::string_view name, std::int64_t value, bool AddEmpty = true);
  TZeltJSONObject& AddPair(std::string_view name, double value, bool AddEmpty = true);
  TZeltJSONObject& AddPair(std::string_view name, std::string_view value, bool AddEmpty = true);
  // A literal would otherwise be taken for a Boolean.
  TZeltJSONObject& AddPair(std::string_view name, const char* value, bool AddEmpty = true);
  TZeltJSONObject& AddPair(std::string_view name, const Strings& values);
  TZeltJSONObject& AddPair(std::string_view name, TZeltJSONArray value, bool AddEmpty = true);
  TZeltJSONObject& AddPair(std::string_view name, TZeltJSONObject value);
  TZeltJSONObject& AddPairISODateTime(std::string_view name, DateTime value, bool AddEmpty = true);
  TZeltJSONObject& AddPairISODate(std::string_view name, DateTime value, bool AddEmpty = true);
  TZeltJSONObject& AddPairISOTime(std::string_view name, DateTime value, bool AddEmpty = true);
  TZeltJSONObject& AddPairJSONArray(std::string_view name, std::string_view json);
  // Takes the member of that same name from the given object.
  TZeltJSONObject& AddPairJSONObject(std::string_view name, std::string_view json);

  const TZeltJSONValue& GetAsValue(std::string_view name) const;
  std::string GetAsString(std::string_view name) const;
  bool GetAsBoolean(std::string_view name) const;
  double GetAsFloat(std::string_view name) const;
  int GetAsInteger(std::string_view name) const;
  std::int64_t GetAsInt64(std::string_view name) const;
  Amount GetAsCurrency(std::string_view name) const;
  DateTime GetAsISODate(std::string_view name) const;
  DateTime GetAsISODateTime(std::string_view name) const;
  DateTime GetAsDateTimeBr(std::string_view name) const;
  DateTime GetAsISOTime(std::string_view name) const;
  Strings GetAsSplitResult(std::string_view name) const;
  const TZeltJSONObject* GetAsJSONObject(std::string_view name) const;  // null when missing
  const TZeltJSONArray& GetAsJSONArray(std::string_view name) const;    // empty when missing
  TZeltJSONArray& GetAsJSONArray(std::string_view name);                // added when missing

  bool ValueExists(std::string_view name) const;
  bool IsJSONArray(std::string_view name) const;
  bool IsJSONObject(std::string_view name) const;

  int Count() const { return values_.Count(); }
  const TZeltJSONValue& GetItemAsJSONValue(int position) const;

 private:
  friend class JsonBuilder;
  friend class TZeltJSONValue;

  int IndexOf(std::string_view name) const;
  TZeltJSONObject& Set(std::string_view name, TZeltJSONValue value);
  void Write(std::string& text) const;

  Strings names_;
  TZeltObjectList<TZeltJSONValue> values_;
};

class TZeltJSONArray {
 public:
  static TZeltJSONArray Parse(std::string_view text);
  std::string ToJSON() const;

  TZeltJSONArray& AddElement(std::string_view value);
  TZeltJSONArray& AddElement(int value);
  TZeltJSONArray& AddElementJSON(TZeltJSONObject value);
  TZeltJSONArray& AddElementJSONString(std::string_view json);
  void Clear();

  // An index outside the array throws EListError. A null element reads as an empty text, object or array.
  int Count() const { return values_.Count(); }
  std::string GetItems(int index) const;
  const TZeltJSONObject& GetItemAsJSONObject(int index) const;
  const TZeltJSONArray& GetItemAsJSONArray(int index) const;

 private:
  friend class JsonBuilder;
  friend class TZeltJSONValue;

  void Write(std::string& text) const;

  TZeltObjectList<TZeltJSONValue> values_;
};

// One value of any kind. Texts, numbers and Booleans convert into each other.
class TZeltJSONValue {
 public:
  // A number stays as it was written, so that reading it as a text loses nothing.
  struct Number {
    std::string text;
  };
  using Content = std::variant<std::monostate, bool, Number, std::string, TZeltJSONArray, TZeltJSONObject>;

  TZeltJSONValue() = default;
  explicit TZeltJSONValue(Content content) : content_(std::move(content)) {}

  bool IsNull() const { return content_.index() == 0; }
  std::string AsString() const;
  bool AsBoolean() const;
  double AsFloat() const;
  int AsInteger() const;  // a fraction is cut toward zero
  std::int64_t AsInt64() const;
  Amount AsCurrency() const { return Amount(AsFloat()); }
  DateTime AsISODateTime() const;
  DateTime AsISODate() const;
  DateTime AsDateTimeBr() const;
  DateTime AsISOTime() const;
  const TZeltJSONObject& AsObject() const;
  const TZeltJSONArray& AsArray() const;

 private:
  friend class JsonBuilder;
  friend class TZeltJSONArray;
  friend class TZeltJSONObject;

  static TZeltJSONValue Parse(std::string_view text);
  void Write(std::string& text) const;

  Content content_;
};

}  // namespace zelt
