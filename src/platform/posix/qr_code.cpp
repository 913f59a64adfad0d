#include "platform/qr_code.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <stdexcept>

namespace zelt::platform {

QrModules EncodeQrCode(BytesView data) {
  // With no character set named, each character up to 255 is stored as that byte, and no ECI mark is added.
  std::wstring characters;
  for (const unsigned char byte : data) characters += static_cast<wchar_t>(byte);
  constexpr int kLevelL = 1;

  QrModules modules;
  try {
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setEccLevel(kLevelL)
                                        .setMargin(0)
                                        .encode(characters, 0, 0);
    modules.size = matrix.width();
    for (int y = 0; y < modules.size; ++y) {
      for (int x = 0; x < modules.size; ++x) modules.dark.push_back(matrix.get(x, y));
    }
  } catch (const std::invalid_argument&) {
    return {};
  }
  return modules;
}

}  // namespace zelt::platform
