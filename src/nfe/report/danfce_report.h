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

 private:
  bool one_line_ = false;
  bool two_lines_ = false;
};

}  // namespace zelt
