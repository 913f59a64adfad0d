// How a page takes over a report component's settings, and how texts and logos are fitted into it.
#pragma once

#include "nfe/report/report.h"
#include "printing/page/page_report.h"

namespace zelt::TDFeReportFortes {

void AjustarReport(platform::PageJob& job, const TZeltDFeReport& AConfig);
void AjustarMargem(PageSetup& setup, const TZeltDFeReport& AConfig);
// The full name of a PDF file, whose folder then exists. Throws std::runtime_error.
std::string AjustarFiltroPDF(std::string_view AFile);

// From a BMP or JPEG file, or from such a file's bytes. Anything else gives false and no picture.
bool CarregarLogo(ImageBox& ALogoImage, const std::string& ALogo);
void AjustarLogo(ImageBox& ALogoImage, const TExpandeLogoMarcaConfig& APropExpandeLogoMarca);

// The font, smaller by whole points until the text fits on one line or the minimum, in points, is reached.
Font DiminuirFonteSeNecessario(std::string_view text, Font font, double width, int TamanhoMinimo);
// Widens each "|" with blanks for as long as the text stays below the width.
std::string EspacejarTextoGrafico(std::string_view AText, double AWidth, const Font& AFonte);

}  // namespace zelt::TDFeReportFortes
