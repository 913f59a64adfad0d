/*
 * Recognises gzip, zlib and zip data by their first bytes, unpacks them and writes gzip. Inflating
 * and deflating share Drain, which collects the output in blocks and stops once it passes the
 * limit. A zip archive is read from its end: trailer, directory entry, local header, then data.
 * Bad data throws ECompressionError, and a stream that cannot be set up throws bad_alloc.
 */
#include "common/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <cstdint>

#include "common/bits.h"
#include "platform/handle.h"

namespace zelt {
namespace {

// zlib picks the framing by the window size.
constexpr int kRaw = -MAX_WBITS, kZlib = MAX_WBITS, kGzip = MAX_WBITS + 16;

constexpr std::uint32_t kZipEntry = 0x04034B50, kZipDirectoryEntry = 0x02014B50;

// Points into the input without copying it, so the input must outlive the stream. The struct may
// be copied only before zlib's init call, which ties its state to the address.
z_stream StreamOver(BytesView input) {
  z_stream stream{};
  stream.next_in = In(input);
  stream.avail_in = static_cast<uInt>(input.size());
  return stream;
}

void CheckSize(BytesView content, std::size_t limit) {
  if (content.size() > limit) throw ECompressionError("Conteúdo descompactado excede o tamanho máximo");
}

// Drives inflate or deflate to the end of the stream.
Bytes Drain(z_stream& stream, int (*step)(z_streamp, int), int flush, std::size_t limit) {
  Bytes output;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    Bytef block[16384];
    stream.next_out = block;
    stream.avail_out = sizeof block;
    status = step(&stream, flush);
    // Input that ends too soon makes inflate report Z_BUF_ERROR, so the loop ends here instead of
    // spinning.
    if (status != Z_OK && status != Z_STREAM_END) throw ECompressionError("data error");
    output.append(reinterpret_cast<const char*>(block), sizeof block - stream.avail_out);
    CheckSize(output, limit);
  }
  return output;
}

Bytes Inflate(BytesView data, int framing, std::size_t limit) {
  z_stream stream = StreamOver(data);
  if (inflateInit2(&stream, framing) != Z_OK) throw std::bad_alloc();
  // Taken after the init succeeds, so that the state is freed even when Drain throws.
  const Handle<z_stream, inflateEnd> release(&stream);
  return Drain(stream, inflate, Z_NO_FLUSH, limit);
}

[[noreturn]] void ThrowBadZip() { throw ECompressionError("Error reading zip file"); }

BytesView ZipRange(BytesView archive, std::size_t offset, std::size_t size) {
  // Subtracting avoids the wrap of offset + size. The npos of a failed rfind also ends here.
  if (offset > archive.size() || size > archive.size() - offset) ThrowBadZip();
  return archive.substr(offset, size);
}

std::uint32_t LittleEndian(BytesView record, std::size_t offset, std::size_t size) {
  return FromLittleEndian(ZipRange(record, offset, size));
}

}  // namespace

CompressionKind DetectarCompressao(BytesView dados) {
  if (dados.starts_with("\x1F\x8B\x08")) return CompressionKind::kGzip;
  if (dados.starts_with("\x78\x9C")) return CompressionKind::kZlib;
  return dados.starts_with("PK\x03\x04") ? CompressionKind::kZip : CompressionKind::kNone;
}

Bytes DescomprimirDados(BytesView dados, std::size_t limit) {
  const CompressionKind kind = DetectarCompressao(dados);
  if (kind == CompressionKind::kZip) return DescomprimirZip(dados, limit);
  // Data of no known kind is tried as zlib too, since only the 78 9C header is recognised.
  return Inflate(dados, kind == CompressionKind::kGzip ? kGzip : kZlib, limit);
}

// Sizes and checksum come from the directory, since a streamed archive leaves them out of the entry's own header.
Bytes DescomprimirZip(BytesView arquivo, std::size_t limit) {
  const BytesView trailer = ZipRange(arquivo, arquivo.rfind("PK\x05\x06"), 22);
  // Only the first directory entry is read.
  const BytesView listed = ZipRange(arquivo, LittleEndian(trailer, 16, 4), 46);
  const std::size_t start = LittleEndian(listed, 42, 4);
  const BytesView header = ZipRange(arquivo, start, 30);
  const std::uint32_t method = LittleEndian(listed, 10, 2);
  if (LittleEndian(listed, 0, 4) != kZipDirectoryEntry || LittleEndian(header, 0, 4) != kZipEntry ||
      (method != 0 && method != Z_DEFLATED)) {
    ThrowBadZip();
  }

  // The lengths come from the local header, whose extra field can differ from the directory's.
  // With start 0, a name of 8 bytes and no extra field, the data begin at 38.
  const std::size_t data_start = start + header.size() + LittleEndian(header, 26, 2) + LittleEndian(header, 28, 2);
  const BytesView data = ZipRange(arquivo, data_start, LittleEndian(listed, 20, 4));
  Bytes content = method == Z_DEFLATED ? Inflate(data, kRaw, limit) : Bytes(data);
  CheckSize(content, limit);
  if (crc32_z(0, In(content), content.size()) != LittleEndian(listed, 16, 4)) throw ECompressionError("data error");
  return content;
}

Bytes ComprimirGzip(BytesView dados) {
  z_stream stream = StreamOver(dados);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzip, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const Handle<z_stream, deflateEnd> release(&stream);
  gz_header header{};
  header.os = 255;  // "unknown", so that both systems write the same bytes
  // zlib keeps the pointer, so header must live until Drain returns.
  deflateSetHeader(&stream, &header);
  return Drain(stream, deflate, Z_FINISH, kMaxDecompressedSize);
}

}  // namespace zelt
