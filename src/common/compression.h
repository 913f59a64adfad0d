// gzip, zlib and zip payloads.
#pragma once

#include <stdexcept>

#include "platform/bytes.h"

namespace zelt {

struct ECompressionError : std::runtime_error {
  using runtime_error::runtime_error;
};

enum class CompressionKind { kNone, kZlib, kGzip, kZip };

// Far above any real payload; it keeps a hostile one from exhausting a 32-bit host.
inline constexpr std::size_t kMaxDecompressedSize = 64 << 20;

CompressionKind DetectarCompressao(BytesView dados);

// A gzip member, a zlib stream or the first entry of a zip archive. Damaged or oversized data throws.
Bytes DescomprimirDados(BytesView dados, std::size_t limit = kMaxDecompressedSize);
Bytes DescomprimirZip(BytesView arquivo, std::size_t limit = kMaxDecompressedSize);
inline Bytes DescomprimirTexto(BytesView dados, std::size_t limit = kMaxDecompressedSize) {
  return DescomprimirDados(dados, limit);
}

Bytes ComprimirGzip(BytesView dados);

}  // namespace zelt
