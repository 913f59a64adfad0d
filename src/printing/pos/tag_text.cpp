/*
 * Prepares outside values for tag text in two stages around the layout, then converts finished tag
 * text to the printer's page one character at a time. Literal leaves a one-column mark,
 * SealLiterals turns it into a block, and EncodeTagText comes after both because it steps over
 * such blocks. ASCII passes through the page conversion unchanged, which keeps the tags readable.
 */
#include "printing/pos/tag_text.h"

#include "common/encoding.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "printing/pos/tag_processor.h"

namespace zelt {
namespace {

// DEL is one column wide to the layout routines, survives trimming and the ANSI page, and is never part of a value.
constexpr std::string_view kStandIn = "\x7F";
constexpr std::string_view kTagImage = "<bmp>";

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

std::string PrintedLessThan() { return MontarTagBloco(kTagIgnorarTags, "<"); }

Bytes EncodeCharacter(std::string_view character, int code_page) {
  Bytes encoded = TextoParaPaginaCodigo(FiltrarParaAnsi(character), code_page);
  // A page may offer "<" as the look-alike of an angle quote, or a control byte as that of a bullet.
  const bool acts = encoded.size() == 1 && (encoded[0] == '<' || static_cast<unsigned char>(encoded[0]) < 0x20);
  return acts ? "?" : encoded;
}

}  // namespace

std::string Literal(std::string_view value) {
  // Substitutes first, since one of them may be a "<".
  const std::string text = FiltrarParaAnsi(ReplaceAll(value, std::string_view("\0", 1), ""));
  std::string result;
  for (std::size_t position = 0; position < text.size();) {
    const char32_t character = NextCodePoint(text, position);
    if (character == '<') {
      result += kStandIn;
    } else if (!IsControl(character) || character == '\r' || character == '\n') {
      AppendCodePoint(result, character);
    }
  }
  return result;
}

std::string SealLiterals(std::string_view laid_out) { return ReplaceAll(laid_out, kStandIn, PrintedLessThan()); }

std::string ImageTag(std::string_view path) {
  return MontarTagBloco(kTagImage, ReplaceAll(path, "<", PrintedLessThan()));
}

int PaginaCodigoWindows(TZeltPosPaginaCodigo pagina) {
  // In the order of TZeltPosPaginaCodigo; a value outside the table, negative ones included, gives
  // 0.
  constexpr int kNumbers[] = {0, 437, 850, 852, 860, 65001, 1252};
  const auto index = static_cast<std::size_t>(pagina);
  return index < std::size(kNumbers) ? kNumbers[index] : 0;
}

Bytes EncodeForPrinter(std::string_view text, TZeltPosPaginaCodigo pagina) {
  const int code_page = PaginaCodigoWindows(pagina);
  Bytes result;
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t start = position;
    const bool ascii = NextCodePoint(text, position) < 0x80;
    const std::string_view character = text.substr(start, position - start);
    // Without a page the characters go through UTF-8, and the accents come off at the end.
    result += ascii ? Bytes(character) : EncodeCharacter(character, code_page == 0 ? 65001 : code_page);
  }
  return code_page == 0 ? RemoverAcentos(result) : result;
}

Bytes EncodeTagText(std::string_view text, TZeltPosPaginaCodigo pagina) {
  Bytes result;
  BlockEnds ends(text);
  std::size_t done = 0;
  std::size_t next = 0;
  for (FoundTag found = ProximaTag(text); !found.tag.empty(); found = ProximaTag(text, next)) {
    next = found.position + found.tag.size();
    if (found.tag != kTagImage && found.tag != kTagIgnorarTags) continue;
    const std::size_t end = ends.Find(found.tag, next);
    if (end == text.npos) continue;
    if (found.tag == kTagImage) {
      result += EncodeForPrinter(text.substr(done, next - done), pagina);
      result += text.substr(next, end - next);
      // The closing tag stays with the next stretch to be encoded.
      done = end;
    }
    // Continuing from the closing tag keeps a "<bmp>" inside an ignored block from being taken for
    // an image.
    next = end;
  }
  return result + EncodeForPrinter(text.substr(done), pagina);
}

}  // namespace zelt
