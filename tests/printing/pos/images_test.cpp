/*
 * Follows pictures from their file bytes to the bit patterns a receipt printer takes. DecodeBmp
 * turns BMP variants into a Bitmap and BitmapParaRaster reduces that to one bit per dot, while
 * BMPMonoParaRaster goes straight from a monochrome file to the raster. Other tests turn text made
 * of ones and zeros into rasters and into column bands. Broken headers and oversized pictures must
 * throw EZeltImage, and a generated QR code is read back by an external tool.
 */
#include <fmt/core.h>

#include "printing/pos/qr_bitmap.h"
#include "printing/pos/raster.h"
#include "support/bmp_file.h"
#include "support/errors.h"
#include "support/scripted_printer.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

// Overwrites four bytes with a little-endian number. The file is taken by value, so the caller's
// copy stays as it was.
Bytes Patched(Bytes file, std::size_t offset, std::uint32_t value) {
  return file.replace(offset, 4, InteiroParaBytesLE(value, 4));
}

TEST(Bmp, EveryFormOfTheSamePicture) {
  // Red, blue, blue above blue, blue, red.
  const Bytes expected = Raw("FF0000 0000FF 0000FF  0000FF 0000FF FF0000");
  // Entries are blue, green, red and a spare byte, so index 0 is red and index 1 is blue.
  const Bytes palette = Raw("0000FF00 FF000000");
  // Rows run bottom first unless the height is negative. In the first form C0 is 110, blue blue
  // red, and 60 is 011, red blue blue. In the run-length form 0201 is two pixels of index 1, 0000
  // ends the row, 0003 announces three literal indices and 0001 ends the picture.
  const Bytes files[] = {
      BmpFile(3, 2, 1, Raw("C0000000 60000000"), palette),
      BmpFile(3, 2, 4, Raw("11000000 01100000"), palette),
      BmpFile(3, 2, 8, Raw("01010000 00010100"), palette),
      BmpFile(3, -2, 8, Raw("00010100 01010000"), palette),
      BmpFile(3, 2, 8, Raw("0201 0100 0000  0003 00010100 0001"), palette, 1),
      BmpFile(3, 2, 4, Raw("0003 1100 0000  0201 0110 0001"), palette, 2),
      BmpFile(3, 2, 16, Raw("1F00 1F00 007C 0000  007C 1F00 1F00 0000")),
      BmpFile(3, 2, 16, Raw("1F00 1F00 00F8 0000  00F8 1F00 1F00 0000"), Raw("00F80000 E0070000 1F000000"), 3),
      BmpFile(3, 2, 24, Raw("FF0000 FF0000 0000FF 000000  0000FF FF0000 FF0000 000000")),
      BmpFile(3, 2, 32, Raw("FF000000 FF000000 0000FF00  0000FF00 FF000000 FF000000")),
  };
  for (const Bytes& file : files) {
    SCOPED_TRACE(BytesParaHex(file));
    const Bitmap bitmap = DecodeBmp(file);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.RgbBytes(), expected);
    // Every shorter prefix must throw, which covers a cut in the header, the palette and the
    // pixels.
    for (std::size_t size = 0; size < file.size(); ++size) EXPECT_THROW(DecodeBmp(file.substr(0, size)), EZeltImage);
  }
}

TEST(Bmp, AHeaderThatDoesNotFitItsDataIsRefused) {
  // Offset 10 holds where the pixels start, 18 the width and 22 the height. A width of 33 needs
  // eight bytes a row where 16 needs four, so the data runs out; 0x80000000 is a height whose
  // negation does not fit in 32 bits.
  const std::pair<int, std::uint32_t> patches[] = {{10, 0xFFFFFFF0}, {10, 2},  {10, 66},         {18, 0},
                                                   {18, 0x7FFFFFFF}, {18, 33}, {18, 0xFFFFFFFF}, {22, 0x7FFFFFFF},
                                                   {22, 0x80000000}, {22, 3},  {22, 0}};
  for (const auto& [offset, value] : patches) {
    const Bytes file = Patched(SmallLogo(), offset, value);
    EXPECT_THROW(BMPMonoParaRaster(file), EZeltImage) << offset << ": " << value;
    EXPECT_THROW(DecodeBmp(file), EZeltImage) << offset << ": " << value;
  }
  EXPECT_THROW(BMPMonoParaRaster(Patched(SmallLogo(), 34, 0xFFFFFFF0)), EZeltImage);
  // Two bytes of run-length data announce 3.6 billion pixels, or 10.8 GB as RGB, so the size has
  // to be refused before memory is taken for it.
  EXPECT_THROW(DecodeBmp(BmpFile(60'000, 60'000, 8, Raw("0001"), kBlackAndWhite, 1)), EZeltImage);
  // The monochrome path takes no top-down picture, although DecodeBmp accepts a negative height.
  EXPECT_EQ(ErrorOf([] { BMPMonoParaRaster(Patched(SmallLogo(), 22, -2)); }), "Altura do Bitmap [-2] inválida");
  EXPECT_EQ(ErrorOf([] { BMPMonoParaRaster(BmpFile(1, 1, 24, "rgb.")); }), "Imagem não é BMP Monocromática");
}

