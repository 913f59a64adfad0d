// The reader of JPEG files.
#pragma once

#include "printing/pos/bitmap.h"

namespace zelt {

// Grey, colour or CMYK. A picture far larger than any logo comes back reduced. Throws EZeltImage for a file that is
// damaged or cut short.
Bitmap DecodeJpeg(BytesView file);

}  // namespace zelt
