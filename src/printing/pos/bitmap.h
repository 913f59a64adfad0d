// A picture in memory, and the reader of Windows BMP files.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/bytes.h"

namespace zelt {

struct EZeltImage : std::runtime_error {
  using runtime_error::runtime_error;
};

using TColor = std::uint32_t;  // red in the lowest byte, then green and blue

inline constexpr TColor kBlack = 0x000000;
inline constexpr std::int64_t kMaxPixels = 32'000'000;  // a larger picture is refused

struct Rgb {
  std::uint8_t r, g, b;
};

constexpr Rgb CorParaRGB(TColor cor) {
  return {static_cast<std::uint8_t>(cor), static_cast<std::uint8_t>(cor >> 8), static_cast<std::uint8_t>(cor >> 16)};
}

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height);  // white; throws EZeltImage for a size that no receipt could need

  int Width() const { return width_; }
  int Height() const { return height_; }
  const Bytes& RgbBytes() const { return rgb_; }  // top row first, three bytes a pixel, rows not padded

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  // Of the file that the picture came from.
  int bits_per_pixel = 24;
  std::vector<TColor> palette;

 private:
  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 3; }

  int width_ = 0;
  int height_ = 0;
  Bytes rgb_;
};

// Any colour depth, bottom-up or top-down, plain, run-length encoded or with bit fields. Throws EZeltImage for anything
// else, and for a header that does not fit its data.
Bitmap DecodeBmp(BytesView file);

// For other readers of the format: a little-endian field, and the error when a file does not hold what it says.
std::uint32_t BmpField(BytesView file, std::uint64_t offset, int size);
[[noreturn]] void ThrowBadBmp();

}  // namespace zelt
