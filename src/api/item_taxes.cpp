// The exports that fill an item's taxes.
#include "api/code_tables.h"
#include "api/conversions.h"
#include "api/guard.h"
#include "api/state.h"
#include "nfe/nfe_component.h"

using namespace zelt;
using namespace zelt::api;

namespace {

bool ItemEhCombustivel(const TDetCollectionItem& item) { return item.Prod.comb.cProdANP != 0; }

// Sets CST or CSOSN by the issuer's regime. Tells whether the item carries ICMS that was withheld by quantity.
bool SetTaxSituation(TDetCollectionItem& item, const std::string& code) {
  TICMS& icms = item.Imposto.ICMS;
  const bool single_phase = IsOneOf(code, "61", "061");
  if (IsOneOf(CurrentModel().Emit.CRT, TqrmCRT::crtSimplesNacional, TqrmCRT::crtMEI)) {
    if (single_phase) {
      icms.CST = TCSTIcms::cst61;
    } else {
      icms.CSOSN = LerCSOSN(code);
    }
    return single_phase;
  }
  if (!ItemEhCombustivel(item)) {
    icms.CST = LerCSTIcms(code);
    return false;
  }
  if (NFeGlobal().Configuracoes.Geral.ModeloDF == TqrmModeloDF::moNFCe) {
    icms.CST = single_phase ? TCSTIcms::cst61 : TCSTIcms::cst60;
    icms.vBCSTRet = item.Prod.vProd;
    return true;
  }
  icms.CST = single_phase ? TCSTIcms::cst61 : TCSTIcms::cstRep60;
  return single_phase;
}

void SetBaseModes(TICMS& icms, int modBC) {
  const auto own = LerModBC(modBC);
  const auto substitution = LerModBCST(modBC);
  if (!own && !substitution) ThrowInvalidArgument("modBC", std::to_string(modBC));
  icms.modBC = own.value_or(icms.modBC);
  icms.modBCST = substitution.value_or(icms.modBCST);
}

void SetReduction(TgRed& group, const char* name, double reduction, const char* rate_name, double effective_rate) {
  if (Real(name, reduction) > 0) group = {reduction, Real(rate_name, effective_rate)};
}

// What PIS and COFINS have in common, with or without substitution.
template <class Tax>
void SetByQuantity(Tax& tax, double qBCProd, double vAliqProd) {
  tax.qBCProd = Fixed(NAMED(qBCProd));
  tax.vAliqProd = Fixed(NAMED(vAliqProd));
}

}  // namespace

bool DURVO_CALL ICMS(const char* orig, const char* CST, int32_t, int32_t nItem, int32_t modBC, int32_t,
                     int32_t motDesICMS, double pRedBC, double vBC, double pICMS, double vICMS, double pMVAST,
                     double pRedBCST, double vBCST, double pICMSST, double vICMSST, double, double, double, double,
                     double, double pCredSN, double vCredICMSSN, double, double, double, double, double vTotTrib,
                     double adRemICMSRet, double vICMSMonoRet) {
  bool found = false;
  const bool done = Succeeds([&] {
    TDetCollectionItem* const item = FindItem(nItem);
    if (!item) return;
    found = true;

    TICMS& icms = item->Imposto.ICMS;
    if (SetTaxSituation(*item, Text(CST))) {
      icms.qBCMonoRet = item->Prod.qTrib;
      icms.adRemICMSRet = Fixed(NAMED(adRemICMSRet));
      icms.vICMSMonoRet = Fixed(NAMED(vICMSMonoRet));
    }
    icms.orig = LerOrigem(Text(orig));
    icms.vBC = Fixed(NAMED(vBC));
    icms.pICMS = Fixed(NAMED(pICMS));
    icms.vICMS = Fixed(NAMED(vICMS));
    SetBaseModes(icms, modBC);
    icms.pMVAST = Fixed(NAMED(pMVAST));
    icms.pRedBCST = Fixed(NAMED(pRedBCST));
    icms.vBCST = Fixed(NAMED(vBCST));
    icms.pICMSST = Fixed(NAMED(pICMSST));
    icms.vICMSST = Fixed(NAMED(vICMSST));
    icms.pRedBC = Fixed(NAMED(pRedBC));
    item->Imposto.vTotTrib = Fixed(NAMED(vTotTrib));
    icms.pCredSN = Fixed(NAMED(pCredSN));
    icms.vCredICMSSN = Fixed(NAMED(vCredICMSSN));
    if (motDesICMS > 0) icms.motDesICMS = LerMotDesICMS(motDesICMS);
  });
  return done && found;
}

