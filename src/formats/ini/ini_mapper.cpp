/*
 * Moves values between the keys of an INI file and the fields of the model, in the direction fixed
 * when the mapper is made. At and EntryAt copy the mapper and let MoveTo settle the section: a
 * reader gets a pointer to it, or null, and a writer just its name. Fields then hands the mapper
 * to the fields of a table, whose variant target picks the conversion; Read fetches text through
 * Value, and Write sends it through Put. The copies share one TMemIniFile, which must outlive them
 * and the views that Value returns from it.
 */
#include "formats/ini/ini_mapper.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/date_text.h"
#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zelt {
namespace {

// The first answer that `find` has for one of the names.
template <class Find>
auto FirstOf(std::string_view names, Find find) -> decltype(find(names)) {
  // `find` may return a pointer, an optional or a bool; an empty result means "try the next name".
  // For "mod|*Modelo" it is asked for "mod", then for "Modelo" without the star.
  while (!names.empty()) {
    const std::string_view name = names.substr(0, names.find('|'));
    if (auto found = find(name.substr(name.starts_with('*')))) return found;
    // The last name has no bar after it, so the offset lands one past the end, where
    // std::string_view::substr would throw.
    names = Slice(names, name.size() + 1);
  }
  return {};
}

// "mod|ModECF|*modelo" gives "modelo", and "nNF|Numero", without a star, gives "nNF".
std::string_view WrittenName(std::string_view names) {
  if (const std::size_t star = names.find('*'); star != names.npos) names.remove_prefix(star + 1);
  return names.substr(0, names.find('|'));
}

// A line break would cut the value, and what follows could pass for keys and sections. So would the escape of one,
// which is decoded before a text is split into lines.
std::string WithoutBreaks(std::string_view value) {
  // The backslash is searched for too because it opens the escapes replaced below. A text with
  // none of the three characters needs no work.
  if (value.find_first_of("\r\n\\") == value.npos) return std::string(value);
  // A blank value is emptied first, or its line breaks would turn into semicolons and make it look
  // filled.
  std::string line = TrocarQuebrasDeLinha(IsBlank(value) ? "" : value, ";");
  for (const char* escape : {"\\x0A", "\\x0a", "\\x0D", "\\x0d"}) line = ReplaceAll(line, escape, ";");
  return line;
}

// A text passes through the ANSI page before its escapes are decoded, and there a look-alike may become a backslash.
std::string OnOneLine(std::string_view value) {
  const std::string line = WithoutBreaks(value);
  // Rehearses the conversion that the text will go through. If that brings up no new break, the
  // unconverted line is written and keeps its characters; otherwise the converted and cleaned one
  // is.
  const std::string as_read = FiltrarParaAnsi(line);
  const std::string safe = WithoutBreaks(as_read);
  return safe == as_read ? line : safe;
}

std::string NumberText(double value) { return FormatGeneral(value, ObterFormatSettings().decimal_separator); }

}  // namespace

IniField IniField::OrCurrent() const {
  IniField field = *this;
  field.or_current_ = true;
  return field;
}

IniField IniField::WrittenIf(bool condition) const {
  IniField field = *this;
  field.written_ = condition;
  return field;
}

// A negative number counts as set. Since codes do not, a table made of codes alone is never
// written under kIfAnySet.
bool IniField::IsSet() const {
  return std::visit(Overloads{
                        [](std::string* text) { return !IsBlank(*text); },
                        [](auto* number) { return *number != 0; },
                        [](DateTime* date) { return !date->IsZero(); },
                        [](Strict strict) { return *strict.number != 0; },
                        [](Moment moment) { return !moment.value->IsZero(); },
                        [](Optional optional) { return !IsBlank(*optional.text); },
                        [](const CodeField&) { return false; },
                    },
                    target_);
}

void IniField::Read(const IniMapper& section) const {
  const auto value = [&] { return section.Value(names_, absent_); };
  const auto decimal = [&](double current) { return TextoParaFloatPadrao(value(), or_current_ ? current : 0); };
  // Tries the names one by one until a value parses, so with mod=x and Modelo=55 an int field gets
  // 55. The other kinds take the first name present, whatever it holds.
  const auto integer = [&](std::string_view name) { return TryStrToInt(section.Value(name)); };
  const auto filled = [&](std::string_view name) { return !section.Value(name).empty(); };
  std::visit(Overloads{
                 [&](std::string* text) { *text = std::string(or_current_ ? section.Value(names_, *text) : value()); },
                 [&](int* number) {
                   *number = FirstOf(names_, integer).value_or(or_current_ ? *number : StrToIntDef(absent_, 0));
                 },
                 [&](Amount* number) { *number = Amount(decimal(number->ToDouble())); },
                 [&](double* number) { *number = decimal(*number); },
                 [&](DateTime* date) { *date = TextoParaDataHora(value()); },
                 [&](Strict strict) { *strict.number = StrToInt(value()); },
                 [&](Moment moment) { *moment.value = TextoParaDataHora(value()); },
                 [&](Optional optional) {
                   if (FirstOf(names_, filled)) *optional.text = value();
                 },
                 [&](const CodeField& code) { code.Store(value()); },
             },
             target_);
}

