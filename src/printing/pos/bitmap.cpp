/*
 * Decodes BMP files into rows of RGB bytes, top row first. The header is read and checked first,
 * and settles size, depth, channel masks and palette; its compression then decides whether the
 * pixels come from plain rows or from runs. File bytes are fetched through BmpField, which checks
 * the bounds, so a truncated file ends in EZeltImage and not in a read past its end.
 */
#include "printing/pos/bitmap.h"

#include <algorithm>
#include <array>
#include <bit>

#include "common/bits.h"
#include "common/strings.h"

namespace zelt {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the oldest form, with 16-bit sizes
constexpr std::uint32_t kInfoHeaderSize = 40;

// The order gives the numbers 0 to 3 that the format stores in its compression field.
enum Compression : std::uint32_t { kPlain, kRunLength8, kRunLength4, kBitFields };

struct Header {
  std::uint32_t data_offset = 0;
  int width = 0;
  int height = 0;
  bool top_down = false;
  int bits = 0;
  std::uint32_t compression = kPlain;
  // These also serve plain 24 and 32-bit pixels: the file stores blue first, so a little-endian
  // read leaves blue in the lowest byte.
  std::array<std::uint32_t, 3> masks = {0xFF0000, 0x00FF00, 0x0000FF};  // red, green, blue
  std::vector<TColor> palette;
};

// Colours that the file leaves out are black, so that every index is valid.
std::vector<TColor> ReadPalette(BytesView file, std::uint32_t header_size, const Header& header) {
  std::vector<TColor> palette(std::size_t{1} << header.bits, kBlack);
  const int entry_size = header_size == kCoreHeaderSize ? 3 : 4;
  std::uint64_t entry = std::uint64_t{kFileHeaderSize} + header_size;
  for (TColor& color : palette) {
    // The palette ends where the pixels start. With a 40-byte header it begins at 54, so pixels at
    // 118 leave room for (118 - 54) / 4 = 16 colours.
    if (entry + entry_size > header.data_offset) break;
    color = BmpField(file, entry + 2, 1) | BmpField(file, entry + 1, 1) << 8 | BmpField(file, entry, 1) << 16;
    entry += entry_size;
  }
  return palette;
}

Header ReadHeader(BytesView file) {
  if (!file.starts_with("BM")) ThrowBadBmp();
  Header header;
  header.data_offset = BmpField(file, 10, 4);
  const std::uint32_t size = BmpField(file, 14, 4);
  const bool core = size == kCoreHeaderSize;
  // The sum is made in 64 bits, as a header size near the 32-bit limit would wrap round and pass.
  if ((!core && size < kInfoHeaderSize) || header.data_offset < std::uint64_t{kFileHeaderSize} + size) ThrowBadBmp();

  const std::int64_t height = static_cast<std::int32_t>(core ? BmpField(file, 20, 2) : BmpField(file, 22, 4));
  header.width = static_cast<std::int32_t>(BmpField(file, 18, core ? 2 : 4));
  header.top_down = height < 0;
  // The sign has moved to top_down. Negating in 64 bits copes with the lowest 32-bit value, and
  // the cap makes the result fit an int while still being too large for Bitmap to accept.
  header.height = static_cast<int>(std::min(header.top_down ? -height : height, kMaxPixels + 1));
  header.bits = static_cast<int>(BmpField(file, core ? 24 : 28, 2));
  if (!core) header.compression = BmpField(file, 30, 4);

  const bool known = (header.compression == kPlain && IsOneOf(header.bits, 1, 4, 8, 16, 24, 32)) ||
                     (header.compression == kRunLength8 && header.bits == 8) ||
                     (header.compression == kRunLength4 && header.bits == 4) ||
                     (header.compression == kBitFields && IsOneOf(header.bits, 16, 32));
  if (!known || header.width < 1 || header.height < 1) ThrowBadBmp();

  if (header.compression == kBitFields) {
    // The masks follow a 40-byte header, and longer headers hold them at the same place, 14 + 40 =
    // 54.
    header.masks = {BmpField(file, 54, 4), BmpField(file, 58, 4), BmpField(file, 62, 4)};
  } else if (header.bits == 16) {
    header.masks = {0x7C00, 0x03E0, 0x001F};
  } else if (header.bits <= 8) {
    header.palette = ReadPalette(file, size, header);
  }
  return header;
}

// The palette index at a place of a run of packed indices.
std::uint32_t IndexAt(BytesView file, std::uint64_t start, int place, int bits) {
  const std::uint64_t bit = static_cast<std::uint64_t>(place) * bits;
  // The first index sits in the highest bits. At 4 bits, place 3 starts at bit 12: the second
  // byte, shifted by 8 - 4 - 4 = 0, which is its low half.
  return BmpField(file, start + bit / 8, 1) >> (8 - bits - bit % 8) & ((1u << bits) - 1);
}

TColor MaskedColor(std::uint32_t value, const Header& header) {
  TColor color = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const std::uint32_t mask = header.masks[channel];
    // A channel without a mask stays 0; going on would divide by zero.
    if (mask == 0) continue;
    const int shift = std::countr_zero(mask);
    // Stretches the channel to 0..255: 16 under the five-bit mask 0x7C00 becomes 16 * 255 / 31 =
    // 131, and 31 becomes 255. A wide mask would overflow 32 bits here.
    color |= static_cast<TColor>(std::uint64_t{(value & mask) >> shift} * 255 / (mask >> shift)) << 8 * channel;
  }
  return color;
}

