// XML handled as text, without a parser, so that the bytes of a signed document stay as they are.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace zelt {

inline constexpr char kXmlDeclaration[] = R"(<?xml version="1.0" encoding="UTF-8"?>)";
inline constexpr std::string_view kCdataOpen = "<![CDATA[";
inline constexpr std::string_view kCdataClose = "]]>";

std::string InCdata(std::string_view text);
std::string WithoutCdataMarks(std::string_view text);  // the first of each, wherever it stands

std::string EscapeXml(std::string_view text);    // & < > " and '
std::string UnescapeXml(std::string_view text);  // those, "&#45;" and the accented letters of Portuguese
inline std::string ConverterEntidadesXml(std::string_view texto, bool decodificar = true) {
  return decodificar ? UnescapeXml(texto) : EscapeXml(texto);
}
// An element's raw content as trimmed text: CDATA is unwrapped, anything else has its references decoded.
std::string DecodificarConteudoXml(std::string_view conteudo);
std::string DecodificarEntidadeHtml(std::string_view entidade);
std::string DecodificarEntidadesHtml(std::string_view texto);

bool XmlDeclaraUTF8(std::string_view xml);
bool TemBOMUTF8(std::string_view texto);
std::string ObterDeclaracaoXml(std::string_view xml);
std::string RemoverDeclaracaoXml(std::string_view xml, bool todas = false);
std::string InserirDeclaracaoXml(std::string_view xml, std::string_view declaracao = kXmlDeclaration);
// Makes the text declare UTF-8; bytes that are not valid UTF-8 are taken as ANSI first.
std::string ConverterXmlParaUTF8(std::string_view xml);
// Removes a UTF-8 declaration.
std::string DecodificarXmlUTF8(std::string_view xml);

struct TagSearch {
  bool include_tags = false;
  bool ignore_case = false;
  bool any_prefix = false;
};

// The first element of that name; empty when there is none or it is written as "<tag/>".
std::string ExtrairTagXml(std::string_view xml, std::string_view tag, TagSearch busca = {});
std::string ConteudoTagXml(std::string_view xml, std::string_view tag, bool ignorar_caixa = true);  // any prefix
// The first of the names whose element is not blank, trimmed.
std::string ExtrairPrimeiraTagXml(std::initializer_list<std::string_view> tags, std::string_view xml,
                                  TagSearch busca = {.ignore_case = true, .any_prefix = true});

struct FoundTag {
  std::string tag;  // from "<" through ">", in lower case; empty when there is none
  std::size_t position = std::string_view::npos;
};

FoundTag ProximaTag(BytesView texto, std::size_t inicio = 0);  // positions are bytes from 0
std::string RemoverTags(std::string_view texto);

}  // namespace zelt
