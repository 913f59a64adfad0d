/*
 * Builds the common pieces of request text and reads the fields that answers share. LerXml parses
 * XmlRetorno and hands the root to the derived class's Read. ChildTexts serves code that needs an
 * element exactly as it was received, and pairs the raw text with the parsed nodes by position.
 */
#include "nfe/services/messages.h"

#include <fmt/core.h>

#include "common/date_text.h"
#include "common/xml_text.h"
#include "document/xml/node_values.h"
#include "document/xml/text_filter.h"
#include "document/xml/xml_document.h"
#include "framework/crypto/xml_markup.h"

namespace zelt {

std::string TextElement(std::string_view tag, std::string_view value) {
  std::string text = EscapeXml(value);
  BlankForbiddenControls(text);
  return fmt::format("<{0}>{1}</{0}>", tag, text);
}

std::string RootElement(std::string_view root, std::string_view version, std::string_view content,
                        std::string_view name_space) {
  return fmt::format(R"(<{0} {1} versao="{2}">{3}</{0}>)", root, name_space, EscapeXml(version), content);
}

void AnswerHeader::ReadHeader(TZeltXmlNode node) {
  versao = ObterConteudoAtributo(node.Attribute("versao"));
  tpAmb = TextoParaTipoAmbiente(NodeText(node.FindAnyNs("tpAmb")));
  verAplic = NodeText(node.FindAnyNs("verAplic"));
  cStat = NodeInt(node.FindAnyNs("cStat"));
  xMotivo = NodeText(node.FindAnyNs("xMotivo"));
  cUF = NodeInt(node.FindAnyNs("cUF"));
}

bool AnswerReader::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TZeltXmlDocument document;
    document.LoadFromXml(XmlRetorno);
    Read(document.Root());
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

Strings ChildTexts(std::string_view xml, TZeltXmlNode root, std::string_view name) {
  const TZeltXmlNodeArray children = root.FindAllAnyNs(name);
  Strings texts;
  for (const std::string_view text : ChildElements(xml)) {
    // For `<nfe:protNFe versao="4.00">` the search stops at position 12, and the 11 characters
    // from position 1 are `nfe:protNFe`.
    const std::string_view tag = text.substr(1, text.find_first_of(" \t\r\n/>") - 1);
    // Without a prefix, find gives npos, and npos + 1 wraps to 0, so the whole tag is compared.
    if (tag.substr(tag.find(':') + 1) == name) texts.emplace_back(text);
  }
  // Callers index the result by node position, so the raw texts are used only when their number
  // agrees with the parser's.
  if (texts.size() == children.size()) return texts;
  texts.clear();  // a DTD can hide from the text what the parser saw
  for (const TZeltXmlNode child : children) texts.push_back(child.OuterXml());
  return texts;
}

std::string LogLines(std::initializer_list<LogLine> lines) {
  std::string text;
  for (const LogLine& line : lines) text += fmt::format("{}: {} \r\n", line.label, line.value);
  return text;
}

std::string LogTime(DateTime value) { return value.IsZero() ? "" : FormatarDataHora(value); }

}  // namespace zelt
