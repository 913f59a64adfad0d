/*
 * Parses INI text into sections held in a vector, with a map from the lower-case name to the
 * position in it. Reads go through Find, first to the section and then along its entries; writes
 * go through SectionNamed, which adds a section that is absent. Comments and lines without "=" are
 * dropped on parsing, so Text does not give them back.
 */
#include "common/ini_file.h"

#include <stdexcept>

#include "common/encoding.h"
#include "common/files.h"

namespace zelt {

// Gives the first match, which is what makes the first of two equal keys win. The pointer leads
// into the entries and can be lost when a key is added.
const std::string* TMemIniFile::Section::Find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (entry.key.size() == key.size() && SameText(entry.key, key)) return &entry.value;
  }
  return nullptr;
}

void TMemIniFile::Section::Write(std::string_view key, std::string_view value) {
  if (const std::string* old = Find(key)) {
    // The cast is sound because this method is not const, so the entry it changes is not const
    // either.
    const_cast<std::string&>(*old) = value;
  } else {
    entries_.push_back({std::string(key), std::string(value)});
  }
}

TMemIniFile::TMemIniFile(std::string_view text) {
  Section* section = nullptr;
  for (const std::string& raw : SplitLines(text)) {
    const std::string_view line = TrimView(raw);
    if (line.starts_with('[') && line.ends_with(']')) {
      const std::string_view name = TrimView(line.substr(1, line.size() - 2));
      // A repeated section sets the pointer to null, and its lines are skipped until a header with
      // a new name. Lines before the first header are skipped the same way.
      section = SectionExists(name) ? nullptr : &SectionNamed(name);
    } else if (const std::size_t equals = line.find('='); section && equals != line.npos && !line.starts_with(';')) {
      // Splits at the first "=", so "a=b=c" gives key "a" and value "b=c". A repeated key is kept
      // as a second entry, which Text writes out but Find never reaches.
      section->entries_.push_back({Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))});
    }
  }
}

std::string TMemIniFile::Text() const {
  std::string text;
  for (const Section& section : sections_) {
    text.append("[").append(section.Name()).append("]").append(kCrLf);
    for (const Entry& entry : section.Entries()) text.append(entry.key).append("=").append(entry.value).append(kCrLf);
    text += kCrLf;
  }
  return text;
}

const TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name) const {
  const auto entry = index_.find(LowerCase(name));
  return entry == index_.end() ? nullptr : &sections_[entry->second];
}

TMemIniFile::Section& TMemIniFile::SectionNamed(std::string_view name) {
  // The size before the insertion is the position the new section will take. Positions, unlike
  // pointers, stay right when the vector grows.
  const auto [entry, is_new] = index_.try_emplace(LowerCase(name), sections_.size());
  return is_new ? sections_.emplace_back(name) : sections_[entry->second];
}

const std::string* TMemIniFile::Find(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  return found ? found->Find(key) : nullptr;
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  const std::string* value = Find(section, key);
  return value ? *value : std::string(fallback);
}

int TMemIniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  // An absent key reads as an empty text, which does not convert and so gives the fallback.
  return StrToIntDef(ReadString(section, key), fallback);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  SectionNamed(section).Write(key, value);
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) {
  WriteString(section, key, std::to_string(value));
}

TMemIniFile CarregarIni(const std::string& texto_ou_arquivo) {
  // Escapes are decoded in text passed directly, while the content of a file is parsed as it
  // stands.
  if (EhTextoIni(texto_ou_arquivo)) return TMemIniFile(DecodificarEscapesHex(texto_ou_arquivo));
  if (!EhNomeArquivo(texto_ou_arquivo)) throw std::runtime_error("String INI informada não é válida.");
  return TMemIniFile(CarregarArquivoTexto(texto_ou_arquivo));
}

}  // namespace zelt
