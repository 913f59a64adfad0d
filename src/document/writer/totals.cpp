// The totals, written as they are given: nothing is summed or checked here.
#include "document/writer/groups.h"

namespace zelt::writer {
namespace {

void WriteICMSTot(XmlGroup g, const TICMSTot& sum, int version) {
  g.Field("W03", "vBC", kMoney, 1, sum.vBC, "Valor da BC do ICMS");
  g.Field("W04", "vICMS", kMoney, 1, sum.vICMS, "Valor do ICMS");
  if (version >= 310) {
    g.Field("W04a", "vICMSDeson", kMoney, 1, sum.vICMSDeson, "Valor do ICMS Desoneração");
    g.Field("W04c", "vFCPUFDest", kMoney, 0, sum.vFCPUFDest, "Valor do ICMS");
    g.Field("W04e", "vICMSUFDest", kMoney, 0, sum.vICMSUFDest, "Valor do ICMS");
    g.Field("W04g", "vICMSUFRemet", kMoney, 0, sum.vICMSUFRemet, "Valor do ICMS");
  }
  if (version >= 400) {
    g.Field("W04h", "vFCP", kMoney, 1, sum.vFCP, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
  }
  g.Field("W05", "vBCST", kMoney, 1, sum.vBCST, "Valor da BC do ICMS ST");
  g.Field("W06", "vST", kMoney, 1, sum.vST, "Valor TOTAL Icms substituição Tributária");
  if (version >= 400) {
    g.Field("W06a", "vFCPST", kMoney, 1, sum.vFCPST, "Valor do FCP retido por Substituição Tributária");
    g.Field("W06b", "vFCPSTRet", kMoney, 1, sum.vFCPSTRet, "Valor do FCP retido por Substituição Tributária");
    g.Field("W06b1", "qBCMono", kMoney, 0, sum.qBCMono, "Quantidade tributada");
    g.Field("W06c", "vICMSMono", kMoney, 0, sum.vICMSMono, "Valor do ICMS próprio");
    g.Field("W06c1", "qBCMonoReten", kMoney, 0, sum.qBCMonoReten, "Quantidade tributada sujeita a retenção");
    g.Field("W06d", "vICMSMonoReten", kMoney, 0, sum.vICMSMonoReten, "Valor do ICMS com retenção");
    g.Field("W06d1", "qBCMonoRet", kMoney, 0, sum.qBCMonoRet, "Quantidade tributada retida anteriormente");
    g.Field("W06e", "vICMSMonoRet", kMoney, 0, sum.vICMSMonoRet, "Valor do ICMS retido anteriormente");
  }
  g.Field("W07", "vProd", kMoney, 1, sum.vProd, "Valor Total Bruto dos Produtos ou Serviços");
  g.Field("W08", "vFrete", kMoney, 1, sum.vFrete, "Valor Total do Frete");
  g.Field("W09", "vSeg", kMoney, 1, sum.vSeg, "Valor Total do Seguro");
  g.Field("W10", "vDesc", kMoney, 1, sum.vDesc, "Valor do desconto");
  g.Field("W11", "vII", kMoney, 1, sum.vII, "Valor do Imposto de Importação");
  g.Field("W12", "vIPI", kMoney, 1, sum.vIPI, "Valor do Imposto sobre Produtos Industrializados");
  if (version >= 400) g.Field("W12a", "vIPIDevol", kMoney, 1, sum.vIPIDevol, "Valor do IPI Devolvido");
  g.Field("W13", "vPIS", kMoney, 1, sum.vPIS, "Valor do PIS");
  g.Field("W14", "vCOFINS", kMoney, 1, sum.vCOFINS, "Valor do COFINS");
  g.Field("W15", "vOutro", kMoney, 1, sum.vOutro, "Outras Despesas Acessórias");
  g.Field("W16", "vNF", kMoney, 1, sum.vNF, "Valor Total do DF-e");
  g.Field("W16a", "vTotTrib", kMoney, 0, sum.vTotTrib, "Valor Aproximado Total de Tributos");
}

void WriteISSQNtot(XmlGroup total, const TISSQNtot& sum, int version) {
  if (!AnyPositive(sum.vServ, sum.vBC, sum.vISS, sum.vPIS, sum.vCOFINS)) return;
  const XmlGroup g = total.Child("ISSQNtot");
  g.Field("W18", "vServ", kMoney, 0, sum.vServ,
          "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço");
  g.Field("W19", "vBC", kMoney, 0, sum.vBC, "Valor da BC do ICMS");
  g.Field("W20", "vISS", kMoney, 0, sum.vISS, "Valor do Imposto sobre Serviço");
  g.Field("W21", "vPIS", kMoney, 0, sum.vPIS, "Valor do PIS");
  g.Field("W22", "vCOFINS", kMoney, 0, sum.vCOFINS, "Valor do COFINS");
  if (version < 310) return;
  g.Field("W22a", "dCompet", tcDat, 10, 10, 1, sum.dCompet, "Data da Prestação do Serviço");
  g.Field("W22b", "vDeducao", kMoney, 0, sum.vDeducao, "Valor da Dedução");
  g.Field("W22c", "vOutro", kMoney, 0, sum.vOutro, "Valor Outras Deduções");
  g.Field("W22d", "vDescIncond", kMoney, 0, sum.vDescIncond, "Valor Desconto Incondicionado");
  g.Field("W22e", "vDescCond", kMoney, 0, sum.vDescCond, "Valor Desconto Condicionado");
  g.Field("W22f", "vISSRet", kMoney, 0, sum.vISSRet, "Valor Retenção ISS");
  if (sum.cRegTrib != TRegTribISSQN::RTISSNenhum) {
    g.Field("W22g", "cRegTrib", tcStr, 1, 1, 0, RegTribISSQNParaCodigo(sum.cRegTrib),
            "Código do Regime Especial de Tributação");
  }
}

void WriteRetTrib(XmlGroup total, const TretTrib& sum) {
  if (!AnyPositive(sum.vRetPIS, sum.vRetCOFINS, sum.vRetCSLL, sum.vBCIRRF, sum.vIRRF, sum.vBCRetPrev, sum.vRetPrev)) {
    return;
  }
  const XmlGroup g = total.Child("retTrib");
  g.Field("W24", "vRetPIS", kMoney, 0, sum.vRetPIS, "Valor Retido do PIS");
  g.Field("W25", "vRetCOFINS", kMoney, 0, sum.vRetCOFINS, "Valor Retido do COFINS");
  g.Field("W26", "vRetCSLL", kMoney, 0, sum.vRetCSLL, "Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO");
  g.Field("W27", "vBCIRRF", kMoney, 0, sum.vBCIRRF, "Base de Cálculo do IRRF");
  g.Field("W28", "vIRRF", kMoney, 0, sum.vIRRF, "Valor do Imposto de Renda Retido na Fonte");
  g.Field("W29", "vBCRetPrev", kMoney, 0, sum.vBCRetPrev, "Base de Cálculo da Retenção da Previdência Social");
  g.Field("W30", "vRetPrev", kMoney, 0, sum.vRetPrev, "Valor da Retenção da Previdência Social");
}

}  // namespace

void WriteTotal(const Context& context, XmlGroup inf_nfe) {
  const TTotal& total = context.nfe.Total;
  const XmlGroup g = inf_nfe.Child("total");
  WriteICMSTot(g.Child("ICMSTot"), total.ICMSTot, context.version);
  WriteISSQNtot(g, total.ISSQNtot, context.version);
  WriteRetTrib(g, total.retTrib);
  WriteISTot(context, g);
  WriteIBSCBSTot(context, g);
  g.Field("W60", "vNFTot", kMoney, 0, total.vNFTot,
          "Valor Total da NF considerando os impostos por fora IBS, CBS e IS");
}

}  // namespace zelt::writer
