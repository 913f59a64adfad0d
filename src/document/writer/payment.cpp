// Billing and payment.
#include "common/strings.h"
#include "document/writer/groups.h"

namespace zelt::writer {
namespace {

void WriteFat(XmlGroup g, const TFat& fat, bool required) {
  g.Field("Y03", "nFat", tcStr, 1, 60, required, fat.nFat, "Número da fatura");
  g.Field("Y04", "vOrig", kMoney, required, fat.vOrig, "Valor Original da Fatura");
  g.Field("Y05", "vDesc", kMoney, required, fat.vDesc, "Valor do desconto");
  g.Field("Y06", "vLiq", kMoney, required, fat.vLiq, "Valor Líquido da Fatura");
}

void WriteDup(XmlGroup g, const TDupCollectionItem& dup, int version) {
  g.Field("Y08", "nDup", tcStr, 1, 60, version >= 400, dup.nDup, "Número da duplicata");
  g.Field("Y09", "dVenc", tcDat, 10, 10, version >= 400, dup.dVenc, "Data de vencimento");
  g.Field("Y10", "vDup", kMoney, 1, dup.vDup, "Valor da duplicata");
}

void WriteCard(XmlGroup g, const TpagCollectionItem& payment) {
  g.Field("YA04a", "tpIntegra", tcStr, 1, 1, 1, TpIntegraParaCodigo(payment.tpIntegra),
          "Tipo de Integração para pagamento");
  g.Field("YA05", "CNPJ", tcStr, 14, 14, 0, payment.CNPJ, "CNPJ(MF)");
  g.Field("YA06", "tBand", tcStr, 2, 2, 0, BandeiraCartaoParaTexto(payment.tBand), "Bandeira da Operadora de Cartão");
  g.Field("YA07", "cAut", tcStr, 1, 128, 0, payment.cAut, "Número da Autorização");
  g.Field("YA07a", "CNPJReceb", tcStr, 14, 14, 0, payment.CNPJReceb, "CNPJ do beneficiário do pagamento");
  g.Field("YA07b", "idTermPag", tcStr, 0, 40, 0, payment.idTermPag, "Identificador do terminal de pagamento");
}

void WritePayment(XmlGroup g, const TpagCollectionItem& payment, int version) {
  if (version >= 400) {
    g.Field("YA01b", "indPag", tcStr, 1, 1, 0, IndicadorPagamentoParaCodigo(payment.indPag),
            "Indicador da forma de pagamento");
  }
  g.Field("YA02", "tPag", tcStr, 2, 2, 1, FormaPagamentoParaTexto(payment.tPag), "Forma de Pagamento");
  g.Field("YA02a", "xPag", tcStr, 2, 60, 0, payment.xPag, "Descrição da forma de Pagamento");
  g.Field("YA03", "vPag", kMoney, 1, payment.vPag, "Valor do Pagamento");
  g.Field("YA03a", "dPag", tcDat, 10, 10, 0, payment.dPag, "Data de pagamento do Documento de Arrecadação");
  if (!payment.CNPJPag.empty() || !payment.UFPag.empty()) {
    g.Field("YA03c", "CNPJPag", tcStr, 14, 14, 1, payment.CNPJPag, "CNPJ Transacional do Pagamento");
    g.Field("YA03d", "UFPag", tcStr, 2, 2, 1, payment.UFPag,
            "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido");
  }
  if (payment.tpIntegra != TtpIntegra::tiNaoInformado) WriteCard(g.Child("card"), payment);
}

}  // namespace

void WriteCobr(const Context& context, XmlGroup inf_nfe) {
  const TCobr& cobr = context.nfe.Cobr;
  const bool has_fat = !IsBlank(cobr.Fat.nFat) || AnyPositive(cobr.Fat.vOrig, cobr.Fat.vDesc, cobr.Fat.vLiq);
  if (!has_fat && cobr.Dup.Empty()) return;
  const XmlGroup g = inf_nfe.Child("cobr");
  if (has_fat) WriteFat(g.Child("fat"), cobr.Fat, context.options.CamposFatObrigatorios && context.version >= 400);
  for (const auto& dup : cobr.Dup) WriteDup(g.Child("dup"), dup, context.version);
  g.About("Y07", "dup", kItemNumber).Limit(cobr.Dup.Count(), 120);
}

void WritePag(const Context& context, XmlGroup inf_nfe) {
  const TpagCollection& payments = context.nfe.pag;
  if (context.version >= 400) {
    const XmlGroup g = inf_nfe.Child("pag");
    for (const auto& payment : payments) WritePayment(g.Child("detPag"), payment, context.version);
    g.Field("YA09", "vTroco", kMoney, 0, payments.vTroco, "Valor do Pagamento");
  } else if (context.version >= 300 && context.nfe.Ide.modelo != 55) {
    for (const auto& payment : payments) WritePayment(inf_nfe.Child("pag"), payment, context.version);
  } else {
    return;
  }
  inf_nfe.About("YA01", "pag").Limit(payments.Count(), 100);
}

}  // namespace zelt::writer