int RowFromTop(const Header& header, int stored_row) {
  return header.top_down ? stored_row : header.height - 1 - stored_row;
}

Bitmap ReadRows(BytesView file, const Header& header) {
  // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 * 4 = 16
  // bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(header.width) * header.bits + 31) / 32 * 4;
  // Tested before the bitmap is allocated, so a short file that claims a huge picture costs no
  // memory.
  if (header.data_offset + stride * header.height > file.size()) ThrowBadBmp();
  Bitmap bitmap(header.width, header.height);
  const int pixel_size = header.bits / 8;
  for (int row = 0; row < header.height; ++row) {
    const std::uint64_t start = header.data_offset + stride * row;
    for (int x = 0; x < header.width; ++x) {
      bitmap.SetPixel(x, RowFromTop(header, row),
                      header.bits <= 8 ? header.palette[IndexAt(file, start, x, header.bits)]
                                       : MaskedColor(BmpField(file, start + x * pixel_size, pixel_size), header));
    }
  }
  return bitmap;
}

// The data come in pairs of bytes: a count with a value to repeat, or a zero count with an escape.
// Pixels that the runs skip keep the white of a new Bitmap.
Bitmap ReadRuns(BytesView file, const Header& header) {
  enum Escape { kEndOfRow, kEndOfPicture, kJump };
  Bitmap bitmap(header.width, header.height);
  std::uint64_t position = header.data_offset;
  const auto next = [&] { return static_cast<int>(BmpField(file, position++, 1)); };
  int x = 0;
  int row = 0;
  const auto put = [&](std::uint32_t index) {
    // What runs past the right edge is dropped, while its bytes are still consumed.
    if (x < header.width) bitmap.SetPixel(x++, RowFromTop(header, row), header.palette[index]);
  };

  // Tested before every pair, so a jump below the last row ends the loop before a pixel could be
  // put there.
  while (row < header.height) {
    const int count = next();
    const int value = next();
    if (count > 0) {
      // At 4 bits a run alternates the two halves of its byte: count 5 with 0x12 gives 1, 2, 1, 2,
      // 1.
      for (int i = 0; i < count; ++i) put(IndexAt(file, position - 1, i % (8 / header.bits), header.bits));
    } else if (value == kEndOfRow) {
      x = 0;
      ++row;
    } else if (value == kEndOfPicture) {
      break;
    } else if (value == kJump) {
      x = std::min(x + next(), header.width);
      row += next();
    } else {
      for (int i = 0; i < value; ++i) put(IndexAt(file, position, i, header.bits));
      // Literal pixels are padded to 16 bits: 5 of 4 bits are 20 bits, (20 + 15) / 16 * 2 = 4
      // bytes.
      position += (value * header.bits + 15) / 16 * 2;
    }
  }
  return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height) {
  const std::int64_t pixels = std::int64_t{width} * height;
  if (width < 0 || height < 0 || pixels > kMaxPixels) throw EZeltImage("Imagem muito grande");
  rgb_.assign(static_cast<std::size_t>(pixels) * 3, '\xFF');
}

// The coordinates are not checked, here or in SetPixel: the caller keeps them inside the picture.
TColor Bitmap::Pixel(int x, int y) const {
  TColor color = 0;
  for (int channel = 0; channel < 3; ++channel) {
    // Going through uint8_t keeps a signed char of 0x80 or more from filling the higher channels
    // with ones.
    color |= TColor{static_cast<std::uint8_t>(rgb_[Offset(x, y) + channel])} << 8 * channel;
  }
  return color;
}

void Bitmap::SetPixel(int x, int y, TColor color) {
  for (int channel = 0; channel < 3; ++channel) rgb_[Offset(x, y) + channel] = static_cast<char>(color >> 8 * channel);
}

Bitmap DecodeBmp(BytesView file) {
  const Header header = ReadHeader(file);
  const bool runs = IsOneOf(header.compression, kRunLength8, kRunLength4);
  Bitmap bitmap = runs ? ReadRuns(file, header) : ReadRows(file, header);
  bitmap.bits_per_pixel = header.bits;
  bitmap.palette = header.palette;
  return bitmap;
}

std::uint32_t BmpField(BytesView file, std::uint64_t offset, int size) {
  // `offset` has 64 bits, so it is compared whole before the cast below narrows it where size_t is
  // smaller.
  if (offset + size > file.size()) ThrowBadBmp();
  return FromLittleEndian(file.substr(static_cast<std::size_t>(offset), size));
}

void ThrowBadBmp() { throw EZeltImage("Imagem BMP inválida"); }

}  // namespace zelt
