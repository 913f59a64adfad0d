// The edges where text meets a code page, and bytes meet hexadecimal or Base64 text.
#pragma once

#include <optional>

#include "platform/bytes.h"
#include "platform/unicode.h"

namespace zelt {

inline constexpr BytesView kUtf8Mark = "\xEF\xBB\xBF";  // the byte-order mark
inline BytesView WithoutUtf8Mark(BytesView bytes) {
  return bytes.substr(bytes.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0);
}

Bytes TextoParaAnsi(std::string_view texto);
std::string AnsiParaTexto(BytesView bytes);
// A character without an ANSI form becomes its substitute.
std::string FiltrarParaAnsi(std::string_view texto);
// Text from bytes of unknown origin: UTF-8 when they are valid UTF-8, otherwise ANSI.
std::string DecodificarUTF8(BytesView bytes);
std::string DecodificarBytes(BytesView bytes, bool utf8);

// Windows code page numbers, 0 being ANSI. The input ends at its first NUL.
Bytes TextoParaPaginaCodigo(std::string_view texto, int pagina);
std::string PaginaCodigoParaTexto(BytesView bytes, int pagina);
Bytes ConverterPaginaCodigo(BytesView bytes, int destino, int origem);

std::string BytesParaHex(BytesView bytes);  // upper case
Bytes HexParaBytes(std::string_view hex);   // throws EConvertError
std::optional<Bytes> TentarHexParaBytes(std::string_view hex);
Bytes HexParaBytesPadrao(std::string_view hex, BytesView padrao);
// Each "\xHH" becomes the ANSI character of that code.
std::string DecodificarEscapesHex(std::string_view texto);

std::string EncodeBase64(BytesView bytes);    // one line
Bytes DecodeBase64(std::string_view base64);  // skips what is not Base64

// Control bytes by name, for logs: "[STX]A[ETX][4]".
std::string DescreverControles(BytesView bytes);

// Keeps a password from lying readable in memory; the same call restores it. This is not encryption.
Bytes EmbaralharComChave(BytesView bytes, BytesView chave);

}  // namespace zelt
