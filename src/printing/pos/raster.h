// Pictures as printers take them: rows of dots, or bands of columns. Failures throw EZeltImage.
#pragma once

#include "common/strings.h"
#include "printing/pos/bitmap.h"

namespace zelt {

// Rows of whole bytes, top row first; the leftmost dot is the highest bit, and a set bit prints.
struct Raster {
  Bytes data;
  int width = 0;
  int height = 0;

  friend bool operator==(const Raster&, const Raster&) = default;
};

bool EhBMPMonocromatico(BytesView file, bool checar_monocromatico = true);
// The width is raised to a multiple of 8. The palette is not read: with the usual one, inverting makes black print.
Raster BMPMonoParaRaster(BytesView file, bool inverter = true);
// A dot is set when its pixel is brighter than the threshold, or the opposite when inverting.
Raster BitmapParaRaster(const Bitmap& bitmap, bool inverter = true, std::uint8_t limiar_de_cor = 127);

// ASCII art is one line of "0" and "1" for each row.
Strings RasterStrToAscII(BytesView raster, int width, bool inverter = false);
Raster AscIIParaRaster(const Strings& lines);

// Each band holds, column by column, that many bytes of dots from the top down. With 0 the picture is one band.
std::vector<Bytes> AscIIParaColunas(const Strings& lines, int bytes_por_coluna);
std::vector<Bytes> RasterParaColunas(BytesView raster, int width, int bytes_por_coluna);

}  // namespace zelt
