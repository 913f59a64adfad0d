// The NFC-e receipt as a page: previewed, printed through the system's printers, or written as PDF.
#pragma once

#include "nfe/report/danfce_report.h"

namespace zelt {

class PageReport;

class TZeltNFeDANFCeFortes : public TZeltNFeDANFCEClass {
 public:
  std::string ClassName() const override { return "TZeltNFeDANFCeFortes"; }

  // Without a document these take the linked component's first one. The "Resumido" forms leave the items out, and an
  // event is always the cancellation receipt.
  void ImprimirDANFE(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumido(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFECancelado(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTO(const TNFe* ANFe = nullptr) override;

  // These throw when no PDF comes of them. The first, without a document, writes a file for each of the component's.
  void ImprimirDANFEPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEPDF(Bytes& AStream, const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumidoPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumidoPDF(Bytes& AStream, const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTOPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTOPDF(Bytes& AStream, const TNFe* ANFe = nullptr) override;

  // A name that is not a fixed-pitch font's gives Helvetica.
  struct {
    std::string Name = "Lucida Console";
    double Size = 7;  // points
    bool Bold = false;
    bool Italic = false;
  } FonteLinhaItem;
  int TamanhoLogoHeight = 50;  // pixels, at 96 an inch
  int TamanhoLogoWidth = 77;

 private:
  enum class Receipt { kSale, kSummary, kCancellation };

  PageReport GerarRelatorio(const TNFe& nfe, Receipt receipt) const;
  void SavePdf(const TNFe& nfe, Receipt receipt);
};

}  // namespace zelt
