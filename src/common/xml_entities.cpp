#include <charconv>
#include <span>

#include "common/encoding.h"
#include "common/text.h"
#include "common/xml_text.h"

namespace zelt {
namespace {

struct Entity {
  std::string_view reference;
  std::string_view character;
};

using Entities = std::span<const Entity>;

constexpr Entity kMarkup[] = {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}};

constexpr Entity kXmlOnly[] = {{"&#45;", "-"}, {"&apos;", "'"}};

constexpr Entity kPortuguese[] = {
    {"&aacute;", "á"}, {"&Aacute;", "Á"}, {"&acirc;", "â"},  {"&Acirc;", "Â"},  {"&atilde;", "ã"}, {"&Atilde;", "Ã"},
    {"&agrave;", "à"}, {"&Agrave;", "À"}, {"&eacute;", "é"}, {"&Eacute;", "É"}, {"&ecirc;", "ê"},  {"&Ecirc;", "Ê"},
    {"&iacute;", "í"}, {"&Iacute;", "Í"}, {"&oacute;", "ó"}, {"&Oacute;", "Ó"}, {"&otilde;", "õ"}, {"&Otilde;", "Õ"},
    {"&ocirc;", "ô"},  {"&Ocirc;", "Ô"},  {"&uacute;", "ú"}, {"&Uacute;", "Ú"}, {"&uuml;", "ü"},   {"&Uuml;", "Ü"},
    {"&ccedil;", "ç"}, {"&Ccedil;", "Ç"}};

constexpr Entity kHtmlOnly[] = {
    {"&nbsp;", " "},   {"&cent;", "¢"},   {"&pound;", "£"},  {"&yen;", "¥"},    {"&euro;", "€"},   {"&copy;", "©"},
    {"&reg;", "®"},    {"&Auml;", "Ä"},   {"&auml;", "ä"},   {"&Egrave;", "È"}, {"&egrave;", "è"}, {"&Euml;", "Ë"},
    {"&euml;", "ë"},   {"&Igrave;", "Ì"}, {"&igrave;", "ì"}, {"&Icirc;", "Î"},  {"&icirc;", "î"},  {"&Iuml;", "Ï"},
    {"&iuml;", "ï"},   {"&Ograve;", "Ò"}, {"&ograve;", "ò"}, {"&Ouml;", "Ö"},   {"&ouml;", "ö"},   {"&Ugrave;", "Ù"},
    {"&ugrave;", "ù"}, {"&Ucirc;", "Û"},  {"&ucirc;", "û"}};

const Entity* EntityAtStart(std::string_view text, std::initializer_list<Entities> tables) {
  for (const Entities table : tables) {
    for (const Entity& entity : table) {
      if (text.starts_with(entity.reference)) return &entity;
    }
  }
  return nullptr;
}

struct Decoded {
  std::size_t length;  // of the reference
  std::string text;
};

Decoded DecodeNamed(std::string_view rest, std::initializer_list<Entities> tables) {
  const Entity* entity = EntityAtStart(rest, tables);
  return entity ? Decoded{entity->reference.size(), std::string(entity->character)} : Decoded{1, "&"};
}

// One pass from left to right, so that "&amp;lt;" gives "&lt;". `decode` sees the text from each "&" on.
template <class Decode>
std::string DecodeReferences(std::string_view text, Decode decode) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t hit; (hit = text.find('&')) != text.npos;) {
    const Decoded decoded = decode(text.substr(hit));
    result.append(text.substr(0, hit)).append(decoded.text);
    text = Slice(text, hit + decoded.length);
  }
  result += text;
  return result;
}

std::optional<std::string> CharacterNumbered(std::string_view digits, int base) {
  std::uint32_t code = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, code, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  std::string character;
  AppendCodePoint(character, code);
  return character;
}

}  // namespace

std::string EscapeXml(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    const std::size_t markup = std::string_view("&<>\"'").find(c);
    markup == std::string_view::npos ? result += c : result += kMarkup[markup].reference;
  }
  return result;
}

std::string UnescapeXml(std::string_view text) {
  return DecodeReferences(text, [](std::string_view rest) {
    return DecodeNamed(rest, {kMarkup, kXmlOnly, kPortuguese});
  });
}

std::string InCdata(std::string_view text) { return std::string(kCdataOpen).append(text).append(kCdataClose); }

std::string WithoutCdataMarks(std::string_view text) {
  return ReplaceFirst(ReplaceFirst(text, kCdataOpen, ""), kCdataClose, "");
}

std::string DecodificarConteudoXml(std::string_view conteudo) {
  if (Contains(conteudo, kCdataOpen)) return Trim(WithoutCdataMarks(conteudo));

  return Trim(DecodeReferences(conteudo, [](std::string_view rest) {
    if (!rest.starts_with("&#x")) return DecodeNamed(rest, {kMarkup});
    const std::string_view digits = rest.substr(0, rest.find(';')).substr(3);
    // Two digits name an ANSI character: stored documents have "&#x80;" for the euro sign.
    if (digits.size() == 2 && EhHexadecimal(digits)) return Decoded{6, AnsiParaTexto(HexParaBytes(digits))};
    return Decoded{digits.size() + 4, CharacterNumbered(digits, 16).value_or(std::string(digits))};
  }));
}

std::string DecodificarEntidadeHtml(std::string_view entidade) {
  const Entity* entity = EntityAtStart(entidade, {kMarkup, kPortuguese, kHtmlOnly});
  return std::string(entity && entity->reference == entidade ? entity->character : entidade);
}

std::string DecodificarEntidadesHtml(std::string_view texto) {
  return DecodeReferences(texto, [](std::string_view rest) {
    const std::size_t end = rest.find(';');
    if (end == rest.npos) return Decoded{rest.size(), std::string(rest)};

    const std::string_view reference = rest.substr(0, end + 1);
    if (!reference.starts_with("&#")) return Decoded{end + 1, DecodificarEntidadeHtml(reference)};
    const bool hexadecimal = IsOneOf(reference[2], 'x', 'X');
    const auto character = CharacterNumbered(rest.substr(0, end).substr(2 + hexadecimal), hexadecimal ? 16 : 10);
    return Decoded{end + 1, character.value_or(std::string(reference))};
  });
}

}  // namespace zelt
