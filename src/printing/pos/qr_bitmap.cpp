/*
 * Turns a text into a QR code picture: Payload picks the bytes that the encoding asks for, the
 * platform encodes them into modules, and each dark module becomes one black pixel, shifted by the
 * quiet zone.
 */
#include "printing/pos/qr_bitmap.h"

#include "common/encoding.h"
#include "common/text.h"
#include "platform/qr_code.h"
#include "platform/unicode.h"

namespace zelt {
namespace {

// NextCodePoint moves `position` forward. Characters above U+00FF become '?'.
Bytes Latin1(std::string_view text) {
  Bytes bytes;
  for (std::size_t position = 0; position < text.size();) {
    const char32_t character = NextCodePoint(text, position);
    bytes += character <= 0xFF ? static_cast<char>(character) : '?';
  }
  return bytes;
}

Bytes Payload(std::string_view text, QrEncoding encoding) {
  switch (encoding) {
    case QrEncoding::kAutomatic: {
      const Bytes latin1 = Latin1(text);
      // A count of '?' higher than in the text reveals a replaced character: "€?" has one, its
      // Latin-1 form two, so UTF-8 is used.
      const bool fits = ContarOcorrencias(latin1, "?") == ContarOcorrencias(text, "?");
      return fits ? latin1 : Bytes(text);
    }
    case QrEncoding::kNumeric: return FiltrarDigitos(text);
    // Lower case is dropped, not converted: "Ab1" gives "A1".
    case QrEncoding::kAlphanumeric: return FiltrarCaracteres(text, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:");
    case QrEncoding::kLatin1: return Latin1(text);
    case QrEncoding::kUtf8WithSignature: return Bytes(kUtf8Mark).append(text);
    default: return Bytes(text);
  }
}

}  // namespace

Bitmap QRCodeParaBitmap(std::string_view text, QrEncoding encoding, int quiet_zone) {
  const platform::QrModules modules = platform::EncodeQrCode(Payload(text, encoding));
  if (modules.size == 0) throw EZeltImage("Não foi possível gerar o QRCode");
  Bitmap bitmap(modules.size + 2 * quiet_zone, modules.size + 2 * quiet_zone);
  for (int y = 0; y < modules.size; ++y) {
    for (int x = 0; x < modules.size; ++x) {
      if (modules.dark[y * modules.size + x]) bitmap.SetPixel(x + quiet_zone, y + quiet_zone, kBlack);
    }
  }
  return bitmap;
}

}  // namespace zelt
