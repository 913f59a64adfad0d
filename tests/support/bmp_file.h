// BMP files made at test time.
#pragma once

#include "common/bits.h"

namespace zelt::test {

inline constexpr BytesView kBlackAndWhite("\0\0\0\0\xFF\xFF\xFF\0", 8);

// A BMP file around pixel data that is already in its stored form. `colors` is the palette or the bit fields.
inline Bytes BmpFile(int width, int height, int bits, BytesView pixels, BytesView colors = {}, int compression = 0) {
  const auto field = [](auto value, int size = 4) {
    return InteiroParaBytesLE(static_cast<std::uint32_t>(value), size);
  };
  const std::size_t offset = 54 + colors.size();
  return "BM" + field(offset + pixels.size()) + field(0) + field(offset) + field(40) + field(width) + field(height) +
         field(1, 2) + field(bits, 2) + field(compression) + field(pixels.size()) + Bytes(16, '\0') + Bytes(colors) +
         Bytes(pixels);
}

// 10 by 2 dots: a black row above one with only its ends black.
inline Bytes SmallLogo() { return BmpFile(10, 2, 1, BytesView("\x7F\x80\0\0\0\0\0\0", 8), kBlackAndWhite); }

}  // namespace zelt::test
