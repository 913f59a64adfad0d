/*
 * Encodes small one-colour JPEGs in memory with libjpeg and feeds them to DecodeJpeg, or to
 * CarregarLogo both as bytes and through a temporary file. Decoded pictures are checked for size
 * and colour. Truncated, altered or foreign data must be refused or still give a whole picture,
 * and a failed load has to empty an ImageBox that held a picture before.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
// This needs <cstdio> first.
#include <jpeglib.h>

#include "printing/page/adjustments.h"
#include "printing/page/jpeg.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

using TDFeReportFortes::CarregarLogo;

// 16 rows of one colour.
Bytes Jpeg(int width, J_COLOR_SPACE space, std::string_view pixel, bool progressive = false) {
  jpeg_error_mgr errors;
  jpeg_compress_struct writer{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&writer);
  // The file is built inside these 65,536 bytes. If the output outgrew them, jpeg_mem_dest would
  // move it to a buffer of its own and the substr at the end would read the wrong memory, so the
  // pictures must stay small.
  Bytes file(1 << 16, '\0'), samples = Repeat(pixel, width);
  auto* out = reinterpret_cast<unsigned char*>(file.data());
  unsigned long size = file.size();
  jpeg_mem_dest(&writer, &out, &size);
  writer.image_width = width;
  writer.image_height = 16;
  writer.input_components = static_cast<int>(pixel.size());
  writer.in_color_space = space;
  jpeg_set_defaults(&writer);
  if (progressive) jpeg_simple_progression(&writer);
  jpeg_start_compress(&writer, TRUE);
  // The same row pointer is passed for each scanline, so one row of samples makes the whole
  // picture.
  auto* row = reinterpret_cast<JSAMPLE*>(samples.data());
  while (writer.next_scanline < writer.image_height) jpeg_write_scanlines(&writer, &row, 1);
  jpeg_finish_compress(&writer);
  jpeg_destroy_compress(&writer);
  return file.substr(0, size);
}

TEST(Logo, JpegOfEachColourSpace) {
  // The CMYK samples are inverted: each colour is multiplied by black, so 0x80 with K 0x80 gives
  // 128 * 128 / 255 = 64. The grey picture, 4000 wide, is expected back at a quarter of that
  // width.
  const struct {
    Bytes file;
    int width;
    Rgb color;
  } cases[] = {
      {Jpeg(30, JCS_RGB, "\xC8\x64\x14"), 30, {200, 100, 20}},
      {Jpeg(30, JCS_CMYK, "\xFF\x80\x02\x80"), 30, {128, 64, 1}},
      {Jpeg(4000, JCS_GRAYSCALE, "\x50"), 1000, {80, 80, 80}},
  };
  for (const auto& [file, width, color] : cases) {
    const Bitmap bitmap = DecodeJpeg(file);
    ASSERT_EQ(bitmap.Width(), width);
    const Rgb last = CorParaRGB(bitmap.Pixel(width - 1, bitmap.Height() - 1));
    // JPEG is lossy, so the three channel differences may add up to 6.
    EXPECT_LE(std::abs(last.r - color.r) + std::abs(last.g - color.g) + std::abs(last.b - color.b), 6);
  }
}

TEST(Logo, JpegWithEndlessScansIsRefused) {
  Bytes file = Jpeg(30, JCS_RGB, "\xC8\x64\x14", true);
  EXPECT_EQ(DecodeJpeg(file).Width(), 30);
  // The last two bytes are the end marker, so the copies go in just before it. Ten bytes are the
  // complete header of a scan with one component, which makes 1000 further scans for only 10,000
  // bytes.
  file.insert(file.size() - 2, Repeat(file.substr(file.rfind("\xFF\xDA"), 10), 1000));
  EXPECT_THROW(DecodeJpeg(file), EZeltImage);
}

TEST(Logo, ComesFromAFileOrFromItsBytesAndIsDroppedWhenDamaged) {
  const TempFolder folder;
  const Bytes jpeg = Jpeg(30, JCS_RGB, "\xC8\x64\x14");
  ImageBox logo;
  for (const Bytes& bad : {Bytes(" "), folder / "não há.jpg", folder.Write("texto.jpg", "não é"), Bytes("BM"),
                           jpeg.substr(0, 100), jpeg.substr(0, jpeg.size() - 6)}) {
    // Both good loads come first in each round, so the null check below proves that the bad input
    // cleared a picture that was there.
    EXPECT_TRUE(CarregarLogo(logo, jpeg) && CarregarLogo(logo, folder.Write("pão.jpg", jpeg)));
    EXPECT_FALSE(CarregarLogo(logo, bad));
    EXPECT_EQ(logo.picture.rgb, nullptr);
  }

  // Whatever byte is wrong, the process lives and the picture, if any, is whole.
  for (std::size_t i = 0; i < jpeg.size(); ++i) {
    Bytes damaged = jpeg;
    damaged[i] = static_cast<char>(~damaged[i]);
    if (!CarregarLogo(logo, damaged)) continue;
    EXPECT_EQ(std::ssize(*logo.picture.rgb), 3 * logo.picture.width * logo.picture.height);
  }
}

}  // namespace
}  // namespace zelt::test
