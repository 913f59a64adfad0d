#include "nfe/services/messages.h"

#include <fmt/core.h>

#include "common/date_text.h"
#include "common/xml_text.h"
#include "document/xml/node_values.h"
#include "document/xml/text_filter.h"
#include "document/xml/xml_document.h"

namespace zelt {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Just past the tag, comment, CDATA section or instruction that starts there.
std::size_t MarkupEnd(std::string_view xml, std::size_t start) {
  static constexpr std::pair<std::string_view, std::string_view> kSections[] = {
      {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
  for (const auto& [opening, closing] : kSections) {
    if (!xml.substr(start).starts_with(opening)) continue;
    const std::size_t end = xml.find(closing, start + opening.size());
    return end == kNone ? kNone : end + closing.size();
  }
  for (std::size_t at = start; (at = xml.find_first_of(">\"'", at)) != kNone; ++at) {
    if (xml[at] == '>') return at + 1;
    if (at = xml.find(xml[at], at + 1); at == kNone) break;
  }
  return kNone;
}

Strings CutChildren(std::string_view xml, std::string_view name) {
  Strings texts;
  int depth = 0;
  std::size_t child = 0;
  for (std::size_t start = xml.find('<'), end; start != kNone; start = xml.find('<', end)) {
    if (end = MarkupEnd(xml, start); end == kNone) break;
    if (IsOneOf(xml[start + 1], '!', '?')) continue;
    const bool closing = xml[start + 1] == '/';
    if (!closing && ++depth == 2) child = start;
    if ((!closing && xml[end - 2] != '/') || depth-- != 2) continue;

    const std::string_view text = xml.substr(child, end - child);
    const std::string_view tag = text.substr(1, text.find_first_of(" \t\r\n/>") - 1);
    if (tag.substr(tag.find(':') + 1) == name) texts.emplace_back(text);
  }
  return texts;
}

}  // namespace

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
  Strings texts = CutChildren(xml, name);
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
