/*
 * Supplies the conversions and loops behind the tables that read XML groups. A Field finds its
 * element and passes it to an Assign overload or to a conversion of its own, and Read runs the
 * rows in order.
 */
#include "formats/xml/fields.h"

#include "common/date_text.h"

namespace zelt::xml_reading {

void Assign(TZeltXmlNode node, std::string& field) { field = NodeText(node); }
void Assign(TZeltXmlNode node, int& field) { field = NodeInt(node); }
// The test gives 0 for an absent element without asking NodeDecimal.
void Assign(TZeltXmlNode node, double& field) { field = node ? NodeDecimal(node) : 0; }
void Assign(TZeltXmlNode node, Amount& field) { field = node ? Amount(NodeDecimal(node)) : Amount(); }
void Assign(TZeltXmlNode node, DateTime& field) { field = NodeDateTime(node); }

Field Number(std::string_view tag, std::string& field) {
  return {tag, field, [](TZeltXmlNode node, std::string& to) { to = std::to_string(NodeInt(node)); }};
}

Field TimeOfDay(std::string_view tag, DateTime& field) {
  return {tag, field, [](TZeltXmlNode node, DateTime& to) { to = NodeDateTime(node, TZeltTipoCampo::tcHor); }};
}

Field Month(std::string_view tag, DateTime& field) {
  return {tag, field, [](TZeltXmlNode node, DateTime& to) {
            const std::string month = NodeText(node);
            // "2026-03" is parsed as "2026-03-01"; empty text is caught first, as "-01" alone is
            // no date.
            to = month.empty() ? DateTime() : TextoParaDataHora(month + "-01", "YYYY-MM-DD");
          }};
}

bool Read(TZeltXmlNode group, Fields fields) {
  if (!group) return false;
  // A row whose element is missing still overwrites its field with the empty value.
  for (const Field& field : fields) field.ReadFrom(group);
  return true;
}

bool ReadAnyNs(TZeltXmlNode group, Fields fields) {
  if (!group) return false;
  for (const Field& field : fields) field.ReadFromAnyNs(group);
  return true;
}

void ReadParty(TZeltXmlNode group, std::string& cnpj_or_cpf, Fields fields) {
  if (Read(group, fields)) cnpj_or_cpf = ObterCNPJCPFNo(group);
}

}  // namespace zelt::xml_reading
