// A QR code as a picture.
#pragma once

#include "printing/pos/bitmap.h"

namespace zelt {

// The numeric and alphanumeric forms drop the characters that they do not have. The automatic one is ISO 8859-1 when
// the text fits in it, and UTF-8 otherwise.
enum class QrEncoding { kAutomatic, kNumeric, kAlphanumeric, kLatin1, kUtf8, kUtf8WithSignature };

// One pixel a module, at error level L, inside a white border of `quiet_zone` modules. Scaling is the caller's.
// Throws EZeltImage for a text that is empty or too long.
Bitmap QRCodeParaBitmap(std::string_view text, QrEncoding encoding = QrEncoding::kUtf8, int quiet_zone = 1);

}  // namespace zelt
