#include "nfe/report/danfce_report.h"

namespace zelt {

void TZeltNFeDANFCEClass::SetImprimeEmUmaLinha(bool value) {
  one_line_ = value;
  if (value) two_lines_ = false;
}

void TZeltNFeDANFCEClass::SetImprimeEmDuasLinhas(bool value) {
  two_lines_ = value;
  if (value) one_line_ = false;
}

std::string TZeltNFeDANFCEClass::ManterDescricaoPagamentos(const TpagCollectionItem& aPagto) const {
  std::string text;
  if (DescricaoPagamentos.icaTipo) text = FormaPagamentoParaDescricao(aPagto.tPag, aPagto.xPag) + " ";
  if (DescricaoPagamentos.icaBandeira) {
    if (aPagto.tBand <= TqrmBandeiraCartao::bcOutros) text += BandeiraCartaoParaDescricao(aPagto.tBand);
    text += " ";
  }
  if (DescricaoPagamentos.icaAutorizacao && !aPagto.cAut.empty()) text += "- Aut: " + aPagto.cAut;
  return text;
}

}  // namespace zelt
