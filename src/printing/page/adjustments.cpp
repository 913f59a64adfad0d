/*
 * Carries a report's settings over to the print job and the page, settles where a PDF goes, and
 * fits logos and texts into their space. The functions keep no state between calls; they write to
 * the objects passed in or return a result, and the PDF one may also create a folder. A logo takes
 * two of them, CarregarLogo for the picture and AjustarLogo for its frame, in either order because
 * they set different fields.
 */
#include "printing/page/adjustments.h"

#include <cmath>

#include "common/exceptions.h"
#include "common/files.h"
#include "common/text.h"
#include "printing/page/jpeg.h"
#include "printing/page/pdf.h"

namespace zelt::TDFeReportFortes {

void AjustarReport(platform::PageJob& job, const TZeltDFeReport& AConfig) {
  job.preview = AConfig.MostraPreview;
  // The preview wins: when both are asked for, the printer dialog is left out.
  job.printer_dialog = AConfig.MostraSetup && !AConfig.MostraPreview;
  // Without a positive number of copies the job keeps its own printer as well as its own count.
  if (AConfig.NumCopias() <= 0) return;
  if (!AConfig.Impressora.empty()) job.printer = AConfig.Impressora;
  job.copies = AConfig.NumCopias();
}

void AjustarMargem(PageSetup& setup, const TZeltDFeReport& AConfig) {
  // A negative margin counts as 0. At 96 pixels an inch, 10 mm become about 37.8 pixels.
  const auto pixels = [](double millimetres) { return std::max(0.0, millimetres) * platform::kPixelsPerMillimetre; };
  setup.top_margin = pixels(AConfig.MargemSuperior);
  setup.bottom_margin = pixels(AConfig.MargemInferior);
  setup.left_margin = pixels(AConfig.MargemEsquerda);
  setup.right_margin = pixels(AConfig.MargemDireita);
}

std::string AjustarFiltroPDF(std::string_view AFile) {
  const std::string file = Trim(AFile), folder = ExtractFilePath(file);
  if (file.empty()) throw std::runtime_error("Erro ao gerar PDF. Arquivo não informado");
  // A bare name goes into the program's own folder, which is not created here.
  if (folder.empty()) return CaminhoAplicacao() + file;
  try {
    ForceDirectories(folder);
  } catch (const EFileError&) {
    throw std::runtime_error("Erro ao gerar PDF. Diretório: " + folder + " não pode ser criado");
  }
  return file;
}

bool CarregarLogo(ImageBox& ALogoImage, const std::string& ALogo) {
  // Cleared first, so that no return of false leaves an earlier picture behind.
  ALogoImage.picture = {};
  if (IsBlank(ALogo)) return false;
  try {
    // A path cannot contain a NUL, so text with one is taken as image data without asking the
    // disk. Text that names no file is also tried as data, and the decoder then rejects it.
    const Bytes file = ALogo.find('\0') == ALogo.npos && FileExists(ALogo) ? ReadFileBytes(ALogo) : ALogo;
    const Bitmap bitmap = file.starts_with("BM") ? DecodeBmp(file) : DecodeJpeg(file);
    ALogoImage.picture = {bitmap.Width(), bitmap.Height(), std::make_shared<Bytes>(bitmap.RgbBytes())};
    return true;
  } catch (const std::exception&) {
    return false;  // the sale matters more than its logo
  }
}

void AjustarLogo(ImageBox& ALogoImage, const TExpandeLogoMarcaConfig& APropExpandeLogoMarca) {
  // These names bind by position. Reordering the fields of the struct would still compile and
  // would swap the values.
  const auto& [height, left, top, width, scaled, stretch] = APropExpandeLogoMarca;
  ALogoImage.scaled = scaled;
  ALogoImage.stretch = stretch;
  // One positive number replaces the whole box; with none, the box the caller prepared is kept. A
  // width of 100 alone gives a height of 0, which Band::Image does not draw.
  if (std::max({height, left, top, width}) > 0) ALogoImage.box = {1.0 * left, 1.0 * top, 1.0 * width, 1.0 * height};
}

Font DiminuirFonteSeNecessario(std::string_view text, Font font, double width, int TamanhoMinimo) {
  // Font sizes are in pixels, so the steps are counted in points. From 12 with a minimum of 8 it
  // tries 12, 11, 10 and 9 and settles for 8 unmeasured; a font that fits at once keeps its exact
  // size.
  auto points = std::lround(font.size / platform::kPixelsPerPoint);
  while (points > std::max(TamanhoMinimo, 1) && TextWidth(text, font) > width)
    font.size = static_cast<double>(--points) * platform::kPixelsPerPoint;
  return font;
}

std::string EspacejarTextoGrafico(std::string_view AText, double AWidth, const Font& AFonte) {
  // The loop measures one character more than it has accepted, so the result is the last length
  // that stayed below the width.
  int length = TamanhoTexto(AText);
  while (TextWidth(JustificarTexto(AText, length + 1, "|"), AFonte) < AWidth) ++length;
  return JustificarTexto(AText, length, "|");
}

}  // namespace zelt::TDFeReportFortes