bool DURVO_CALL IBSCBSItem(int32_t nItem, const char* CST, const char* cClassTrib, double vBC, double pIBSUF,
                           double vIBSUF, double pRedAliqUF, double pAliqEfetUF, double pIBSMun, double vIBSMun,
                           double pRedAliqMun, double pAliqEfetMun, double vIBS, double pCBS, double vCBS,
                           double pRedAliqCBS, double pAliqEfetCBS, double vCBSMonoRet, double adRemCBSRet,
                           double vIBSMonoRet, double adRemIBSRet) {
  bool found = false;
  const bool done = Succeeds([&] {
    TDetCollectionItem* const item = FindItem(nItem);
    if (!item) return;
    found = true;

    TIBSCBS& reform = item->Imposto.IBSCBS;
    reform.CST = LerCSTIBSCBS(Text(CST));
    reform.cClassTrib = Text(cClassTrib);
    if (ItemEhCombustivel(*item)) {
      TgIBSCBSMono& mono = reform.gIBSCBSMono;
      mono.gMonoRet.qBCMonoRet = item->Prod.qTrib.ToDouble();
      mono.gMonoRet.adRemIBSRet = Real(NAMED(adRemIBSRet));
      mono.gMonoRet.vIBSMonoRet = Real(NAMED(vIBSMonoRet));
      mono.gMonoRet.adRemCBSRet = Real(NAMED(adRemCBSRet));
      mono.gMonoRet.vCBSMonoRet = Real(NAMED(vCBSMonoRet));
      mono.vTotIBSMonoItem = vIBSMonoRet;
      mono.vTotCBSMonoItem = vCBSMonoRet;
      return;
    }
    TgIBSCBS& group = reform.gIBSCBS;
    group.vBC = Real(NAMED(vBC));
    group.gIBSUF.pIBSUF = Real(NAMED(pIBSUF));
    group.gIBSUF.vIBSUF = Real(NAMED(vIBSUF));
    SetReduction(group.gIBSUF.gRed, NAMED(pRedAliqUF), NAMED(pAliqEfetUF));
    group.gIBSMun.pIBSMun = Real(NAMED(pIBSMun));
    group.gIBSMun.vIBSMun = Real(NAMED(vIBSMun));
    SetReduction(group.gIBSMun.gRed, NAMED(pRedAliqMun), NAMED(pAliqEfetMun));
    group.vIBS = Real(NAMED(vIBS));
    group.gCBS.pCBS = Real(NAMED(pCBS));
    group.gCBS.vCBS = Real(NAMED(vCBS));
    SetReduction(group.gCBS.gRed, NAMED(pRedAliqCBS), NAMED(pAliqEfetCBS));
  });
  return done && found;
}

