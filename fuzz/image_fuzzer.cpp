// A logo: a BMP or JPEG file. Its length chooses the dialect that prints and stores it.
#include "harness.h"
#include "printer.h"
#include "printing/page/jpeg.h"

void zelt::fuzz::Fuzz(BytesView input) {
  // The decoders take far larger pictures, but turning those into dots would use up the run.
  constexpr std::size_t kMaxPrintedBytes = 300'000;
  TZeltPosPrinter printer;
  Connect(printer, static_cast<unsigned>(input.size()));
  const auto decode = [&] {
    const Bitmap bitmap = input.starts_with("BM") ? DecodeBmp(input) : DecodeJpeg(input);
    if (bitmap.RgbBytes().size() <= kMaxPrintedBytes) printer.ImprimirImagemRasterStr(BitmapParaRaster(bitmap));
  };
  Attempt(
      decode, [&] { printer.ImprimirImagemStream(input); }, [&] { printer.GravarLogoStream(input); });
}