std::string IniField::Text() const {
  return std::visit(Overloads{
                        [](std::string* text) { return *text; },
                        [](int* number) { return std::to_string(*number); },
                        [](Amount* number) { return NumberText(number->ToDouble()); },
                        [](double* number) { return NumberText(*number); },
                        [](DateTime* date) { return DateToStr(*date); },
                        [](Strict strict) { return std::to_string(*strict.number); },
                        [](Moment moment) { return DateTimeToStr(*moment.value); },
                        [](Optional optional) { return *optional.text; },
                        [](const CodeField& code) { return std::string(code.Text()); },
                    },
                    target_);
}

void IniField::Write(IniMapper& section) const {
  if (written_) section.Put(names_, Text());
}

bool AnySet(IniMapper::Table fields) { return std::ranges::any_of(fields, &IniField::IsSet); }

// The number must be in place before this runs, as it ends the section's name. If a reader finds
// none of the names, source_ is null and Value answers with the defaults.
void IniMapper::MoveTo(std::string_view names) {
  if (Reading()) {
    source_ = FirstOf(names, [&](std::string_view name) { return ini_->FindSection(std::string(name) + number_); });
  } else {
    name_ = std::string(WrittenName(names)) + number_;
  }
}

IniMapper IniMapper::At(std::string_view names) const {
  IniMapper section = *this;
  section.MoveTo(names);
  return section;
}

IniMapper IniMapper::EntryAt(std::string_view names, int digits, int number) const {
  IniMapper entry = *this;
  // Appended, not replaced, so that nested lists add up: entry 2 with 3 digits inside "001" gives
  // "001002". A number too wide for its digits is not cut, which Entries relies on.
  entry.number_ += fmt::format("{:0{}}", number, digits);
  entry.position_ = number;
  entry.MoveTo(names);
  return entry;
}

// For a writer this turns true once something has been put into the section; moving to it creates
// nothing.
bool IniMapper::Exists() const { return Reading() ? source_ != nullptr : ini_->SectionExists(name_); }

// A key that is present but empty gives an empty view, not `absent`. The view points into the
// file's text or at the argument, and owns neither.
std::string_view IniMapper::Value(std::string_view names, std::string_view absent) const {
  const std::string* value =
      source_ ? FirstOf(names, [&](std::string_view name) { return source_->Find(name); }) : nullptr;
  return value ? std::string_view(*value) : absent;
}

void IniMapper::Put(std::string_view names, std::string_view value) {
  written_->WriteString(name_, WrittenName(names), OnOneLine(value));
}

// The condition binds the writer only. A reader goes through the whole table and answers true,
// even on an absent section, where the fields get their defaults.
bool IniMapper::Fields(When when, Table fields) {
  if (Reading()) {
    for (const IniField& field : fields) field.Read(*this);
    return true;
  }
  if (!when.holds && !(when.any_set && AnySet(fields))) return false;
  for (const IniField& field : fields) field.Write(*this);
  return true;
}

bool IniMapper::Section(std::string_view names, const ReadTest& read, When write, Table fields) const {
  IniMapper section = At(names);
  // A section that fails the read test leaves its fields untouched. The test is never run for a
  // writer.
  return (!Reading() || read(section)) && section.Fields(write, fields);
}

void IniMapper::Entries(std::string_view names, int digits, const ReadTest& more, int count,
                        const std::function<void(IniMapper&, int)>& map_item) const {
  if (Reading()) {
    // Nothing but the test ends this loop, so `more` must fail on an absent section; EvenIfAbsent
    // would never stop. A gap also ends the list: after 001, a 003 without 002 is not read.
    for (int index = 0;; ++index) {
      IniMapper entry = EntryAt(names, digits, index + 1);
      if (!more(entry)) return;
      map_item(entry, index);
    }
  }
  // The number follows `written`, not `index`: if the second of three items writes nothing, the
  // third becomes 002.
  for (int index = 0, written = 0; index < count; ++index) {
    IniMapper entry = EntryAt(names, digits, written + 1);
    map_item(entry, index);
    if (!entry.Exists()) continue;
    // With 2 digits the hundredth entry is numbered "100", one character too wide, and the message
    // names the 99 already written. The check comes after Exists, so an empty item beyond the
    // limit does no harm.
    if (entry.number_.size() > number_.size() + digits) {
      throw EZeltNFeException(fmt::format("NFe Inconsistente para gerar INI. A lista {} excede o limite de {} itens.",
                                          WrittenName(names), written));
    }
    ++written;
  }
}

}  // namespace zelt
