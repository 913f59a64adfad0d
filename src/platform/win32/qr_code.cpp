#include "platform/qr_code.h"

#include <qrencode.h>

#include "platform/handle.h"

namespace zelt::platform {

QrModules EncodeQrCode(BytesView data) {
  constexpr int kSmallestVersion = 0;
  const Handle<QRcode, QRcode_free> code(
      QRcode_encodeData(static_cast<int>(data.size()), In(data), kSmallestVersion, QR_ECLEVEL_L));
  if (!code) return {};
  QrModules modules{.size = code->width};
  for (int i = 0; i < code->width * code->width; ++i) modules.dark.push_back((code->data[i] & 1) != 0);
  return modules;
}

}  // namespace zelt::platform
