// A gzip, zlib or zip payload, as it is and in Base64.
#include "common/compression.h"
#include "common/encoding.h"
#include "harness.h"

void zelt::fuzz::Fuzz(BytesView input) {
  const auto unpack = [](BytesView payload) {
    if (DescomprimirDados(payload).size() > kMaxDecompressedSize) Finding("payload above the limit");
  };
  Attempt([&] { unpack(input); }, [&] { unpack(DecodeBase64(input)); });
  if (DescomprimirDados(DecodeBase64(EncodeBase64(ComprimirGzip(input)))) != input) Finding("changed on its way back");
}
