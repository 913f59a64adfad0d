// The QR-code encoder: ZXing on Linux, libqrencode on Windows.
#pragma once

#include <vector>

#include "platform/bytes.h"

namespace zelt::platform {

struct QrModules {
  int size = 0;            // of a side, without a quiet zone
  std::vector<bool> dark;  // row by row
};

// At error level L. Data that is empty or too long gives no modules.
QrModules EncodeQrCode(BytesView data);

}  // namespace zelt::platform
