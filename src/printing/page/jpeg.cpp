#include "printing/page/jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
// These need <cstdio> first, and come in this order.
#include <jpeglib.h>
//
#include <jerror.h>

#include "platform/handle.h"

namespace zelt {
namespace {

constexpr unsigned kAmpleSide = 1600;
constexpr int kMaxScans = 100;  // encoders write about ten; each takes a few bytes and walks the whole picture

// Left to itself, libjpeg writes its warnings to standard error and ends the process on an error.
struct Errors : jpeg_error_mgr {
  Errors() {
    jpeg_std_error(this);
    error_exit = [](j_common_ptr reader) { std::longjmp(static_cast<Errors*>(reader->err)->way_out, 1); };
    emit_message = [](j_common_ptr reader, int) {
      if (reader->err->msg_code == JWRN_JPEG_EOF) reader->err->error_exit(reader);
    };
  }

  // The jump skips destructors, so a step must need none.
  template <class Step>
  void Guard(const Step& step) {
    if (setjmp(way_out) != 0) throw EZeltImage("Imagem JPEG inválida");
    step();
  }

  std::jmp_buf way_out;
};

void LimitScans(j_common_ptr reader) {
  if (reinterpret_cast<j_decompress_ptr>(reader)->input_scan_number > kMaxScans) reader->err->error_exit(reader);
}

// The inks of a CMYK file are stored inverted.
TColor ColorOf(const JSAMPLE* pixel, bool cmyk) {
  const auto channel = [&](int i) -> TColor { return cmyk ? pixel[i] * pixel[3] / 255 : pixel[i]; };
  return channel(0) | channel(1) << 8 | channel(2) << 16;
}

}  // namespace

Bitmap DecodeJpeg(BytesView file) {
  Errors errors;
  jpeg_decompress_struct reader{.err = &errors};
  const ScopeExit destroy([&] { jpeg_destroy_decompress(&reader); });
  errors.Guard([&] {
    jpeg_create_decompress(&reader);
    jpeg_mem_src(&reader, In(file), file.size());
    jpeg_read_header(&reader, TRUE);
  });
  // A progressive file is held whole, however much it is reduced.
  if (std::int64_t{reader.image_width} * reader.image_height > kMaxPixels) throw EZeltImage("Imagem muito grande");

  const bool cmyk = reader.num_components == 4;
  reader.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  const unsigned side = std::max(reader.image_width, reader.image_height);
  while (reader.scale_denom < 8 && side / reader.scale_denom > kAmpleSide) reader.scale_denom *= 2;
  jpeg_progress_mgr progress{.progress_monitor = LimitScans};
  reader.progress = &progress;
  errors.Guard([&] { jpeg_start_decompress(&reader); });

  Bitmap bitmap(static_cast<int>(reader.output_width), static_cast<int>(reader.output_height));
  std::vector<JSAMPLE> samples(std::size_t{reader.output_width} * reader.output_components);
  JSAMPROW row = samples.data();
  for (int y = 0; y < bitmap.Height(); ++y) {
    errors.Guard([&] { jpeg_read_scanlines(&reader, &row, 1); });
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.SetPixel(x, y, ColorOf(row + x * reader.output_components, cmyk));
  }
  return bitmap;
}

}  // namespace zelt
