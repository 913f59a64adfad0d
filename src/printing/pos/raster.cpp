/*
 * Converts pictures between three forms: packed raster rows, text lines of '0' and '1', and the
 * vertical bands that column commands take. A raster holds its rows from top to bottom, eight dots
 * a byte with the leftmost in the highest bit, and each row starts on a new byte. Monochrome BMP
 * files are copied row by row, while bitmaps and text lines are packed dot by dot. Whatever
 * becomes a raster passes a size check before its data is built. Raster rows reach the band form
 * by way of the text lines.
 */
#include "printing/pos/raster.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/bits.h"

namespace zelt {
namespace {

// Rounds up: 8 dots take 1 byte, 9 take 2. Adding the remainder's test instead of 7 beforehand
// cannot overflow.
template <class Integer>
constexpr Integer BytesFor(Integer dots) {
  return dots / 8 + (dots % 8 != 0);
}

// Over a metre of the widest paper. A few bytes of runs, or ASCII art with one long line, can claim any size, and
// on its way to the printer each dot takes a byte.
void RequirePrintable(const Raster& raster) {
  constexpr int kMaxSide = 0xFFFF;  // what the commands can say
  constexpr std::int64_t kMaxDots = 8'000'000;
  // One factor is widened first, since two sides of 65535 would overflow a 32-bit product.
  if (std::max(raster.width, raster.height) > kMaxSide || std::int64_t{raster.width} * raster.height > kMaxDots) {
    throw EZeltImage("Imagem muito grande");
  }
}

// Appends `dots` dots, filling up the last byte with empty ones.
template <class IsSet>
void PackDots(Bytes& out, int dots, IsSet is_set) {
  // The first dot goes to the highest bit, so dots 1, 0, 1 give 0xA0. Each call begins a new byte,
  // which keeps rows and columns aligned.
  for (int dot = 0; dot < dots; ++dot) {
    if (dot % 8 == 0) out += '\0';
    if (is_set(dot)) out.back() = static_cast<char>(out.back() | 0x80 >> dot % 8);
  }
}

// A position outside the lines is an empty dot, which lets short lines and the last band be padded
// without special cases.
bool DotAt(const Strings& lines, std::size_t row, std::size_t column) {
  return row < lines.size() && column < lines[row].size() && lines[row][column] == '1';
}

// The weights add up to 100, so the result stays within 0 to 255; pure red gives 76.
int Brightness(TColor color) {
  const Rgb rgb = CorParaRGB(color);
  return (rgb.r * 30 + rgb.g * 59 + rgb.b * 11) / 100;
}

}  // namespace

// The explicit length is needed because the signature contains zero bytes, at which a plain
// literal would end.
bool EhBMPMonocromatico(BytesView file, bool checar_monocromatico) {
  // One colour plane, one bit a pixel.
  return file.starts_with("BM") && (!checar_monocromatico || Slice(file, 26, 4) == BytesView("\1\0\1\0", 4));
}

Raster BMPMonoParaRaster(BytesView file, bool inverter) {
  if (!EhBMPMonocromatico(file)) throw EZeltImage("Imagem não é BMP Monocromática");
  const std::int64_t offset = BmpField(file, 10, 4);
  const std::int64_t width = static_cast<std::int32_t>(BmpField(file, 18, 4));
  const int height = static_cast<std::int32_t>(BmpField(file, 22, 4));
  // Also keeps the height from being zero in the division below. Bitmaps stored top-down have a
  // negative height and are refused.
  if (height < 1) throw EZeltImage(fmt::format("Altura do Bitmap [{}] inválida", height));

  const std::int64_t available = static_cast<std::int64_t>(file.size()) - offset;
  std::int64_t size = BmpField(file, 34, 4);
  if (size == 0) size = available;
  // Some programs count a few trailing bytes in the size.
  const std::int64_t stride = size % height == 0 ? size / height : (width + 31) / 32 * 4;
  const std::int64_t row_size = BytesFor(width);
  constexpr int kHeadersSize = 54;
  constexpr int kMaxWidth = 1 << 24;
  // These limits must hold before any row is cut out: the rows lie within the file, and the width
  // rounded up to whole bytes fits an int.
  if (width < 1 || width > kMaxWidth || offset < kHeadersSize || stride < row_size || stride * height > available) {
    ThrowBadBmp();
  }

  Raster raster{.width = static_cast<int>(row_size * 8), .height = height};
  RequirePrintable(raster);
  // A mask for the dots that pad the last byte: width 100 becomes 104, leaving 4 spare dots and
  // 0x0F. They are set before the inversion, so an inverted picture has them empty.
  const int past_width = (1 << (raster.width - width)) - 1;
  // BMP files store the bottom row first, so reading backwards gives a raster from top to bottom.
  for (int row = height - 1; row >= 0; --row) {
    raster.data += file.substr(static_cast<std::size_t>(offset + row * stride), static_cast<std::size_t>(row_size));
    raster.data.back() = static_cast<char>(raster.data.back() | past_width);
  }
  if (inverter) {
    for (char& byte : raster.data) byte = static_cast<char>(~byte);
  }
  return raster;
}

Raster BitmapParaRaster(const Bitmap& bitmap, bool inverter, std::uint8_t limiar_de_cor) {
  // A monochrome picture gives what its file gives: the first colour prints.
  const bool monochrome = bitmap.bits_per_pixel == 1 && !bitmap.palette.empty();
  Raster raster{.width = monochrome ? BytesFor(bitmap.Width()) * 8 : bitmap.Width(), .height = bitmap.Height()};
  RequirePrintable(raster);
  for (int y = 0; y < bitmap.Height(); ++y) {
    PackDots(raster.data, bitmap.Width(), [&](int x) {
      const TColor color = bitmap.Pixel(x, y);
      // `limiar_de_cor` and `inverter` act only on pictures that are not monochrome. With a limit
      // of 127, a grey of 128 sets the dot, unless inverted.
      return monochrome ? color == bitmap.palette[0] : (Brightness(color) > limiar_de_cor) != inverter;
    });
  }
  return raster;
}

// Each line is as long as the row's whole bytes, so a width of 10 gives 16 characters. An
// incomplete row at the end is left out.
Strings RasterStrToAscII(BytesView raster, int width, bool inverter) {
  // A width of 0 would make rows of no bytes, and the loop would never end.
  if (width < 1) throw EZeltImage("RasterStrToAscII: AWidth é obrigatório");
  const auto row_size = static_cast<std::size_t>(BytesFor(width));
  Strings lines;
  for (; raster.size() >= row_size; raster.remove_prefix(row_size)) {
    std::string& line = lines.emplace_back();
    for (const char byte : raster.substr(0, row_size)) {
      line += InteiroParaBinario(static_cast<std::uint8_t>(inverter ? ~byte : byte), 8);
    }
  }
  return lines;
}

// The first line sets the width: longer lines are cut to its whole bytes, shorter ones filled with
// empty dots.
Raster AscIIParaRaster(const Strings& lines) {
  if (lines.empty()) return {};
  Raster raster{.width = static_cast<int>(lines[0].size()), .height = static_cast<int>(lines.size())};
  RequirePrintable(raster);
  for (std::size_t row = 0; row < lines.size(); ++row) {
    PackDots(raster.data, BytesFor(raster.width) * 8, [&](int column) { return DotAt(lines, row, column); });
  }
  return raster;
}

// Cuts the picture into horizontal bands, each written column by column with the top dot in the
// highest bit. With 3 bytes a column, 50 lines give bands starting at 0, 24 and 48, the last
// filled up with empty dots. With 0, one band holds everything, here 7 bytes a column.
std::vector<Bytes> AscIIParaColunas(const Strings& lines, int bytes_por_coluna) {
  std::vector<Bytes> bands;
  if (lines.empty()) return bands;
  const std::size_t columns = BytesFor(lines[0].size()) * 8;
  const int band_height = 8 * (bytes_por_coluna > 0 ? bytes_por_coluna : BytesFor(static_cast<int>(lines.size())));
  for (std::size_t top = 0; top < lines.size(); top += band_height) {
    Bytes& band = bands.emplace_back();
    for (std::size_t column = 0; column < columns; ++column) {
      PackDots(band, band_height, [&](int row) { return DotAt(lines, top + row, column); });
    }
  }
  return bands;
}

std::vector<Bytes> RasterParaColunas(BytesView raster, int width, int bytes_por_coluna) {
  return AscIIParaColunas(RasterStrToAscII(raster, width), bytes_por_coluna);
}

}  // namespace zelt
