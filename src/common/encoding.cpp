#include "common/encoding.h"

#include <openssl/evp.h>

#include "common/exceptions.h"
#include "common/text.h"
#include "platform/code_page.h"

namespace zelt {
namespace {

std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

int HexValue(char digit) { return EhDigito(digit) ? digit - '0' : (digit | 32) - 'a' + 10; }
char HexPair(std::string_view pair) { return static_cast<char>(HexValue(pair[0]) << 4 | HexValue(pair[1])); }

}  // namespace

Bytes TextoParaAnsi(std::string_view texto) {
  return IsAscii(texto) ? Bytes(texto) : platform::Encode(texto, platform::kAnsiCodePage);
}

std::string AnsiParaTexto(BytesView bytes) {
  return IsAscii(bytes) ? std::string(bytes) : platform::Decode(bytes, platform::kAnsiCodePage);
}

std::string FiltrarParaAnsi(std::string_view texto) {
  return IsAscii(texto) ? std::string(texto) : AnsiParaTexto(TextoParaAnsi(texto));
}

std::string DecodificarUTF8(BytesView bytes) { return IsValidUtf8(bytes) ? std::string(bytes) : AnsiParaTexto(bytes); }

std::string DecodificarBytes(BytesView bytes, bool utf8) {
  return utf8 ? DecodificarUTF8(bytes) : AnsiParaTexto(bytes);
}

Bytes TextoParaPaginaCodigo(std::string_view texto, int pagina) { return platform::Encode(UpToNul(texto), pagina); }

std::string PaginaCodigoParaTexto(BytesView bytes, int pagina) { return platform::Decode(UpToNul(bytes), pagina); }

Bytes ConverterPaginaCodigo(BytesView bytes, int destino, int origem) {
  return TextoParaPaginaCodigo(PaginaCodigoParaTexto(bytes, origem), destino);
}

std::string BytesParaHex(BytesView bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const unsigned char byte : bytes) hex.append({kDigits[byte >> 4], kDigits[byte & 15]});
  return hex;
}

std::optional<Bytes> TentarHexParaBytes(std::string_view hex) {
  Bytes bytes;
  for (hex = TrimView(hex); hex.size() >= 2; hex.remove_prefix(2)) {
    if (!EhHexadecimal(hex.substr(0, 2))) return std::nullopt;
    bytes += HexPair(hex);
  }
  return bytes;
}

Bytes HexParaBytes(std::string_view hex) {
  auto bytes = TentarHexParaBytes(hex);
  if (!bytes) throw EConvertError("Texto hexadecimal inválido");
  return std::move(*bytes);
}

Bytes HexParaBytesPadrao(std::string_view hex, BytesView padrao) {
  return TentarHexParaBytes(hex).value_or(Bytes(padrao));
}

std::string DecodificarEscapesHex(std::string_view texto) {
  const Bytes ansi = TextoParaAnsi(texto);
  Bytes result;
  BytesView rest = ansi;
  for (std::size_t hit; (hit = rest.find("\\x")) != rest.npos;) {
    const BytesView pair = rest.substr(hit + 2, 2);
    if (pair.size() == 2 && EhHexadecimal(pair)) {
      result.append(rest.substr(0, hit)) += HexPair(pair);
      rest = Slice(rest, hit + 4);
    } else {
      // What follows the "\x" may be an escape of its own.
      result += rest.substr(0, hit + 2);
      rest = Slice(rest, hit + 2);
    }
  }
  return AnsiParaTexto(result.append(rest));
}

std::string EncodeBase64(BytesView bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

Bytes DecodeBase64(std::string_view base64) {
  std::string digits(base64.substr(0, base64.find('=')));
  std::erase_if(digits, [](char c) { return !EhCaractereBase64(c); });
  const std::size_t size = digits.size() / 4 * 3 + digits.size() % 4 * 3 / 4;
  digits.append((4 - digits.size() % 4) % 4, 'A');
  Bytes bytes(digits.size(), '\0');
  EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size()));
  bytes.resize(size);
  return bytes;
}

std::string DescreverControles(BytesView bytes) {
  constexpr std::string_view kNames[32] = {"NUL", "SOH", "STX", "ETX", "", "ENQ", "ACK", "",    "BS", "TAB",
                                           "LF",  "",    "FF",  "CR",  "", "",    "",    "WAK", "",   "",
                                           "",    "NAK", "",    "",    "", "",    "",    "ESC", "FS", "GS"};
  std::string text;
  for (const unsigned char byte : bytes) {
    if (byte >= ' ' && byte <= '~') {
      text += static_cast<char>(byte);
    } else {
      text += '[' + (byte < 32 && !kNames[byte].empty() ? std::string(kNames[byte]) : std::to_string(byte)) + ']';
    }
  }
  return text;
}

Bytes EmbaralharComChave(BytesView bytes, BytesView chave) {
  Bytes result(bytes);
  for (std::size_t i = 0; !chave.empty() && i < result.size(); ++i) {
    const char key = chave[i % chave.size()];
    if (result[i] != key) result[i] ^= key;
  }
  return result;
}

}  // namespace zelt
