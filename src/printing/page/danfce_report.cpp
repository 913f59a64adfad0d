/*
 * Turns each print or PDF request into a report and sends it to the printer, a byte buffer or a
 * file. The public methods differ in the receipt they ask for and in where it goes; GerarRelatorio
 * does the common work of page setup, job data and content. SavePdf also records the name of the
 * file it wrote.
 */
#include "printing/page/danfce_report.h"

#include <cmath>

#include "common/files.h"
#include "common/text.h"
#include "nfe/nfe_component.h"
#include "platform/handle.h"
#include "printing/page/adjustments.h"
#include "printing/page/danfce_form.h"

namespace zelt {
namespace {

using platform::kPixelsPerMillimetre;

// Applies to cut pages; a continuous roll is laid out on the longest side allowed and then
// trimmed.
constexpr double kPageHeight = 400 * kPixelsPerMillimetre;

PageSetup SetupOf(const TZeltNFeDANFCeFortes& settings) {
  // The roll width is rounded to whole millimetres: at 96 pixels an inch, 302 pixels are 79.9 mm
  // and become 80 mm, or 302.4 pixels.
  PageSetup setup{.width = std::round(settings.LarguraBobina / kPixelsPerMillimetre) * kPixelsPerMillimetre,
                  .height = kPageHeight,
                  .continuous = settings.FormularioContinuo};
  TDFeReportFortes::AjustarMargem(setup, settings);
  // A NovaEscala equal to kPixelsPerInch gives a scale of 1. Zero or less makes the PageReport
  // constructor throw.
  if (settings.AlterarEscalaPadrao) setup.scale = settings.NovaEscala / platform::kPixelsPerInch;
  return setup;
}

}  // namespace

void TZeltNFeDANFCeFortes::ImprimirDANFE(const TNFe* ANFe) { GerarRelatorio(DefinirNFe(ANFe), Receipt::kSale).Print(); }

void TZeltNFeDANFCeFortes::ImprimirDANFEResumido(const TNFe* ANFe) {
  GerarRelatorio(DefinirNFe(ANFe), Receipt::kSummary).Print();
}

void TZeltNFeDANFCeFortes::ImprimirDANFECancelado(const TNFe* ANFe) {
  GerarRelatorio(DefinirNFe(ANFe), Receipt::kCancellation).Print();
}

void TZeltNFeDANFCeFortes::ImprimirEVENTO(const TNFe* ANFe) { ImprimirDANFECancelado(ANFe); }

void TZeltNFeDANFCeFortes::ImprimirDANFEPDF(const TNFe* ANFe) {
  // Cleared first, so that a failure does not leave the name of an earlier file.
  SetArquivoPDF({});
  if (ANFe) return SavePdf(*ANFe, Receipt::kSale);

  const TNotasFiscais& documents = Component().NotasFiscais;
  // The index goes back to zero even when a document in the middle throws.
  const ScopeExit reset([&] { IndexImpressaoIndividual = 0; });
  int index = 0;
  do {  // an empty collection is an error, not a success without a file
    IndexImpressaoIndividual = index;
    // Each save replaces the recorded name, so after the loop it is that of the last file.
    SavePdf(documents[index].NFe, Receipt::kSale);
  } while (++index < documents.Count());
}

void TZeltNFeDANFCeFortes::ImprimirDANFEPDF(Bytes& AStream, const TNFe* ANFe) {
  AStream = GerarRelatorio(DefinirNFe(ANFe), Receipt::kSale).Pdf();
}

void TZeltNFeDANFCeFortes::ImprimirDANFEResumidoPDF(const TNFe* ANFe) { SavePdf(DefinirNFe(ANFe), Receipt::kSummary); }

void TZeltNFeDANFCeFortes::ImprimirDANFEResumidoPDF(Bytes& AStream, const TNFe* ANFe) {
  AStream = GerarRelatorio(DefinirNFe(ANFe), Receipt::kSummary).Pdf();
}

void TZeltNFeDANFCeFortes::ImprimirEVENTOPDF(const TNFe* ANFe) { SavePdf(DefinirNFe(ANFe), Receipt::kCancellation); }

void TZeltNFeDANFCeFortes::ImprimirEVENTOPDF(Bytes& AStream, const TNFe* ANFe) {
  AStream = GerarRelatorio(DefinirNFe(ANFe), Receipt::kCancellation).Pdf();
}

PageReport TZeltNFeDANFCeFortes::GerarRelatorio(const TNFe& nfe, Receipt receipt) const {
  const bool cancellation = receipt == Receipt::kCancellation;
  PageReport report(SetupOf(*this));
  TDFeReportFortes::AjustarReport(report.job, *this);
  report.job.title =
      TextoOuPadrao(NomeDocumento(), FiltrarDigitos(nfe.infNFe.ID) + (cancellation ? "-cancelado" : "") + "-nfe.xml");

  const TZeltNFeDANFCeFortesFr form(*this, nfe, report);
  if (cancellation) {
    form.Cancellation();
  } else {
    // The summary never lists items, and a full sale does so only if the settings allow it.
    form.Sale(receipt == Receipt::kSale && ImprimeItens);
  }
  return report;
}

void TZeltNFeDANFCeFortes::SavePdf(const TNFe& nfe, Receipt receipt) {
  // The PDF is complete before the file is touched, so a layout error writes nothing.
  const Bytes pdf = GerarRelatorio(nfe, receipt).Pdf();
  const std::string file = TDFeReportFortes::AjustarFiltroPDF(
      MontarNomeArquivo(PathPDF(), FiltrarDigitos(nfe.infNFe.ID) + "-nfe.pdf", NomeDocumento(), ".pdf"));
  EscreverArquivo(file, pdf, {});
  SetArquivoPDF(file);
}

}  // namespace zelt