TEST(Raster, FromPictures) {
  const Raster logo{Raw("FFC0 8040"), 16, 2};
  EXPECT_EQ(BMPMonoParaRaster(SmallLogo()), logo);
  // A zero image size is accepted, and the result is the same as with the size filled in.
  EXPECT_EQ(BMPMonoParaRaster(Patched(SmallLogo(), 34, 0)), logo);
  EXPECT_EQ(BitmapParaRaster(DecodeBmp(SmallLogo())), logo);
  // Light grey, dark grey, red, and the two greys around the threshold.
  const Bitmap colors = DecodeBmp(BmpFile(5, 1, 24, Raw("C8C8C8 323232 0000FF 7F7F7F 808080 00")));
  // A set bit is a black dot, first pixel in the highest bit. The five pixels give 0 1 1 1 0,
  // which is 0x70: 0x7F still prints and 0x80 does not.
  EXPECT_EQ(BitmapParaRaster(colors), (Raster{Raw("70"), 5, 1}));
}

TEST(Raster, AsciiArtAndColumns) {
  EXPECT_EQ(AscIIParaRaster({"101", "1"}), (Raster{Raw("A0 80"), 3, 2}));
  // Nine dots take two bytes a row, so FF00 is one row, shown with all its 16 bits, and the lone
  // AA is dropped as an incomplete row.
  EXPECT_EQ(RasterStrToAscII(Raw("FF00 AA"), 9), Strings{"1111111100000000"});
  EXPECT_THROW(RasterStrToAscII("", 0), EZeltImage);
  // Three bytes hold 24 dots of a column. The 25th row starts a second band, in which each of the
  // 8 columns is 80 padded with two zero bytes.
  EXPECT_EQ(AscIIParaColunas(Strings(25, "11111111"), 3), (Strings{Bytes(24, '\xFF'), Repeat(Raw("800000"), 8)}));
  // With zero the column takes as many bytes as the picture needs: ten rows fit in two, FF C0.
  EXPECT_EQ(AscIIParaColunas(Strings(10, "11111111"), 0), Strings{Repeat(Raw("FFC0"), 8)});
  // However low the picture is, a column has the bytes that the command announces.
  EXPECT_EQ(RasterParaColunas(Raw("FF"), 8, 3), Strings{Repeat(Raw("800000"), 8)});
}

TEST(Raster, RefusesWhatNoPrinterTakes) {
  // One long row widens all the others: 3000 rows of 375 bytes are over a million bytes from a few
  // thousand characters.
  Strings ragged(3000, "1");
  ragged[0] = std::string(3000, '1');
  EXPECT_THROW(AscIIParaRaster(ragged), EZeltImage);
  EXPECT_THROW(BitmapParaRaster(Bitmap(1, 70'000)), EZeltImage);
  EXPECT_THROW(BMPMonoParaRaster(BmpFile(70'016, 1, 1, Bytes(8752, '\0'), kBlackAndWhite)), EZeltImage);
}

TEST(QrBitmap, IsReadBack) {
  const std::string text = "https://exemplo.test/qr?p=" + Repeat("3526031234", 20) + "|2|ação";
  const Bitmap code = QRCodeParaBitmap(text, QrEncoding::kUtf8, 4);
  // Each module is drawn as 4 by 4 pixels, so that the reader can make it out.
  constexpr int kScale = 4;
  Bytes picture = fmt::format("P5 {0} {0} 255\n", code.Width() * kScale);
  for (int y = 0; y < code.Height() * kScale; ++y) {
    for (int x = 0; x < code.Width() * kScale; ++x) picture += static_cast<char>(code.Pixel(x / kScale, y / kScale));
  }
  const TempFolder folder;
  EXPECT_EQ(ToolOutput({"zbarimg", "-q", "--raw", "--oneshot", "-Sbinary", folder.Write("qr.pgm", picture)}), text);

  // Seventeen bytes fit the smallest symbol only at level L.
  EXPECT_EQ(QRCodeParaBitmap(std::string(17, 'a')).Width(), 21 + 2);
  EXPECT_THROW(QRCodeParaBitmap(""), EZeltImage);
  EXPECT_THROW(QRCodeParaBitmap(std::string(4000, 'a')), EZeltImage);
}

}  // namespace
}  // namespace zelt::test
