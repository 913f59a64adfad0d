/*
 * Builds the texts of an NFC-e receipt: payment descriptions, document number, tax note, QR code
 * and query address. For the last two, what the document carries wins, and the linked component is
 * asked only when it is missing. A document that has both can thus be rendered without a link,
 * while any path that reaches Component() without one throws.
 */
#include "nfe/report/danfce_report.h"

#include <fmt/core.h>

#include "common/numbers.h"
#include "nfe/nfe_component.h"

namespace zelt {

// Both layouts may be off, but never both on: clearing one leaves the other as it was.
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
    // A brand that comes after bcOutros in the enumeration adds no name, only the space.
    if (aPagto.tBand <= TqrmBandeiraCartao::bcOutros) text += BandeiraCartaoParaDescricao(aPagto.tBand);
    text += " ";
  }
  if (DescricaoPagamentos.icaAutorizacao && !aPagto.cAut.empty()) text += "- Aut: " + aPagto.cAut;
  return text;
}

std::string TZeltNFeDANFCEClass::DocumentNumber(const TIde& ide) const {
  return FormatarNumeroDocumento ? InteiroComZeros(ide.nNF, 9) : std::to_string(ide.nNF);
}

std::string TZeltNFeDANFCEClass::TaxTransparency(const TNFe& nfe) const {
  // These three amounts are set on the report, not read from the document. With 1, 2 and 0 the
  // total is 3. When they add up to nothing, the separate form falls back to the document's own
  // total below.
  const Amount sum = vTribFed + vTribEst + vTribMun;
  if (ImprimeTributos == TqrmTributos::trbSeparadamente && sum > 0) {
    return fmt::format(
        "Tributos Incidentes Lei Federal 12.741/12 - Total R$ {} Federal R$ {} Estadual R$ {} Municipal R$ {}",
        FormatarValorBr(sum), FormatarValorBr(vTribFed), FormatarValorBr(vTribEst), FormatarValorBr(vTribMun));
  }
  const Amount total = nfe.Total.ICMSTot.vTotTrib;
  if (ImprimeTributos == TqrmTributos::trbNenhum || total <= 0) return {};
  return "Tributos Totais Incidentes(Lei Federal 12.741/12): R$ " + FormatarValorBr(total);
}

std::string TZeltNFeDANFCEClass::ObterQRCode(const TNFe& nfe) const {
  return IsBlank(nfe.infNFeSupl.qrCode) ? Component().GetURLQRCode(nfe) : nfe.infNFeSupl.qrCode;
}

std::string TZeltNFeDANFCEClass::QueryAddress(const TNFe& nfe) const {
  const std::string& stored = nfe.infNFeSupl.urlChave;
  return stored.empty() ? Component().GetURLConsultaNFCe(nfe.Ide.cUF, nfe.Ide.tpAmb, nfe.infNFe.Versao) : stored;
}

TZeltNFe& TZeltNFeDANFCEClass::Component() const {
  if (!ZeltNFe()) throw std::runtime_error("Componente ZeltNFe não atribuído");
  return *ZeltNFe();
}

const TNFe& TZeltNFeDANFCEClass::DefinirNFe(const TNFe* given) const {
  // A given document avoids the component altogether, so it needs no link.
  return given ? *given : Component().NotasFiscais[0].NFe;
}

}  // namespace zelt
