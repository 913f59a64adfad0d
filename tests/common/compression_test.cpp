/*
 * Checks packing to gzip, unpacking of gzip, zlib and zip, and the detection of a format from its
 * first bytes. The same short text goes through all three formats, so the tests can loop over
 * them.
 */
#include "common/compression.h"

#include <gtest/gtest.h>

#include "common/encoding.h"

namespace zelt {
namespace {

// "ação", packed by Python's zlib (level 9) and zipfile (with a second entry).
const Bytes kZlib = HexParaBytes("78DA4B3CBCFCF0E27C000CB503A1");
const Bytes kZip = DecodeBase64(
    "UEsDBBQAAAAIAPmMml0Rda3HCAAAAAYAAAABAAAAYUs8vPzw4nwAUEsDBBQAAAAIAPmMml2DFtyMAwAAAAEAAAABAAAAYqsAAFBL"
    "AQIUAxQAAAAIAPmMml0Rda3HCAAAAAYAAAABAAAAAAAAAAAAAACAAQAAAABhUEsBAhQDFAAAAAgA+YyaXYMW3IwDAAAAAQAAAAEA"
    "AAAAAAAAAAAAAIABJwAAAGJQSwUGAAAAAAIAAgBeAAAASQAAAAAA");

TEST(Compression, ReadsGzipZlibAndTheFirstEntryOfAZip) {
  const Bytes gzip = ComprimirGzip("ação");
  // The time field is zero, so packing the same text does not vary with the clock.
  EXPECT_EQ(BytesParaHex(gzip.substr(0, 10)), "1F8B08000000000000FF");
  for (const Bytes& packed : {gzip, kZlib, kZip}) EXPECT_EQ(DescomprimirDados(packed), "ação");
}

// Plain bytes that hold every bit of a signature are still plain.
TEST(Compression, KnowsAKindByItsWholeSignature) {
  // The plain rows contain all signature bits plus others: 3F & 1F is 1F, 8F & 8B is 8B. A test by
  // mask alone would take them for gzip. kZlib starts with 78DA and is reported as kNone, though
  // DescomprimirDados unpacks it.
  const std::pair<Bytes, CompressionKind> cases[] = {
      {ComprimirGzip("ação"), CompressionKind::kGzip},
      {HexParaBytes("789C4B04"), CompressionKind::kZlib},
      {kZip, CompressionKind::kZip},
      {kZlib, CompressionKind::kNone},
      {HexParaBytes("3F8F0C"), CompressionKind::kNone},
      {HexParaBytes("7BDE"), CompressionKind::kNone},
      {HexParaBytes("F0FF07FF"), CompressionKind::kNone},
      {"", CompressionKind::kNone},
  };
  for (const auto& [bytes, kind] : cases) EXPECT_EQ(DetectarCompressao(bytes), kind) << BytesParaHex(bytes);
}

TEST(Compression, DamageIsAnError) {
  for (const Bytes& packed : {ComprimirGzip("ação"), kZlib, kZip}) {
    // Starts at size 0, so empty input is an error too.
    for (std::size_t size = 0; size < packed.size(); ++size) {
      EXPECT_THROW(DescomprimirDados(packed.substr(0, size)), ECompressionError);
    }
  }
  const Bytes gzip = ComprimirGzip("ação");
  // Points at the CRC before gzip's four length bytes, at zlib's closing Adler-32, and at the CRC
  // 16 bytes into the first central directory entry of the zip.
  const std::pair<Bytes, std::size_t> checksums[] = {
      {gzip, gzip.size() - 8}, {kZlib, kZlib.size() - 4}, {kZip, kZip.find("PK\x01\x02") + 16}};
  for (auto [packed, checksum] : checksums) {
    packed[checksum] ^= 1;
    EXPECT_THROW(DescomprimirDados(packed), ECompressionError);
  }
}

TEST(Compression, OutputIsBounded) {
  EXPECT_THROW(DescomprimirDados(ComprimirGzip(Bytes(kMaxDecompressedSize + 1, 'x'))), ECompressionError);
}

}  // namespace
}  // namespace zelt
