// Reading a group as a table: each row names an element and the field that it fills, and the field's type decides how
// the text is converted.
#pragma once

#include <initializer_list>
#include <type_traits>

#include "document/codes/code_table.h"
#include "document/xml/node_values.h"

namespace zelt::xml_reading {

template <class Enum>
concept Code = std::is_enum_v<Enum>;

// An absent element gives what the empty text gives. Only a bad date, or a number too large for an Amount, throws.
void Assign(TZeltXmlNode node, std::string& field);
void Assign(TZeltXmlNode node, int& field);
void Assign(TZeltXmlNode node, double& field);
void Assign(TZeltXmlNode node, Amount& field);
void Assign(TZeltXmlNode node, DateTime& field);
template <Code Enum>
void Assign(TZeltXmlNode node, Enum& field) {
  field = FromCodeOrFallback<Enum>(NodeText(node));
}

class Field {
 public:
  template <class T>
  Field(std::string_view tag, T& field) : Field(tag, field, [](TZeltXmlNode node, T& to) { Assign(node, to); }) {}

  // With a conversion of its own: a lambda that captures nothing.
  template <class T, class Convert>
  Field(std::string_view tag, T& field, Convert)
      : tag_(tag),
        field_(&field),
        assign_([](TZeltXmlNode node, void* to) { Convert{}(node, *static_cast<T*>(to)); }) {}

  void ReadFrom(TZeltXmlNode group) const { assign_(group.Find(tag_), field_); }
  void ReadFromAnyNs(TZeltXmlNode group) const { assign_(group.FindAnyNs(tag_), field_); }

 private:
  std::string_view tag_;
  void* field_;
  void (*assign_)(TZeltXmlNode node, void* field);
};

using Fields = std::initializer_list<Field>;

// A code that must be known, or empty; any other throws EZeltException.
template <Code Enum>
Field Strict(std::string_view tag, Enum& field) {
  return {tag, field, [](TZeltXmlNode node, Enum& to) { to = FromCodeOrThrow<Enum>(NodeText(node)); }};
}

// A text or a code that is read as an integer first: "01" is "1", and an absent one is "0".
Field Number(std::string_view tag, std::string& field);
template <Code Enum>
Field Number(std::string_view tag, Enum& field) {
  return {tag, field,
          [](TZeltXmlNode node, Enum& to) { to = FromCodeOrFallback<Enum>(std::to_string(NodeInt(node))); }};
}

Field TimeOfDay(std::string_view tag, DateTime& field);
Field Month(std::string_view tag, DateTime& field);  // "2026-03" gives its first day

// Assigns every field of a group that is present, and says whether it is.
bool Read(TZeltXmlNode group, Fields fields);
// The same for an answer cut out of its envelope, whose prefixes may have been declared there.
bool ReadAnyNs(TZeltXmlNode group, Fields fields);
// Read for a group that starts with a CNPJ or a CPF.
void ReadParty(TZeltXmlNode group, std::string& cnpj_or_cpf, Fields fields);

// Refills the list from the `tag` children of a group that is present.
template <class List, class ReadItem>
void ReadList(TZeltXmlNode group, std::string_view tag, List& list, ReadItem read_item) {
  if (!group) return;
  list.Clear();
  for (TZeltXmlNode child : group.FindAll(tag)) read_item(child, list.New());
}

}  // namespace zelt::xml_reading
