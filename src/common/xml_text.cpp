#include "common/xml_text.h"

#include "common/encoding.h"
#include "common/strings.h"
#include "common/text.h"

namespace zelt {
namespace {

// The next "<name" or "</name" whose name ends there.
std::size_t FindTag(std::string_view xml, const std::string& start, std::size_t from, bool ignore_case) {
  for (;; ++from) {
    from = ignore_case ? FindText(xml, start, from) : xml.find(start, from);
    if (from == kNotFound || IsOneOf(Slice(xml, from + start.size(), 1), " ", ">", "\t", "\r", "\n")) return from;
  }
}

std::optional<std::string_view> FindElement(std::string_view xml, std::string_view name, TagSearch search) {
  const std::string opening = "<" + std::string(name), closing = "</" + std::string(name);
  const std::size_t start = FindTag(xml, opening, 0, search.ignore_case);
  const std::size_t start_end = xml.find('>', start);
  if (start_end == kNotFound) return std::nullopt;
  if (xml[start_end - 1] == '/') return search.include_tags ? xml.substr(start, start_end + 1 - start) : "";

  // Each element of the same name inside it takes one closing tag for itself.
  std::size_t close = FindTag(xml, closing, start_end, search.ignore_case);
  for (std::size_t inner = start_end; close != kNotFound;) {
    inner = FindTag(xml.substr(0, close), opening, inner, search.ignore_case);
    if (inner == kNotFound) break;
    inner = xml.find('>', inner);
    if (inner != kNotFound && xml[inner - 1] != '/') close = FindTag(xml, closing, close + 1, search.ignore_case);
  }
  const std::size_t close_end = xml.find('>', close);
  if (close_end == kNotFound) return std::nullopt;
  return search.include_tags ? xml.substr(start, close_end + 1 - start)
                             : xml.substr(start_end + 1, close - start_end - 1);
}

}  // namespace

bool XmlDeclaraUTF8(std::string_view xml) {
  const std::string head = LowerCase(xml.substr(0, 50));
  return head.find("utf-8", head.find("encoding")) != kNotFound;
}

bool TemBOMUTF8(std::string_view texto) { return texto.starts_with(kUtf8Mark); }

std::string ObterDeclaracaoXml(std::string_view xml) { return ExtrairEntreMarcas(xml, "<?", "?>", true); }

std::string RemoverDeclaracaoXml(std::string_view xml, bool todas) {
  return (todas ? ReplaceAll : ReplaceFirst)(xml, ObterDeclaracaoXml(xml), {});
}

std::string InserirDeclaracaoXml(std::string_view xml, std::string_view declaracao) {
  const bool insert = declaracao.starts_with("<?") && declaracao.ends_with("?>") && ObterDeclaracaoXml(xml).empty();
  return std::string(insert ? declaracao : "").append(xml);
}

std::string ConverterXmlParaUTF8(std::string_view xml) {
  if (XmlDeclaraUTF8(xml)) return std::string(xml);
  xml = WithoutUtf8Mark(xml);
  return kXmlDeclaration + DecodificarUTF8(RemoverDeclaracaoXml(xml));
}

std::string DecodificarXmlUTF8(std::string_view xml) {
  return XmlDeclaraUTF8(xml) ? RemoverDeclaracaoXml(DecodificarUTF8(xml)) : std::string(xml);
}

std::string ExtrairTagXml(std::string_view xml, std::string_view tag, TagSearch busca) {
  auto element = FindElement(xml, tag, busca);
  if (!element && busca.any_prefix) {
    const std::size_t colon = xml.find(":" + std::string(tag));
    const std::size_t name = colon == kNotFound ? kNotFound : xml.rfind('<', colon) + 1;
    if (name < colon) element = FindElement(xml, xml.substr(name, colon + 1 + tag.size() - name), busca);
  }
  return std::string(element.value_or(""));
}

std::string ConteudoTagXml(std::string_view xml, std::string_view tag, bool ignorar_caixa) {
  return ExtrairTagXml(xml, tag, {.ignore_case = ignorar_caixa, .any_prefix = true});
}

std::string ExtrairPrimeiraTagXml(std::initializer_list<std::string_view> tags, std::string_view xml, TagSearch busca) {
  for (const std::string_view tag : tags) {
    if (std::string element = Trim(ExtrairTagXml(xml, tag, busca)); !element.empty()) return element;
  }
  return {};
}

FoundTag ProximaTag(BytesView texto, std::size_t inicio) {
  const std::size_t end = texto.find('>', texto.find('<', inicio));
  if (end == kNotFound) return {};
  const std::size_t start = texto.rfind('<', end);
  return {LowerCase(texto.substr(start, end + 1 - start)), start};
}

std::string RemoverTags(std::string_view texto) {
  const std::string text = FiltrarParaAnsi(texto);
  std::string result;
  std::size_t from = 0;
  for (FoundTag next; !(next = ProximaTag(text, from)).tag.empty(); from = next.position + next.tag.size()) {
    result.append(text, from, next.position - from);
  }
  return result.append(text, from);
}

}  // namespace zelt
