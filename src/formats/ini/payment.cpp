// Billing and payments.
#include "formats/ini/sections.h"

namespace zelt {
namespace {

void MapInstalment(IniMapper& ini, TDupCollectionItem& instalment) {
  ini.Fields(
      {{"nDup|Numero", instalment.nDup}, {"dVenc|DataVencimento", instalment.dVenc}, {"vDup|Valor", instalment.vDup}});
}

void MapPayments(const IniMapper& ini, TpagCollection& payments) {
  ini.List("pag", 3, UnlessEnd("tPag"), payments, [&](IniMapper& entry, TpagCollectionItem& payment) {
    entry.Fields({{"tPag", payment.tPag},
                  {"xPag", payment.xPag},
                  {"vPag", payment.vPag},
                  {"dPag", payment.dPag},
                  {"CNPJPag", payment.CNPJPag},
                  {"UFPag", payment.UFPag},
                  IniField::KnownCode("indPag", payment.indPag),
                  {"tpIntegra", payment.tpIntegra},
                  {"CNPJ", payment.CNPJ},
                  {"tBand", payment.tBand},
                  {"cAut", payment.cAut},
                  {"CNPJReceb", payment.CNPJReceb},
                  {"idTermPag", payment.idTermPag}});
    // The change is written with the last payment, and read from the last one that has any.
    Amount change = payments.vTroco;
    entry.Fields(entry.Position() == payments.Count(), {{"vTroco", change}});
    if (entry.Reading() && change > 0) payments.vTroco = change;
  });
}

}  // namespace

void MapBillingAndPayments(const IniMapper& ini, TNFe& nfe) {
  TFat& bill = nfe.Cobr.Fat;
  ini.Section("Fatura|fat", {{"nFat|Numero", bill.nFat},
                             {"vOrig|ValorOriginal", bill.vOrig},
                             {"vDesc|ValorDesconto", bill.vDesc},
                             {"vLiq|ValorLiquido", bill.vLiq}});
  // The number may be left out, so a date or a value also goes on; a number that is the end mark still ends the list.
  const IniMapper::ReadTest instalment =
      [filled = UnlessEnd("nDup|Numero", "dVenc|DataVencimento", "vDup|Valor")](const IniMapper& section) {
        return section.Value("nDup|Numero") != kEndMark && filled(section);
      };
  ini.List("Duplicata|dup", 3, instalment, nfe.Cobr.Dup, MapInstalment);
  MapPayments(ini, nfe.pag);
}

}  // namespace zelt
