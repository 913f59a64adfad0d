/*
 * Cleans text values before they enter XML. FiltrarTextoXml converts and escapes its text, then
 * passes it to ProcessarConteudoXml, which blanks controls, joins repeated blanks, replaces line
 * breaks and trims. IsPlainText is a separate test that changes nothing.
 */
#include "document/xml/text_filter.h"

#include <algorithm>

#include "common/encoding.h"
#include "common/text.h"
#include "common/xml_text.h"

namespace zelt {

void BlankForbiddenControls(std::string& text) {
  // Taken as unsigned, since the bytes of a UTF-8 accented letter can be negative as char and
  // would be blanked too.
  const auto forbidden = [](unsigned char c) { return c < ' ' && !IsOneOf(c, '\t', '\n', '\r'); };
  std::replace_if(text.begin(), text.end(), forbidden, ' ');
}

std::string ProcessarConteudoXml(bool RetirarEspacos, std::string_view Texto, bool RetirarAcentos, bool TrocarQuebras,
                                 std::string_view QuebraLinha) {
  std::string text = RetirarAcentos ? RemoverAcentos(Texto) : std::string(Texto);
  BlankForbiddenControls(text);
  if (RetirarEspacos) {
    // Must follow the blanking of controls: a control next to a blank then leaves one blank, not
    // two.
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
  }
  return Trim(TrocarQuebras ? TrocarQuebrasDeLinha(text, QuebraLinha) : text);
}

std::string FiltrarTextoXml(bool RetirarEspacos, std::string_view Texto, bool RetirarAcentos, bool TrocarQuebras,
                            std::string_view QuebraLinha) {
  // The line-break text goes in after the escaping, so that it can be a character reference.
  const std::string escaped = EscapeXml(RetirarAcentos ? RemoverAcentos(Texto) : FiltrarParaAnsi(Texto));
  return ProcessarConteudoXml(RetirarEspacos, escaped, false, TrocarQuebras, QuebraLinha);
}

bool IsPlainText(std::string_view text) {
  // Starting from a blank makes a leading blank fail just as a doubled one does. An empty text
  // passes.
  char previous = ' ';
  for (const char c : text) {
    if (c < ' ' || c > '~' || (c == ' ' && previous == ' ')) return false;
    previous = c;
  }
  return !text.ends_with(' ');
}

}  // namespace zelt