bool DURVO_CALL ICMSUFDest(double vBCUFDest, double pFCPUFDest, double pICMSUFDest, double pICMSInter,
                           double pICMSInterPart, double vFCPUFDest, double vICMSUFDest, double vICMSUFRemet) {
  return SucceedsOrShows([&] {
    const TNFe& nfe = CurrentModel();
    if (IsOneOf(nfe.Dest.EnderDest.UF, nfe.Emit.EnderEmit.UF, "EX")) return;
    if (nfe.Ide.indFinal != TqrmConsumidorFinal::cfConsumidorFinal) return;

    TICMSUFDest& share = LastItem().Imposto.ICMSUFDest;
    share.vBCUFDest = Fixed(NAMED(vBCUFDest));
    share.pFCPUFDest = Fixed(NAMED(pFCPUFDest));
    share.pICMSUFDest = Fixed(NAMED(pICMSUFDest));
    share.pICMSInter = Fixed(NAMED(pICMSInter));
    share.pICMSInterPart = Fixed(NAMED(pICMSInterPart));
    share.vFCPUFDest = Fixed(NAMED(vFCPUFDest));
    share.vICMSUFDest = Fixed(NAMED(vICMSUFDest));
    share.vICMSUFRemet = Fixed(NAMED(vICMSUFRemet));
  });
}

bool DURVO_CALL PIS(int32_t nItem, const char* CST, double vBC, double pPIS, double vPIS, double qBCProd,
                    double vAliqProd) {
  return Succeeds([&] {
    TDetCollectionItem* const item = FindItem(nItem);
    if (!item) return;
    TPIS& tax = item->Imposto.PIS;
    tax.CST = LerCSTPis(Text(CST));
    tax.vBC = Fixed(NAMED(vBC));
    tax.pPIS = Fixed(NAMED(pPIS));
    tax.vPIS = Fixed(NAMED(vPIS));
    SetByQuantity(tax, qBCProd, vAliqProd);
  });
}

int32_t DURVO_CALL PISST(int32_t nItem, double vBC, double pPIS, double vPIS, double qBCProd, double vAliqProd) {
  return Succeeds([&] {
    TDetCollectionItem* const item = FindItem(nItem);
    if (!item) return;
    TPISST& tax = item->Imposto.PISST;
    tax.vBc = Fixed(NAMED(vBC));
    tax.pPis = Fixed(NAMED(pPIS));
    tax.vPIS = Fixed(NAMED(vPIS));
    SetByQuantity(tax, qBCProd, vAliqProd);
  });
}

bool DURVO_CALL COFINS(int32_t nItem, const char* CST, double vBC, double pCOFINS, double vCOFINS, double qBCProd,
                       double vAliqProd, double vBCProd) {
  return Succeeds([&] {
    TDetCollectionItem* const item = FindItem(nItem);
    if (!item) return;
    TCOFINS& tax = item->Imposto.COFINS;
    tax.CST = LerCSTCofins(Text(CST));
    tax.vBC = Fixed(NAMED(vBC));
    tax.pCOFINS = Fixed(NAMED(pCOFINS));
    tax.vCOFINS = Fixed(NAMED(vCOFINS));
    SetByQuantity(tax, qBCProd, vAliqProd);
    tax.vBCProd = Fixed(NAMED(vBCProd));
  });
}

int32_t DURVO_CALL COFINSST(int32_t nItem, double vBC, double pCOFINS, double vCOFINS, double qBCProd,
                            double vAliqProd) {
  return Succeeds([&] {
    TDetCollectionItem* const item = FindItem(nItem);
    if (!item) return;
    TCOFINSST& tax = item->Imposto.COFINSST;
    tax.vBC = Fixed(NAMED(vBC));
    tax.pCOFINS = Fixed(NAMED(pCOFINS));
    tax.vCOFINS = Fixed(NAMED(vCOFINS));
    SetByQuantity(tax, qBCProd, vAliqProd);
  });
}

int32_t DURVO_CALL ImpostoDevol(int32_t nItem, double vIPIDevol, double pDevol) {
  const bool done = Succeeds([&] {
    TDetCollectionItem* const item = FindItem(nItem);
    if (!item) return;
    item->vIPIDevol = Fixed(NAMED(vIPIDevol));
    item->pDevol = Fixed(NAMED(pDevol));
  });
  return done ? -1 : 0;
}
