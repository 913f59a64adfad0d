// An INI file in memory. Sections and keys keep their order and are found without regard to case. In a parsed text the
// first section of a name wins, and so does the first key of a name.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "common/strings.h"

namespace zelt {

class TMemIniFile {
 public:
  struct Entry {
    std::string key;
    std::string value;
  };

  class Section {
   public:
    explicit Section(std::string_view name) : name_(name) {}

    const std::string& Name() const { return name_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    const std::string* Find(std::string_view key) const;
    void Write(std::string_view key, std::string_view value);

   private:
    friend class TMemIniFile;

    std::string name_;
    std::vector<Entry> entries_;
  };

  TMemIniFile() = default;
  explicit TMemIniFile(std::string_view text);

  // CR LF line ends, and an empty line after each section.
  std::string Text() const;

  const std::vector<Section>& Sections() const { return sections_; }
  const Section* FindSection(std::string_view name) const;  // valid until a section is added
  bool SectionExists(std::string_view name) const { return FindSection(name) != nullptr; }
  bool ValueExists(std::string_view section, std::string_view key) const { return Find(section, key) != nullptr; }
  const std::string* Find(std::string_view section, std::string_view key) const;

  // A key that is present gives its text, even an empty one. A value that does not convert gives the fallback.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
  int ReadInteger(std::string_view section, std::string_view key, int fallback = 0) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);

 private:
  Section& SectionNamed(std::string_view name);

  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> index_;  // by lower-case name
};

// Takes INI text, in which "\xHH" escapes are decoded, or the name of an INI file.
TMemIniFile CarregarIni(const std::string& texto_ou_arquivo);

}  // namespace zelt
