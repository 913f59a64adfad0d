// An item's taxes from before the reform.
#include "common/numbers.h"
#include "document/model/positive.h"
#include "formats/ini/sections.h"

namespace zelt {
namespace {

// Takes its mapper by value because At returns a temporary, while Fields and Put need one that
// they can change.
void MapIcms(IniMapper ini, TICMS& icms) {
  // Either code is enough to read the section. With neither, or with FIM in their place, the tax
  // stays as it was. A writer always goes on.
  if (ini.Reading() && !UnlessEnd("CST", "CSOSN")(ini)) return;
  ini.Fields({{"orig|Origem", icms.orig, "0"}});
  // The codes that the reader does not know are written as empty.
  if (ini.Reading()) {
    // The default serves a section that gives only a CSOSN: its CST becomes the one for "00". A
    // CST that is present but empty does not get the default.
    icms.CST = TextoParaCSTIcms(ini.Value("CST", "00"));
  } else {
    ini.Put("CST", CSTIcmsParaTexto(icms.CST));
  }
  // When reading, an absent amount becomes 0 and the codes with a third value take that one, so no
  // earlier value survives in these fields.
  ini.Fields({{"CSOSN", icms.CSOSN},
              {"modBC|Modalidade", icms.modBC, "0"},
              {"pRedBC|PercentualReducao", icms.pRedBC},
              {"cBenefRBC", icms.cBenefRBC},
              {"vBC|ValorBase", icms.vBC},
              {"pICMS|Aliquota", icms.pICMS},
              {"vICMS|Valor", icms.vICMS},
              {"vBCFCP|ValorBaseFCP", icms.vBCFCP},
              {"pFCP|PercentualFCP", icms.pFCP},
              {"vFCP|ValorFCP", icms.vFCP},
              {"modBCST|ModalidadeST", icms.modBCST, "0"},
              {"pMVAST|PercentualMargemST", icms.pMVAST},
              {"pRedBCST|PercentualReducaoST", icms.pRedBCST},
              {"vBCST|ValorBaseST", icms.vBCST},
              {"pICMSST|AliquotaST", icms.pICMSST},
              {"vICMSST|ValorST", icms.vICMSST},
              {"vBCFCPST|ValorBaseFCPST", icms.vBCFCPST},
              {"pFCPST|PercentualFCPST", icms.pFCPST},
              {"vFCPST|ValorFCPST", icms.vFCPST},
              {"UFST", icms.UFST},
              {"pBCOp", icms.pBCOp},
              {"vBCSTRet", icms.vBCSTRet},
              {"pST", icms.pST},
              {"vICMSSTRet", icms.vICMSSTRet},
              {"vBCFCPSTRet|ValorBaseFCPSTRes", icms.vBCFCPSTRet},
              {"pFCPSTRet|PercentualFCPSTRet", icms.pFCPSTRet},
              {"vFCPSTRet|ValorFCPSTRet", icms.vFCPSTRet},
              {"motDesICMS", icms.motDesICMS, "1"},
              {"pCredSN", icms.pCredSN},
              {"vCredICMSSN", icms.vCredICMSSN},
              {"vBCSTDest", icms.vBCSTDest},
              {"vICMSSTDest", icms.vICMSSTDest},
              {"vICMSDeson", icms.vICMSDeson},
              {"vICMSOp", icms.vICMSOp},
              {"pDif", icms.pDif},
              {"vICMSDif", icms.vICMSDif},
              {"pRedBCEfet", icms.pRedBCEfet},
              {"vBCEfet", icms.vBCEfet},
              {"pICMSEfet", icms.pICMSEfet},
              {"vICMSEfet", icms.vICMSEfet},
              {"vICMSSubstituto", icms.vICMSSubstituto},
              {"vICMSSTDeson", icms.vICMSSTDeson},
              {"motDesICMSST", icms.motDesICMSST, "1"},
              {"pFCPDif", icms.pFCPDif},
              {"vFCPDif", icms.vFCPDif},
              {"vFCPEfet", icms.vFCPEfet},
              {"adRemICMS", icms.adRemICMS},
              {"vICMSMono", icms.vICMSMono},
              {"adRemICMSReten", icms.adRemICMSReten},
              {"vICMSMonoReten", icms.vICMSMonoReten},
              {"vICMSMonoDif", icms.vICMSMonoDif},
              {"adRemICMSRet", icms.adRemICMSRet},
              {"vICMSMonoRet", icms.vICMSMonoRet},
              {"qBCMono", icms.qBCMono},
              {"qBCMonoReten", icms.qBCMonoReten},
              {"pRedAdRem", icms.pRedAdRem},
              {"motRedAdRem", icms.motRedAdRem, "1"},
              {"qBCMonoRet", icms.qBCMonoRet},
              {"vICMSMonoOp", icms.vICMSMonoOp},
              {"indDeduzDeson", icms.indDeduzDeson}});
}

void MapDestinationIcms(const IniMapper& ini, TICMSUFDest& share) {
  // The reader depends on vBCUFDest alone; with the other keys filled but this one missing, the
  // section is skipped. The writer puts it without any condition.
  ini.Section("ICMSUFDEST", UnlessEnd("vBCUFDest"), kAlways,
              {{"vBCUFDest", share.vBCUFDest},
               {"vBCFCPUFDest", share.vBCFCPUFDest},
               {"pICMSUFDest", share.pICMSUFDest},
               {"pICMSInter", share.pICMSInter},
               {"pICMSInterPart", share.pICMSInterPart},
               {"vICMSUFDest", share.vICMSUFDest},
               {"vICMSUFRemet", share.vICMSUFRemet},
               {"pFCPUFDest", share.pFCPUFDest},
               {"vFCPUFDest", share.vFCPUFDest}});
}

// Answers whether the section goes on. An unknown CST is stored as the first one and hides the other keys.
template <class Cst>
bool MapCst(IniMapper& ini, Cst& cst) {
  // A missing CST, or FIM, leaves the field untouched. An unknown one has already replaced it by
  // the time the answer is false. For a writer the answer is always true.
  if (ini.Reading() && !UnlessEnd("CST")(ini)) return false;
  ini.Fields({{"CST", cst}});
  return !ini.Reading() || FromCode<Cst>(ini.Value("CST"));
}

void MapIpi(IniMapper ini, TIPI& ipi) {
  // The cEnq test has to come first, because MapCst already writes the CST and would leave a
  // section holding that key alone. A reader does not need cEnq: a known CST is enough.
  if ((!ini.Reading() && ipi.cEnq.empty()) || !MapCst(ini, ipi.CST)) return;
  ini.Fields({{"cEnq|CodigoEnquadramento", ipi.cEnq},
              {"clEnq|ClasseEnquadramento", ipi.clEnq},
              {"CNPJProd|CNPJProdutor", ipi.CNPJProd},
              {"cSelo|CodigoSeloIPI", ipi.cSelo},
              {"qSelo|QuantidadeSelos", ipi.qSelo},
              {"vBC|ValorBase", ipi.vBC},
              {"qUnid|Quantidade", ipi.qUnid},
              {"vUnid|ValorUnidade", ipi.vUnid},
              {"pIPI|Aliquota", ipi.pIPI},
              {"vIPI|Valor", ipi.vIPI}});
}

void MapImportTax(const IniMapper& ini, TII& tax) {
  // One amount other than 0 makes the writer put all four keys, zeros included. The reader asks
  // for a base, whichever other amounts are there.
  ini.Section("II", UnlessEnd("vBC|ValorBase"), kIfAnySet,
              {{"vBc|ValorBase", tax.vBc},
               {"vDespAdu|ValorDespAduaneiras", tax.vDespAdu},
               {"vII|ValorII", tax.vII},
               {"vIOF|ValorIOF", tax.vIOF}});
}

// PIS or COFINS.
template <class Tax>
void MapContribution(IniMapper ini, Tax& tax, IniField rate, IniField value) {
  if (!MapCst(ini, tax.CST)) return;
  // Has to follow MapCst, which in a reader has only just stored the CST.
  const std::string_view cst = ToCode(tax.CST);
  // The codes are compared as text, which orders two-digit codes as numbers would. "01" and "02"
  // go by rate, "03" by quantity, and "49" or above, such as "99", by both. "04" goes by neither,
  // and only its CST is written.
  const bool by_rate = IsOneOf(cst, "01", "02") || cst >= "49";
  const bool by_quantity = cst == "03" || cst >= "49";
  // A reader ignores these conditions and reads all the keys whatever the CST. They only spare the
  // writer the keys that do not apply.
  ini.Fields(by_rate, {{"vBC|ValorBase", tax.vBC}, rate});
  ini.Fields(by_quantity, {{"qBCProd|Quantidade", tax.qBCProd}, {"vAliqProd|ValorAliquota", tax.vAliqProd}});
  ini.Fields(by_rate || by_quantity, {value});
}

// The end mark is split between the base and the quantity, so that either key alone makes the section count.
bool HasBaseOrQuantity(const IniMapper& section) {
  // An absent base stands in as "F" and an absent quantity as "IM". A base of 100 alone gives
  // "100IM", a quantity of 5 alone gives "F5", and neither gives "FIM", the end mark.
  const auto joined = [&](std::string_view base, std::string_view quantity) {
    return std::string(section.Value(base, "F")).append(section.Value(quantity, "IM"));
  };
  std::string text = joined("ValorBase", "Quantidade");
  // The short names are tried only when both long ones are absent.
  if (text == kEndMark) text = joined("vBC", "qBCProd");
  return !IsOneOf(text, "", kEndMark);
}

void MapPisAndCofins(const IniMapper& ini, TImposto& taxes) {
  TPIS& pis = taxes.PIS;
  MapContribution(ini.At("PIS"), pis, {"pPIS|Aliquota", pis.pPIS}, {"vPIS|Valor", pis.vPIS});
  TPISST& pis_st = taxes.PISST;
  // The value and indSomaPISST are not among the amounts that decide, so a section with nothing
  // but vPIS filled is not written. COFINSST follows the same rule.
  ini.Section("PISST", HasBaseOrQuantity, AnyPositive(pis_st.vBc, pis_st.pPis, pis_st.qBCProd, pis_st.vAliqProd),
              {{"vBc|ValorBase", pis_st.vBc},
               {"pPis|AliquotaPerc", pis_st.pPis},
               {"qBCProd|Quantidade", pis_st.qBCProd},
               {"vAliqProd|AliquotaValor", pis_st.vAliqProd},
               {"vPIS|ValorPISST", pis_st.vPIS},
               {"indSomaPISST", pis_st.indSomaPISST}});
  TCOFINS& cofins = taxes.COFINS;
  MapContribution(ini.At("COFINS"), cofins, {"pCOFINS|Aliquota", cofins.pCOFINS}, {"vCOFINS|Valor", cofins.vCOFINS});
  TCOFINSST& cofins_st = taxes.COFINSST;
  ini.Section("COFINSST", HasBaseOrQuantity,
              AnyPositive(cofins_st.vBC, cofins_st.pCOFINS, cofins_st.qBCProd, cofins_st.vAliqProd),
              {{"vBC|ValorBase", cofins_st.vBC},
               {"pCOFINS|AliquotaPerc", cofins_st.pCOFINS},
               {"qBCProd|Quantidade", cofins_st.qBCProd},
               {"vAliqProd|AliquotaValor", cofins_st.vAliqProd},
               {"vCOFINS|ValorCOFINSST", cofins_st.vCOFINS},
               {"indSomaCOFINSST", cofins_st.indSomaCOFINSST}});
}

void MapIssqn(const IniMapper& ini, TISSQN& tax) {
  // Both directions require a base above 0. A missing or zero base makes the reader skip the
  // section and keep the tax as it was, even if other keys are filled.
  const auto has_base = [](const IniMapper& section) {
    return TextoParaFloatPadrao(section.Value("ValorBase|vBC"), 0) > 0;
  };
  // Once the base is accepted, cMunFG has to be a whole number: anything else is an error, not a
  // 0. The base is written as vBC, the starred name, although the reader tries ValorBase first.
  ini.Section("ISSQN", has_base, tax.vBC > 0,
              {{"ValorBase|*vBC", tax.vBC},
               {"vAliq|Aliquota", tax.vAliq},
               {"vISSQN|ValorISSQN", tax.vISSQN},
               IniField::WholeNumber("cMunFG|MunicipioFatoGerador", tax.cMunFG),
               {"cListServ|CodigoServico", tax.cListServ},
               {"cSitTrib", tax.cSitTrib},
               {"vDeducao|ValorDeducao", tax.vDeducao},
               {"vOutro|ValorOutro", tax.vOutro},
               {"vDescIncond|ValorDescontoIncondicional", tax.vDescIncond},
               {"vDescCond|vDescontoCondicional", tax.vDescCond},
               {"vISSRet|ValorISSRetido", tax.vISSRet},
               {"indISS", tax.indISS},
               {"cServico", tax.cServico},
               {"cMun", tax.cMun},
               {"cPais", tax.cPais, "1058"},
               {"nProcesso", tax.nProcesso},
               {"indIncentivo", tax.indIncentivo}});
}

}  // namespace

// `ini` has to be the mapper of the item's own list entry. At keeps the entry's number, so the
// second item's taxes go to ICMS002, IPI002 and so on; with the document's mapper all items would
// share one unnumbered set of sections.
void MapItemTaxes(const IniMapper& ini, TImposto& taxes) {
  MapIcms(ini.At("ICMS"), taxes.ICMS);
  MapDestinationIcms(ini, taxes.ICMSUFDest);
  MapIpi(ini.At("IPI"), taxes.IPI);
  MapImportTax(ini, taxes.II);
  MapPisAndCofins(ini, taxes);
  MapIssqn(ini, taxes.ISSQN);
}

}  // namespace zelt
