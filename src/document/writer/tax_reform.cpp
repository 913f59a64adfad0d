// The groups of the tax reform (IS, IBS and CBS), in the identification, the items and the totals.
#include "common/access_key.h"
#include "common/date_text.h"
#include "document/writer/item_taxes.h"

namespace zelt::writer {
namespace {

constexpr FieldFormat kRate{tcDe4, 1, 7};

constexpr std::string_view kTaxClass = "Código de Classificação Tributária do IBS e CBS";
constexpr std::string_view kIbs = "Valor da IBS";
constexpr std::string_view kCbs = "Valor da CBS";
constexpr std::string_view kStateIbs = "Valor do IBS de competência da UF";
constexpr std::string_view kDeferred = "Valor do Diferimento";
constexpr std::string_view kReturned = "Valor do tributo devolvido";
constexpr std::string_view kCbsReversal = "Valor do CBS a ser estornado";
constexpr std::string_view kCredit = "Valor do Crédito Presumido";
constexpr std::string_view kSuspendedCredit = "Valor do Crédito Presumido em condição suspensiva.";
constexpr std::string_view kMonoIbs = "Valor do IBS monofásico";
constexpr std::string_view kMonoCbs = "Valor da CBS monofásica";
constexpr std::string_view kWithheldQuantity = "Quantidade tributada sujeita a retenção";
constexpr std::string_view kWithheldRate = "Alíquota ad rem do imposto sujeito a retenção";
constexpr std::string_view kWithheldValue = "Valor do IBS monofásico sujeito a retenção";

bool IsGovernmentPurchase(const Context& context) {
  const TgCompraGov& purchase = context.nfe.Ide.gCompraGov;
  return purchase.tpEnteGov != TtpEnteGov::tcgNenhum && purchase.tpOperGov != TtpOperGov::togNenhum;
}

void WritePeriod(XmlGroup g, std::string_view id, DateTime period) {
  g.Field(id, "competApur", tcStr, 7, 7, 1, period.Date().IsZero() ? "" : FormatarData(period, "yyyy-mm"));
}

// What lies between the rate and the value of gIBSUF, gIBSMun and gCBS.
void WriteAdjustments(const Context& context, XmlGroup tax, const TgDif& deferral, TgDevTrib refund, const TgRed& cut) {
  if (AnyPresent(deferral.pDif)) {
    const XmlGroup g = tax.Child("gDif");
    g.Field("UB22", "pDif", kRate, 1, deferral.pDif, "Percentual do diferimento");
    g.Field("UB23", "vDif", kMoney, 1, deferral.vDif, kDeferred);
  }
  if (AnyPresent(refund.vDevTrib))
    tax.Child("gDevTrib").Field("UB25", "vDevTrib", kMoney, 1, refund.vDevTrib, kReturned);
  if (AnyPresent(cut.pRedAliq, cut.pAliqEfet) || IsGovernmentPurchase(context)) {
    const XmlGroup g = tax.Child("gRed");
    g.Field("UB27", "pRedAliq", kRate, 1, cut.pRedAliq, "Percentual da redução de alíquota");
    g.Field("UB28", "pAliqEfet", kRate, 1, cut.pAliqEfet,
            "Aliquota Efetiva do IBS de competência das UF que será aplicada a Base de Cálculo");
  }
}

void WriteRegularTaxation(XmlGroup g, const TgTribRegular& v) {
  constexpr std::string_view kRateValue = "Valor da alíquota";
  constexpr std::string_view kTaxValue = "Valor do Tributo";
  g.Field("#56", "CSTReg", tcStr, 3, 3, 1, CSTIBSCBSParaCodigo(v.CSTReg), kTaxSituation);
  g.Field("#57", "cClassTribReg", tcStr, 6, 6, 1, v.cClassTribReg, kTaxClass);
  g.Field("#58", "pAliqEfetRegIBSUF", kRate, 1, v.pAliqEfetRegIBSUF, kRateValue);
  g.Field("#59", "vTribRegIBSUF", kMoney, 1, v.vTribRegIBSUF, kTaxValue);
  g.Field("#60", "pAliqEfetRegIBSMun", kRate, 1, v.pAliqEfetRegIBSMun, kRateValue);
  g.Field("#61", "vTribRegIBSMun", kMoney, 1, v.vTribRegIBSMun, kTaxValue);
  g.Field("#62", "pAliqEfetRegCBS", kRate, 1, v.pAliqEfetRegCBS, kRateValue);
  g.Field("#63", "vTribRegCBS", kMoney, 1, v.vTribRegCBS, kTaxValue);
}

void WriteGovernmentTaxation(XmlGroup g, const TgTribCompraGov& v) {
  g.Field("#1", "pAliqIBSUF", kRate, 1, v.pAliqIBSUF, "Aliquota do IBS UF");
  g.Field("#1", "vTribIBSUF", kMoney, 1, v.vTribIBSUF, "Valor da Tributação do IBS UF");
  g.Field("#1", "pAliqIBSMun", kRate, 1, v.pAliqIBSMun, "Aliquota do IBS Municipal");
  g.Field("#1", "vTribIBSMun", kMoney, 1, v.vTribIBSMun, "Valor da Tributação do IBS Municipal");
  g.Field("#1", "pAliqCBS", kRate, 1, v.pAliqCBS, "Aliquota do CBS");
  g.Field("#1", "vTribCBS", kMoney, 1, v.vTribCBS, "Valor da Tributação do CBS");
}

void WriteByRate(const Context& context, XmlGroup g, const TgIBSCBS& v) {
  g.Field("UB16", "vBC", kMoney, 1, v.vBC, kIcmsBase);

  const XmlGroup state = g.Child("gIBSUF");
  state.Field("UB18", "pIBSUF", kRate, 1, v.gIBSUF.pIBSUF, "Alíquota do IBS de competência das UF");
  WriteAdjustments(context, state, v.gIBSUF.gDif, v.gIBSUF.gDevTrib, v.gIBSUF.gRed);
  state.Field("UB35", "vIBSUF", kMoney, 1, v.gIBSUF.vIBSUF, kStateIbs);

  const XmlGroup city = g.Child("gIBSMun");
  city.Field("UB18", "pIBSMun", kRate, 1, v.gIBSMun.pIBSMun, "Alíquota do IBS de competência do Município");
  WriteAdjustments(context, city, v.gIBSMun.gDif, v.gIBSMun.gDevTrib, v.gIBSMun.gRed);
  city.Field("UB35", "vIBSMun", kMoney, 1, v.gIBSMun.vIBSMun, kStateIbs);

  g.Field("UB35", "vIBS", kMoney, 1, v.vIBS, kIbs);

  const XmlGroup federal = g.Child("gCBS");
  federal.Field("UB61", "pCBS", kRate, 1, v.gCBS.pCBS, "Alíquota da CBS");
  WriteAdjustments(context, federal, v.gCBS.gDif, v.gCBS.gDevTrib, v.gCBS.gRed);
  federal.Field("UB83", "vCBS", kMoney, 1, v.gCBS.vCBS, kCbs);

  if (v.gTribRegular.CSTReg != TCSTIBSCBS::cstNenhum) WriteRegularTaxation(g.Child("gTribRegular"), v.gTribRegular);
  if (IsGovernmentPurchase(context)) WriteGovernmentTaxation(g.Child("gTribCompraGov"), v.gTribCompraGov);
}

void WriteSinglePhase(XmlGroup mono, const TgIBSCBSMono& tax) {
  if (const auto& v = tax.gMonoPadrao; AnyPresent(v.adRemIBS, v.adRemCBS, v.vIBSMono, v.vCBSMono)) {
    const XmlGroup g = mono.Child("gMonoPadrao");
    g.Field("UB85", "qBCMono", kQuantity, 0, v.qBCMono, "Quantidade tributada");
    g.Field("UB86", "adRemIBS", kRate, 1, v.adRemIBS, "Alíquota ad rem do IBS");
    g.Field("UB87", "adRemCBS", kRate, 1, v.adRemCBS, "Alíqutoa ad rem da CBS");
    g.Field("UB88", "vIBSMono", kMoney, 1, v.vIBSMono, kMonoIbs);
    g.Field("UB89", "vCBSMono", kMoney, 1, v.vCBSMono, kMonoCbs);
  }
  if (const auto& v = tax.gMonoReten; AnyPresent(v.adRemIBSReten, v.vIBSMonoReten, v.adRemCBSReten, v.vCBSMonoReten)) {
    const XmlGroup g = mono.Child("gMonoReten");
    g.Field("UB91", "qBCMonoReten", kQuantity, 0, v.qBCMonoReten, kWithheldQuantity);
    g.Field("UB92", "adRemIBSReten", kRate, 1, v.adRemIBSReten, kWithheldRate);
    g.Field("UB93", "vIBSMonoReten", kMoney, 1, v.vIBSMonoReten, kWithheldValue);
    g.Field("UB92", "adRemCBSReten", kRate, 1, v.adRemCBSReten, kWithheldRate);
    g.Field("UB93", "vCBSMonoReten", kMoney, 1, v.vCBSMonoReten, kWithheldValue);
  }
  if (const auto& v = tax.gMonoRet; AnyPresent(v.adRemIBSRet, v.vIBSMonoRet, v.adRemCBSRet, v.vCBSMonoRet)) {
    const XmlGroup g = mono.Child("gMonoRet");
    g.Field("UB91", "qBCMonoRet", kQuantity, 0, v.qBCMonoRet, kWithheldQuantity);
    g.Field("UB92", "adRemIBSRet", kRate, 1, v.adRemIBSRet, kWithheldRate);
    g.Field("UB93", "vIBSMonoRet", kMoney, 1, v.vIBSMonoRet, kWithheldValue);
    g.Field("UB92", "adRemCBSRet", kRate, 1, v.adRemCBSRet, kWithheldRate);
    g.Field("UB93", "vCBSMonoRet", kMoney, 1, v.vCBSMonoRet, kWithheldValue);
  }
  if (const auto& v = tax.gMonoDif; AnyPresent(v.pDifIBS, v.vIBSMonoDif, v.pDifCBS, v.vCBSMonoDif)) {
    constexpr std::string_view kDeferralRate = "Percentual do diferimento do imposto monofásico";
    const XmlGroup g = mono.Child("gMonoDif");
    g.Field("UB100", "pDifIBS", kRate, 1, v.pDifIBS, kDeferralRate);
    g.Field("UB101", "vIBSMonoDif", kMoney, 1, v.vIBSMonoDif, "Valor do IBS mono diferido.");
    g.Field("UB102", "pDifCBS", kRate, 1, v.pDifCBS, kDeferralRate);
    g.Field("UB103", "vCBSMonoDif", kMoney, 1, v.vCBSMonoDif, "Valor do CBS Mono diferido.");
  }
  mono.Field("UB104", "vTotIBSMonoItem", kMoney, 1, tax.vTotIBSMonoItem, "Total de IBS Monofásico.");
  mono.Field("UB105", "vTotCBSMonoItem", kMoney, 1, tax.vTotCBSMonoItem, "Total da CBS Monofásica");
}

// The one sub-group, if any, that the tax situation calls for.
void WriteTaxation(const Context& context, XmlGroup parent, const TIBSCBS& v) {
  using enum TCSTIBSCBS;
  const bool model_55 = context.nfe.Ide.modelo == 55;
  if (IsTaxedByRate(v.CST, context.nfe.Ide.modelo)) {
    WriteByRate(context, parent.Child("gIBSCBS"), v.gIBSCBS);
  } else if (v.CST == cst620) {
    WriteSinglePhase(parent.Child("gIBSCBSMono"), v.gIBSCBSMono);
  } else if (model_55 && v.CST == cst800) {
    const XmlGroup g = parent.Child("gTransfCred");
    g.Field("UB85", "vIBS", kMoney, 1, v.gTransfCred.vIBS, kIbs);
    g.Field("UB86", "vCBS", kMoney, 1, v.gTransfCred.vCBS, kCbs);
  } else if (model_55 && v.CST == cst811) {
    const XmlGroup g = parent.Child("gAjusteCompet");
    WritePeriod(g, "UB112", v.gAjusteCompet.competApur);
    g.Field("UB113", "vIBS", kMoney, 1, v.gAjusteCompet.vIBS, kIbs);
    g.Field("UB114", "vCBS", kMoney, 1, v.gAjusteCompet.vCBS, kCbs);
  }
}

void WriteCreditReversal(XmlGroup parent, const TgEstornoCred& v) {
  if (!AnyPresent(v.vIBSEstCred, v.vCBSEstCred)) return;
  const XmlGroup g = parent.Child("gEstornoCred");
  g.Field("#1", "vIBSEstCred", tcDe2, 1, 7, 1, v.vIBSEstCred, "Valor do IBS a ser estornado");
  g.Field("#1", "vCBSEstCred", kMoney, 1, v.vCBSEstCred, kCbsReversal);
}

void WriteCreditShare(XmlGroup parent, std::string_view tag, const TgIBSCBSCredPres& v) {
  if (!AnyPresent(v.pCredPres)) return;
  const XmlGroup g = parent.Child(tag);
  g.Field("UB57", "pCredPres", kRate, 1, v.pCredPres, "Percentual do Crédito Presumido");
  if (AnyPresent(v.vCredPresCondSus)) {
    g.Field("UB59", "vCredPresCondSus", kMoney, 1, v.vCredPresCondSus, kSuspendedCredit);
  } else {
    g.Field("UB58", "vCredPres", kMoney, 1, v.vCredPres, kCredit);
  }
}

void WritePresumedCredit(XmlGroup parent, const TgCredPresOper& v, const TCredPresIBSZFM& zone) {
  if (v.cCredPres != TcCredPres::cpNenhum) {
    const XmlGroup g = parent.Child("gCredPresOper");
    g.Field("#1", "vBCCredPres", kMoney, 1, v.vBCCredPres,
            "Valor da Base de Cálculo do Crédito Presumido da Operação ");
    g.Field("#1", "cCredPres", tcStr, 2, 2, 1, CCredPresParaCodigo(v.cCredPres), kCbsReversal);
    WriteCreditShare(g, "gIBSCredPres", v.gIBSCredPres);
    WriteCreditShare(g, "gCBSCredPres", v.gCBSCredPres);
  } else if (zone.tpCredPresIBSZFM != TTpCredPresIBSZFM::tcpNenhum) {
    const XmlGroup g = parent.Child("gCredPresIBSZFM");
    WritePeriod(g, "UB132", zone.competApur);
    g.Field("UB133", "tpCredPresIBSZFM", tcStr, 1, 15, 1, TpCredPresIBSZFMParaCodigo(zone.tpCredPresIBSZFM),
            "Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito presumido na ZFM");
    g.Field("UB134", "vCredPresIBSZFM", kMoney, 1, zone.vCredPresIBSZFM,
            "Valor do crédito presumido calculado sobre o saldo devedor apurado");
  }
}

void WriteIbsTotals(XmlGroup totals, const TgIBSTot& v) {
  if (!AnyPresent(v.vIBS, v.gIBSUFTot.vDif, v.gIBSMunTot.vDif, v.gIBSUFTot.vDevTrib, v.gIBSMunTot.vDevTrib)) return;
  const XmlGroup g = totals.Child("gIBS");

  const XmlGroup state = g.Child("gIBSUF");
  state.Field("W38", "vDif", kMoney, 1, v.gIBSUFTot.vDif, kDeferred);
  state.Field("W39", "vDevTrib", kMoney, 1, v.gIBSUFTot.vDevTrib, kReturned);
  state.Field("W41", "vIBSUF", kMoney, 1, v.gIBSUFTot.vIBSUF, kStateIbs);

  const XmlGroup city = g.Child("gIBSMun");
  city.Field("W43", "vDif", kMoney, 1, v.gIBSMunTot.vDif, kDeferred);
  city.Field("W44", "vDevTrib", kMoney, 1, v.gIBSMunTot.vDevTrib, kReturned);
  city.Field("W46", "vIBSMun", kMoney, 1, v.gIBSMunTot.vIBSMun, "Valor do IBS de competência do Município");

  g.Field("W48", "vIBS", kMoney, 1, v.vIBS, kIbs);
  g.Field("W48", "vCredPres", kMoney, 1, v.vCredPres, kCredit);
  g.Field("W49", "vCredPresCondSus", kMoney, 1, v.vCredPresCondSus, kSuspendedCredit);
}

void WriteCbsTotals(XmlGroup totals, const TgCBSTot& v) {
  if (!AnyPresent(v.vCBS, v.vDif, v.vDevTrib)) return;
  const XmlGroup g = totals.Child("gCBS");
  g.Field("W53", "vDif", kMoney, 1, v.vDif, kDeferred);
  g.Field("W54", "vDevTrib", kMoney, 1, v.vDevTrib, kReturned);
  g.Field("W56", "vCBS", kMoney, 1, v.vCBS, kCbs);
  g.Field("W56a", "vCredPres", kMoney, 1, v.vCredPres, "Valor total do crédito presumido");
  g.Field("W56b", "vCredPresCondSus", kMoney, 1, v.vCredPresCondSus, kSuspendedCredit);
}

void WriteSinglePhaseTotals(XmlGroup totals, const TgMono& v) {
  if (!AnyPresent(v.vIBSMono, v.vCBSMono, v.vIBSMonoReten, v.vCBSMonoReten, v.vIBSMonoRet, v.vCBSMonoRet)) return;
  const XmlGroup g = totals.Child("gMono");
  g.Field("W58", "vIBSMono", kMoney, 1, v.vIBSMono, kMonoIbs);
  g.Field("W59", "vCBSMono", kMoney, 1, v.vCBSMono, kMonoCbs);
  g.Field("W58", "vIBSMonoReten", kMoney, 1, v.vIBSMonoReten, kWithheldValue);
  g.Field("W59", "vCBSMonoReten", kMoney, 1, v.vCBSMonoReten, "Valor total da CBS monofásica sujeita a retenção");
  g.Field("W58", "vIBSMonoRet", kMoney, 1, v.vIBSMonoRet, "Valor do IBS monofásico retido anteriormente");
  g.Field("W59", "vCBSMonoRet", kMoney, 1, v.vCBSMonoRet, "Valor da CBS monofásica retida anteriormente");
}

}  // namespace

void WriteCompraGov(const Context& context, XmlGroup ide) {
  if (!IsGovernmentPurchase(context)) return;
  const TgCompraGov& v = context.nfe.Ide.gCompraGov;
  const XmlGroup g = ide.Child("gCompraGov");
  g.Field("B32", "tpEnteGov", tcStr, 1, 1, 1, TpEnteGovParaCodigo(v.tpEnteGov), "Tipo de Ente governamental");
  g.Field("B33", "pRedutor", kRate, 1, v.pRedutor, "Percentual de redução de aliquota em compra governamental");
  g.Field("B34", "tpOperGov", tcStr, 1, 1, 1, TpOperGovParaCodigo(v.tpOperGov),
          "Tipo de Operação com o ente governamental");
}

void WritePagAntecipado(const Context& context, XmlGroup ide) {
  constexpr std::string_view kKey = "Chave de acesso das NF-e referenciadas";
  const TgPagAntecipadoCollection& advances = context.nfe.Ide.gPagAntecipado;
  if (advances.Empty()) return;
  const XmlGroup g = ide.Child("gPagAntecipado");
  g.About("BB02", "refNFe", kKey).Limit(advances.Count(), 99);
  for (const auto& advance : advances) g.Field("BB02", "refNFe", tcStr, 44, 44, 1, advance.refNFe, kKey);
}

void WriteIS(XmlGroup imposto, const TgIS& tax) {
  if (tax.CSTIS == TCSTIS::cstisNenhum) return;
  const XmlGroup g = imposto.Child("IS");
  g.Field("UB03", "CSTIS", tcStr, 3, 3, 1, CSTISParaCodigo(tax.CSTIS), kTaxSituation);
  g.Field("UB04", "cClassTribIS", tcStr, 6, 6, 1, tax.cClassTribIS, kTaxClass);
  const bool by_quantity = !tax.uTrib.empty() || AnyPresent(tax.qTrib);
  if (!by_quantity && !AnyPresent(tax.vBCIS, tax.pIS, tax.vIS)) return;
  g.Field("UB06", "vBCIS", kMoney, 1, tax.vBCIS, "Valor da Base de Cálculo do Imposto Seletivo");
  g.Field("UB07", "pIS", kShortRate, 1, tax.pIS, "Alíquota do Imposto Seletivo");
  g.Field("UB08", "pISEspec", kShortRate, 0, tax.pISEspec, "Alíquota específica por unidade de medida apropriada");
  if (by_quantity) {
    g.Field("UB09", "uTrib", tcStr, 1, 6, 1, tax.uTrib, "Unidade Tributável");
    g.Field("UB10", "qTrib", kQuantity, 0, tax.qTrib, "Quantidade Tributável");
  }
  g.Field("UB11", "vIS", kMoney, 1, tax.vIS, "Valor do Imposto Seletivo");
}

void WriteIBSCBS(Context& context, XmlGroup imposto, const TIBSCBS& tax) {
  if (tax.CST == TCSTIBSCBS::cstNenhum || tax.cClassTrib.empty()) return;
  context.GerarGrupoIBSCBSTot = true;
  const XmlGroup g = imposto.Child("IBSCBS");
  g.Field("UB12", "CST", tcStr, 3, 3, 1, CSTIBSCBSParaCodigo(tax.CST), kTaxSituation);
  g.Field("UB13", "cClassTrib", tcStr, 6, 6, 1, tax.cClassTrib, kTaxClass);
  g.Field("#3", "indDoacao", tcStr, 1, 1, 0, IndicadorExParaTexto(tax.indDoacao), "Informar quando doação");
  WriteTaxation(context, g, tax);
  WriteCreditReversal(g, tax.gEstornoCred);
  WritePresumedCredit(g, tax.gCredPresOper, tax.gCredPresIBSZFM);
}

void WriteDFeReferenciado(XmlGroup det, const TDFeReferenciado& v) {
  if (IsBlank(v.chaveAcesso)) return;
  const XmlGroup g = det.Child("DFeReferenciado");
  g.Field("VB02", "chaveAcesso", tcStr, 44, 44, 1, v.chaveAcesso, "Chave de acesso do DF-e referenciado")
      .Check(ChaveAcessoCorreta(v.chaveAcesso));
  g.Field("VB03", "nItem", tcInt, 1, 3, 0, v.nItem, kItemNumber);
}

void WriteISTot(const Context& context, XmlGroup total) {
  const double value = context.nfe.Total.ISTot.vIS;
  if (AnyPresent(value)) total.Child("ISTot").Field("W35", "vIS", kMoney, 1, value, "Valor Total do Imposto Seletivo");
}

void WriteIBSCBSTot(const Context& context, XmlGroup total) {
  if (!context.GerarGrupoIBSCBSTot) return;
  const TIBSCBSTot& v = context.nfe.Total.IBSCBSTot;
  const XmlGroup g = total.Child("IBSCBSTot");
  g.Field("W35", "vBCIBSCBS", kMoney, 1, v.vBCIBSCBS, "Valor total da BC do IBS e da CBS");
  WriteIbsTotals(g, v.gIBS);
  WriteCbsTotals(g, v.gCBS);
  WriteSinglePhaseTotals(g, v.gMono);
  WriteCreditReversal(g, v.gEstornoCred);
}

}  // namespace zelt::writer
