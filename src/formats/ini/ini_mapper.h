// Pairs the keys of one INI section with fields of the model. A mapper either reads or writes, so that each section of
// the format is described once.
//
// A key or a section may have several names: "mod|*Modelo". The reader takes the first that is present, even with an
// empty value. The writer uses the starred one, or else the first.
#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <variant>

#include "common/amount.h"
#include "common/date_time.h"
#include "common/ini_file.h"
#include "common/object_list.h"
#include "formats/mapping.h"

namespace zelt {

class IniMapper;

// A key's names, the field behind it, and what the field gets when the key is absent.
class IniField {
 public:
  IniField(std::string_view names, std::string& text, std::string_view absent = {}) : IniField(names, absent, &text) {}
  // A name whose value is not a whole number counts as absent.
  IniField(std::string_view names, int& number, std::string_view absent = {}) : IniField(names, absent, &number) {}
  IniField(std::string_view names, Amount& number) : IniField(names, {}, &number) {}
  IniField(std::string_view names, double& number) : IniField(names, {}, &number) {}
  IniField(std::string_view names, DateTime& date) : IniField(names, {}, &date) {}  // written without its time
  // An unknown code reads as the enumeration's fallback.
  template <class Enum>
  requires std::is_enum_v<Enum> IniField(std::string_view names, Enum& code, std::string_view absent = {})
      : IniField(names, absent, CodeField::Lenient(code)) {}

  // An unknown code is an error.
  template <class Enum>
  static IniField KnownCode(std::string_view names, Enum& code, std::string_view absent = {}) {
    return {names, absent, CodeField::Strict(code)};
  }
  // Anything but a whole number is an error.
  static IniField WholeNumber(std::string_view names, int& number) { return {names, {}, Strict{&number}}; }
  static IniField DateAndTime(std::string_view names, DateTime& value) { return {names, {}, Moment{&value}}; }
  // Left as it is unless one of the names has a value.
  static IniField IfGiven(std::string_view names, std::string& text) { return {names, {}, Optional{&text}}; }

  // The field's present value is the default.
  IniField OrCurrent() const;
  IniField WrittenIf(bool condition) const;
  IniField NotWritten() const { return WrittenIf(false); }

  bool IsSet() const;  // not 0 and not blank; a code never counts, since most have no empty value
  void Read(const IniMapper& section) const;
  void Write(IniMapper& section) const;

 private:
  struct Strict {
    int* number;
  };
  struct Moment {
    DateTime* value;
  };
  struct Optional {
    std::string* text;
  };
  using Target = std::variant<std::string*, int*, Amount*, double*, DateTime*, Strict, Moment, Optional, CodeField>;

  IniField(std::string_view names, std::string_view absent, Target target)
      : names_(names), absent_(absent), target_(target) {}

  std::string Text() const;

  std::string_view names_;
  std::string_view absent_;
  Target target_;
  bool or_current_ = false;
  bool written_ = true;
};

// Stands on one section. Inside a list it also carries the entry's number, which ends the name of every section that
// is reached from it: "ICMS001" from "Produto001", "Lacre001002" from "Volume001".
class IniMapper {
 public:
  using Table = std::initializer_list<IniField>;
  using ReadTest = std::function<bool(const IniMapper&)>;  // whether a section, present or not, is read

  static IniMapper ReaderOf(const TMemIniFile& ini) { return IniMapper(&ini, nullptr); }
  static IniMapper WriterOf(TMemIniFile& ini) { return IniMapper(&ini, &ini); }

  bool Reading() const { return written_ == nullptr; }
  IniMapper At(std::string_view names) const;
  IniMapper EntryAt(std::string_view names, int digits, int number) const;

  bool Exists() const;
  // For the reader only.
  std::string_view Value(std::string_view names, std::string_view absent = {}) const;
  // For the writer only.
  void Put(std::string_view names, std::string_view value);

  void Fields(Table fields) { Fields(true, fields); }
  bool Fields(When when, Table fields);  // false when the writer left them out

  void Section(std::string_view names, Table fields) const { At(names).Fields(fields); }
  // Answers whether the section was read, or was written.
  bool Section(std::string_view names, const ReadTest& read, When write, Table fields) const;

  // Sections numbered from 1. The reader appends until one fails the test. An item for which `map` writes nothing
  // takes no number.
  template <class Item, class Map>
  void List(std::string_view names, int digits, const ReadTest& more, TZeltObjectList<Item>& list, Map map) const {
    Entries(names, digits, more, list.Count(),
            [&](IniMapper& entry, int index) { map(entry, Reading() ? list.New() : list[index]); });
  }
  int Position() const { return position_; }  // of the list entry, from 1

 private:
  IniMapper(const TMemIniFile* ini, TMemIniFile* written) : ini_(ini), written_(written) {}

  void MoveTo(std::string_view names);
  void Entries(std::string_view names, int digits, const ReadTest& more, int count,
               const std::function<void(IniMapper&, int)>& map_item) const;

  const TMemIniFile* ini_;
  TMemIniFile* written_;
  std::string number_;
  int position_ = 0;
  const TMemIniFile::Section* source_ = nullptr;  // the reader's section
  std::string name_;                              // the writer's
};

// A list's last entry may be followed by one whose end key holds this.
inline constexpr std::string_view kEndMark = "FIM";

bool AnySet(IniMapper::Table fields);

// The reader's tests. Of several keys, any one suffices.
inline bool EvenIfAbsent(const IniMapper&) { return true; }
inline bool IfPresent(const IniMapper& section) { return section.Exists(); }
template <class... Keys>
IniMapper::ReadTest IfFilled(Keys... keys) {
  return [=](const IniMapper& section) { return (!section.Value(keys).empty() || ...); };
}
template <class... Keys>
IniMapper::ReadTest UnlessEnd(Keys... keys) {
  return [=](const IniMapper& section) { return (!IsOneOf(section.Value(keys), "", kEndMark) || ...); };
}

}  // namespace zelt
