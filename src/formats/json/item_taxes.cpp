// The object "imposto" of an item, but for the ICMS group and the tax reform.
#include "document/model/positive.h"
#include "formats/json/objects.h"

namespace zelt {
namespace {

// Maps the taxes of an item in both directions, except that the ICMS group goes to MapIcms and the
// reform taxes to MapReformTaxes. MapItemTaxes is the way in and takes the whole invoice, since
// the issuer's regime, the operation type and the document model affect single taxes. The
// conditions choose between alternative groups for writing; a read tries each group and takes what
// is there. PIS and COFINS share their code through Contribution, which carries the differing key
// names.
void MapDestinationIcms(JsonMapper& json, TICMSUFDest& tax) {
  json.Fields({{"vBCUFDest", tax.vBCUFDest},
               {"vBCFCPUFDest", tax.vBCFCPUFDest},
               {"pFCPUFDest", tax.pFCPUFDest},
               {"pICMSUFDest", tax.pICMSUFDest},
               {"pICMSInter", tax.pICMSInter},
               {"pICMSInterPart", tax.pICMSInterPart},
               {"vFCPUFDest", tax.vFCPUFDest},
               {"vICMSUFDest", tax.vICMSUFDest},
               {"vICMSUFRemet", tax.vICMSUFRemet}});
}

void MapTaxedIpi(JsonMapper& json, TIPI& ipi) {
  // Decides between the two ways to state the tax, by unit or by rate, and only one pair is
  // written. With qUnid at 10 and vUnid at 0.5 the sum is positive, so vBC and pIPI are left out
  // even if they are set.
  const bool by_unit = SumIsPositive(ipi.qUnid, ipi.vUnid);
  json.Fields({{"CST", ipi.CST}});
  json.Fields(by_unit, {{"qUnid", ipi.qUnid}, {"vUnid", ipi.vUnid}});
  json.Fields(!by_unit, {{"vBC", ipi.vBC}, {"pIPI", ipi.pIPI}});
  json.Fields({{"vIPI", ipi.vIPI}});
}

void MapIpi(JsonMapper& json, TIPI& ipi, TTipoNFe operation) {
  using enum TqrmCstIpi;
  json.Fields({{"CNPJProd", ipi.CNPJProd}, {"cSelo", ipi.cSelo}, {"qSelo", ipi.qSelo}, {"cEnq", ipi.cEnq}});
  if (json.Reading()) ipi.CST = operation == TTipoNFe::tnEntrada ? ipi53 : ipi03;  // stays when neither group is there
  // Object reports whether the group was written or found, so IPINT is the alternative for both
  // directions. Codes 00, 49, 50 and 99 carry amounts; any other code, such as ipi53, goes into
  // IPINT alone.
  if (!json.Object("IPITrib", IsOneOf(ipi.CST, ipi00, ipi49, ipi50, ipi99), ipi, MapTaxedIpi)) {
    json.Object("IPINT", kAlways, {{"CST", ipi.CST}});
  }
}

// PIS and COFINS, plain or by substitution, differ only in their names.
struct Contribution {
  // The tables in MapContributions fill these by position, so their entries must keep this order:
  // base, rate, quantity, unit rate, value, code.
  JsonField base, rate, quantity, unit_rate, value;
  JsonField code;  // the CST, or the substitution's indicator
};

// The code is compared as text, which matches the numeric order because the codes have two digits:
// "01" gives Aliq, "03" Qtde, "06" NT and "49" Outr. The four ranges do not overlap, so one group
// is written. An empty text sorts before "02" and falls under Aliq.
void MapContribution(JsonMapper& json, const std::string& name, std::string_view cst, const Contribution& tax) {
  json.Object(name, kAlways, [&](JsonMapper& groups) {
    groups.Object(name + "Aliq", cst <= "02", {tax.code, tax.base, tax.rate, tax.value});
    groups.Object(name + "Qtde", cst == "03", {tax.code, tax.quantity, tax.unit_rate, tax.value});
    groups.Object(name + "NT", cst >= "04" && cst <= "09", {tax.code});
    groups.Object(name + "Outr", cst > "09", [&](JsonMapper& other) {
      other.Fields({tax.code});
      other.Fields(kIfAnySet, {tax.base, tax.rate});
      // The value sits with the quantity, so a set value brings out all three. With a base of 100,
      // a rate of 2 and a value of 2, the group holds both pairs, the quantity and unit rate being
      // 0.
      other.Fields(kIfAnySet, {tax.quantity, tax.unit_rate, tax.value});
    });
  });
}

void MapSubstitution(JsonMapper& json, std::string_view name, std::string_view indicator, const Contribution& tax) {
  // The rate form wins: if the base or the rate is set, the quantity pair is not written. With
  // neither set, the quantity form is used.
  const bool by_rate = tax.base.IsSet() || tax.rate.IsSet();
  // The value does not count here, so a substitution that has only its value set is not written at
  // all.
  json.Object(name, by_rate || tax.quantity.IsSet() || tax.unit_rate.IsSet(), [&](JsonMapper& group) {
    group.Fields(by_rate, {tax.base, tax.rate});
    group.Fields(!by_rate, {tax.quantity, tax.unit_rate});
    group.Fields({tax.value});
    group.Fields(!indicator.empty(), {tax.code});
  });
}

void MapContributions(JsonMapper& json, TImposto& taxes) {
  TPIS& pis = taxes.PIS;
  MapContribution(json, "PIS", ToCode(pis.CST),
                  {{"vBC", pis.vBC},
                   {"pPIS", pis.pPIS},
                   {"qBCProd", pis.qBCProd},
                   {"vAliqProd", pis.vAliqProd},
                   {"vPIS", pis.vPIS},
                   {"CST", pis.CST}});
  TPISST& pis_st = taxes.PISST;
  MapSubstitution(json, "PISST", ToCode(pis_st.indSomaPISST),
                  {{"vBC", pis_st.vBc},
                   {"pPIS", pis_st.pPis},
                   {"qBCProd", pis_st.qBCProd},
                   {"vAliqProd", pis_st.vAliqProd},
                   {"vPIS", pis_st.vPIS},
                   {"indSomaPISST", pis_st.indSomaPISST}});
  TCOFINS& cofins = taxes.COFINS;
  MapContribution(json, "COFINS", ToCode(cofins.CST),
                  {{"vBC", cofins.vBC},
                   {"pCOFINS", cofins.pCOFINS},
                   {"qBCProd", cofins.qBCProd},
                   {"vAliqProd", cofins.vAliqProd},
                   {"vCOFINS", cofins.vCOFINS},
                   {"CST", cofins.CST}});
  TCOFINSST& cofins_st = taxes.COFINSST;
  MapSubstitution(json, "COFINSST", ToCode(cofins_st.indSomaCOFINSST),
                  {{"vBC", cofins_st.vBC},
                   {"pCOFINS", cofins_st.pCOFINS},
                   {"qBCProd", cofins_st.qBCProd},
                   {"vAliqProd", cofins_st.vAliqProd},
                   {"vCOFINS", cofins_st.vCOFINS},
                   {"indSomaCOFINSST", cofins_st.indSomaCOFINSST}});
}

void MapServiceTax(JsonMapper& json, TISSQN& tax) {
  json.Fields({{"vBC", tax.vBC},
               {"vAliq", tax.vAliq},
               {"vISSQN", tax.vISSQN},
               {"cMunFG", tax.cMunFG},
               {"cListServ", tax.cListServ},
               {"cSitTrib", tax.cSitTrib},
               {"vDeducao", tax.vDeducao},
               {"vOutro", tax.vOutro},
               {"vDescIncond", tax.vDescIncond},
               {"vDescCond", tax.vDescCond},
               {"vISSRet", tax.vISSRet},
               {"indISS", tax.indISS},
               {"cServico", tax.cServico},
               {"cMun", tax.cMun},
               {"cPais", tax.cPais},
               {"nProcesso", tax.nProcesso},
               {"indIncentivo", tax.indIncentivo}});
}

}  // namespace

void MapItemTaxes(JsonMapper& json, TImposto& taxes, const TNFe& nfe) {
  json.Fields({{"vTotTrib", taxes.vTotTrib}});
  TICMS& icms = taxes.ICMS;
  // Either code is enough, as the regime decides later which of the two is used. The lambda is
  // there to pass that regime on to MapIcms.
  json.Object("ICMS", icms.CST != TCSTIcms::cstVazio || icms.CSOSN != TCSOSNIcms::csosnVazio,
              [&](JsonMapper& groups) { MapIcms(groups, icms, nfe.Emit.CRT); });
  TICMSUFDest& share = taxes.ICMSUFDest;
  // Only the base and the share percentage count; an amount such as vICMSUFDest does not bring the
  // object about alone.
  json.Object("ICMSUFDest", share.vBCUFDest != 0 || share.pICMSInterPart > 0, share, MapDestinationIcms);
  // Always written, so an item without any IPI amounts still states its IPI code.
  json.Object("IPI", kAlways, [&](JsonMapper& ipi) { MapIpi(ipi, taxes.IPI, nfe.Ide.tpNF); });
  TII& ii = taxes.II;
  json.Object("II", kIfAnySet, {{"vBC", ii.vBc}, {"vDespAdu", ii.vDespAdu}, {"vII", ii.vII}, {"vIOF", ii.vIOF}});
  MapContributions(json, taxes);
  TISSQN& iss = taxes.ISSQN;
  // The base counts when it differs from 0, even if negative, while the rate, the tax and the city
  // code must be positive. A service code alone is also enough.
  json.Object("ISSQN", iss.vBC != 0 || AnyPositive(iss.vAliq, iss.vISSQN, iss.cMunFG) || !iss.cListServ.empty(), iss,
              MapServiceTax);
  MapReformTaxes(json, taxes, nfe.Ide.modelo);
}

}  // namespace zelt
