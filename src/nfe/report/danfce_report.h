// The base of the renderings of the NFC-e receipt.
#pragma once

#include "nfe/report/danfe_report.h"

namespace zelt {

// The parts of a payment's description.
struct TDescricaoPagamentos {
  bool icaTipo = false;
  bool icaBandeira = false;
  bool icaAutorizacao = false;
};

class TZeltNFeDANFCEClass : public TZeltDFeDANFeReport {
 public:
  std::string ClassName() const override { return "TZeltNFeDANFCEClass"; }

  // Turning one of the two layouts on turns the other off.
  bool ImprimeEmUmaLinha() const { return one_line_; }
  void SetImprimeEmUmaLinha(bool value);
  bool ImprimeEmDuasLinhas() const { return two_lines_; }
  void SetImprimeEmDuasLinhas(bool value);

  virtual std::string ManterDescricaoPagamentos(const TpagCollectionItem& aPagto) const;
  std::string DocumentNumber(const TIde& ide) const;
  std::string TaxTransparency(const TNFe& nfe) const;  // empty when there is none to print
  // As the document states them, or else as the linked component builds them.
  std::string ObterQRCode(const TNFe& nfe) const;
  std::string QueryAddress(const TNFe& nfe) const;

  int EspacoFinal = 38;
  int LarguraBobina = 302;
  bool ImprimeDescAcrescItem = true;
  bool ImprimeItens = true;
  bool ViaConsumidor = false;
  Amount vTroco;  // printed when the document states none
  bool ImprimeQRCodeLateral = false;
  bool ImprimeLogoLateral = false;
  TDescricaoPagamentos DescricaoPagamentos{.icaTipo = true, .icaBandeira = true};
  bool FormatarNumeroDocumento = true;

 protected:
  TZeltNFe& Component() const;                      // throws when none is linked
  const TNFe& DefinirNFe(const TNFe* given) const;  // without one, the component's first

 private:
  bool one_line_ = false;
  bool two_lines_ = false;
};

}  // namespace zelt
