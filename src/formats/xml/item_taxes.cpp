/*
 * Reads the taxes of one invoice item into TImposto. LerImposto looks up each tax's element and
 * passes it to a reader or a Read table; an absent element leaves its part of the model alone.
 * ICMS, IPI, PIS and COFINS come wrapped in variant groups whose names carry meaning, so their
 * readers try the possible names and let the one found fill a shared structure. The kind of
 * operation matters for IPI alone, where it picks the default code.
 */
#include "formats/xml/groups.h"

namespace zelt::xml_reading {
namespace {

// Where an item has several, the last of this list wins.
constexpr std::string_view kIcmsGroups[] = {
    "ICMS00",    "ICMS02",    "ICMS10",    "ICMS15",    "ICMS20",    "ICMS30",   "ICMS40",
    "ICMS51",    "ICMS53",    "ICMS60",    "ICMS61",    "ICMS70",    "ICMS90",   "ICMSSN101",
    "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500", "ICMSSN900", "ICMSPart", "ICMSST"};

// One table serves all the ICMS variants: it holds the fields of every variant, and rows that the
// given one lacks are set to their empty value. Calling it for a second group therefore replaces
// nearly everything the first one stored instead of merging the two. A new ICMS element needs a
// row here, whichever variant carries it.
void LerGrupoICMS(TZeltXmlNode node, TICMS& t) {
  if (!node) return;
  Read(node,
       {{"orig", t.orig},         {"CST", t.CST},           {"CSOSN", t.CSOSN},     {"modBC", t.modBC},
        {"pRedBC", t.pRedBC},     {"vBC", t.vBC},           {"pICMS", t.pICMS},     {"vICMSOp", t.vICMSOp},
        {"pDif", t.pDif},         {"vICMSDif", t.vICMSDif}, {"vICMS", t.vICMS},     {"vBCFCP", t.vBCFCP},
        {"pFCP", t.pFCP},         {"vFCP", t.vFCP},         {"pFCPDif", t.pFCPDif}, {"vFCPDif", t.vFCPDif},
        {"vFCPEfet", t.vFCPEfet}, {"pBCOp", t.pBCOp},       {"pCredSN", t.pCredSN}, {"vCredICMSSN", t.vCredICMSSN}});
  // Substitution, due now or retained before.
  Read(node, {{"modBCST", t.modBCST},
              {"pMVAST", t.pMVAST},
              {"pRedBCST", t.pRedBCST},
              {"vBCST", t.vBCST},
              {"pICMSST", t.pICMSST},
              {"vICMSST", t.vICMSST},
              {"vBCFCPST", t.vBCFCPST},
              {"pFCPST", t.pFCPST},
              {"vFCPST", t.vFCPST},
              {"UFST", t.UFST},
              {"vBCSTRet", t.vBCSTRet},
              {"vICMSSTRet", t.vICMSSTRet},
              {"vBCFCPSTRet", t.vBCFCPSTRet},
              {"pFCPSTRet", t.pFCPSTRet},
              {"vFCPSTRet", t.vFCPSTRet},
              {"pST", t.pST},
              {"vBCSTDest", t.vBCSTDest},
              {"vICMSSTDest", t.vICMSSTDest},
              {"pRedBCEfet", t.pRedBCEfet},
              {"vBCEfet", t.vBCEfet},
              {"pICMSEfet", t.pICMSEfet},
              {"vICMSEfet", t.vICMSEfet},
              {"vICMSSubstituto", t.vICMSSubstituto}});
  // Relief.
  Read(node, {{"vICMSDeson", t.vICMSDeson},
              {"motDesICMS", t.motDesICMS},
              {"vICMSSTDeson", t.vICMSSTDeson},
              {"motDesICMSST", t.motDesICMSST},
              {"indDeduzDeson", t.indDeduzDeson},
              {"cBenefRBC", t.cBenefRBC}});
  // Single-phase taxation of fuels.
  Read(node, {{"adRemICMS", t.adRemICMS},
              {"vICMSMono", t.vICMSMono},
              {"adRemICMSReten", t.adRemICMSReten},
              {"vICMSMonoReten", t.vICMSMonoReten},
              {"vICMSMonoDif", t.vICMSMonoDif},
              {"adRemICMSRet", t.adRemICMSRet},
              {"vICMSMonoRet", t.vICMSMonoRet},
              {"qBCMono", t.qBCMono},
              {"qBCMonoReten", t.qBCMonoReten},
              {"qBCMonoRet", t.qBCMonoRet},
              {"vICMSMonoOp", t.vICMSMonoOp},
              {"pRedAdRem", t.pRedAdRem}});
  // Depends on pRedAdRem having been read just above. Without a reduction the reason keeps its
  // former value, instead of receiving the fallback code that an absent element would give.
  if (t.pRedAdRem != 0) Read(node, {{"motRedAdRem", t.motRedAdRem}});
}

void LerICMS(TZeltXmlNode node, TICMS& icms) {
  // Names not found return at once from LerGrupoICMS. If ICMS00 and ICMS60 were both present, the
  // item would end with the CST of ICMS60, and with a vBC of 0 if that group had none.
  for (std::string_view group : kIcmsGroups) LerGrupoICMS(node.Find(group), icms);

  // Only the group's name tells these variants from the plain codes.
  using enum TCSTIcms;
  // Runs after the loop because it rewrites the CST that the loop has read. Code 10 inside
  // ICMSPart becomes cstPart10, while the same code inside ICMS10 stays cst10. Codes other than
  // those tested are left as read.
  if (node.Find("ICMSPart")) {
    if (icms.CST == cst10) icms.CST = cstPart10;
    if (icms.CST == cst90) icms.CST = cstPart90;
  } else if (node.Find("ICMSST")) {
    if (icms.CST == cst41) icms.CST = cstRep41;
    if (icms.CST == cst60) icms.CST = cstRep60;
  }
}

void LerIPI(TZeltXmlNode node, TTipoNFe operation, TIPI& ipi) {
  if (!node) return;
  Read(node, {{"clEnq", ipi.clEnq},
              {"CNPJProd", ipi.CNPJProd},
              {"cSelo", ipi.cSelo},
              {"qSelo", ipi.qSelo},
              {"cEnq", ipi.cEnq}});
  // The default must come before the two reads below, which overwrite it when their group is
  // present. An entry whose IPI has neither IPITrib nor IPINT keeps ipi53, and any other operation
  // keeps ipi03. If the IPI element itself is absent, the function has returned already and no
  // default is set.
  ipi.CST = operation == TTipoNFe::tnEntrada ? TqrmCstIpi::ipi53 : TqrmCstIpi::ipi03;
  Read(node.Find("IPITrib"), {{"CST", ipi.CST},
                              {"vBC", ipi.vBC},
                              {"qUnid", ipi.qUnid},
                              {"vUnid", ipi.vUnid},
                              {"pIPI", ipi.pIPI},
                              {"vIPI", ipi.vIPI}});
  Read(node.Find("IPINT"), {{"CST", ipi.CST}});
}

// PIS and COFINS differ only in their names.
template <class Tax>
void ReadContribution(TZeltXmlNode imposto, const std::string& name, Tax& tax, const Field& rate, const Field& value) {
  // The name is used twice: "PIS" finds the outer group, then "PISAliq", "PISQtde", "PISNT" and
  // "PISOutr" are looked up inside it. The caller supplies the rate and value rows because their
  // tags contain the tax's name, such as pPIS and pCOFINS.
  const TZeltXmlNode node = imposto.Find(name);
  // The rows are built once and shared by the four tables below. A Field keeps a pointer to its
  // target, so copying a row into a table still fills the same tax.
  const Field cst{"CST", tax.CST}, base{"vBC", tax.vBC};
  const Field quantity{"qBCProd", tax.qBCProd}, unit_rate{"vAliqProd", tax.vAliqProd};
  // The variant found decides what is touched: a rate on a base, a quantity with a unit rate, the
  // code alone, or both ways of charging. With PISNT the amounts keep the values they had, since
  // no row names them.
  Read(node.Find(name + "Aliq"), {cst, base, rate, value});
  Read(node.Find(name + "Qtde"), {cst, quantity, unit_rate, value});
  Read(node.Find(name + "NT"), {cst});
  Read(node.Find(name + "Outr"), {cst, base, rate, quantity, unit_rate, value});
}

void LerICMSUFDest(TZeltXmlNode node, TICMSUFDest& t) {
  Read(node, {{"vBCUFDest", t.vBCUFDest},
              {"vBCFCPUFDest", t.vBCFCPUFDest},
              {"pFCPUFDest", t.pFCPUFDest},
              {"pICMSUFDest", t.pICMSUFDest},
              {"pICMSInter", t.pICMSInter},
              {"pICMSInterPart", t.pICMSInterPart},
              {"vFCPUFDest", t.vFCPUFDest},
              {"vICMSUFDest", t.vICMSUFDest},
              {"vICMSUFRemet", t.vICMSUFRemet}});
}

// Each tag equals its field's name, and the field's type alone selects the conversion, so changing
// a type in TISSQN changes how the text is read.
void LerISSQN(TZeltXmlNode node, TISSQN& t) {
  Read(node, {{"vBC", t.vBC},
              {"vAliq", t.vAliq},
              {"vISSQN", t.vISSQN},
              {"cMunFG", t.cMunFG},
              {"cListServ", t.cListServ},
              {"cSitTrib", t.cSitTrib},
              {"vDeducao", t.vDeducao},
              {"vOutro", t.vOutro},
              {"vDescIncond", t.vDescIncond},
              {"vDescCond", t.vDescCond},
              {"vISSRet", t.vISSRet},
              {"indISS", t.indISS},
              {"cServico", t.cServico},
              {"cMun", t.cMun},
              {"cPais", t.cPais},
              {"nProcesso", t.nProcesso},
              {"indIncentivo", t.indIncentivo}});
}

}  // namespace

// Needs no presence check of its own: from an absent node every Find gives an absent node, and the
// readers then change nothing.
void LerImposto(TZeltXmlNode node, TTipoNFe operation, TImposto& imposto) {
  Read(node, {{"vTotTrib", imposto.vTotTrib}});
  LerICMS(node.Find("ICMS"), imposto.ICMS);
  LerICMSUFDest(node.Find("ICMSUFDest"), imposto.ICMSUFDest);
  LerIPI(node.Find("IPI"), operation, imposto.IPI);
  TII& ii = imposto.II;
  Read(node.Find("II"), {{"vBC", ii.vBc}, {"vDespAdu", ii.vDespAdu}, {"vII", ii.vII}, {"vIOF", ii.vIOF}});

  TPIS& pis = imposto.PIS;
  ReadContribution(node, "PIS", pis, {"pPIS", pis.pPIS}, {"vPIS", pis.vPIS});
  TPISST& pis_st = imposto.PISST;
  // A flat group without variants, so base, rate and quantity stand in one table. Its pPIS and
  // vPIS tags repeat those of PIS but fill pis_st.
  Read(node.Find("PISST"), {{"vBC", pis_st.vBc},
                            {"pPIS", pis_st.pPis},
                            {"qBCProd", pis_st.qBCProd},
                            {"vAliqProd", pis_st.vAliqProd},
                            {"vPIS", pis_st.vPIS},
                            {"indSomaPISST", pis_st.indSomaPISST}});
  TCOFINS& cofins = imposto.COFINS;
  ReadContribution(node, "COFINS", cofins, {"pCOFINS", cofins.pCOFINS}, {"vCOFINS", cofins.vCOFINS});
  TCOFINSST& cofins_st = imposto.COFINSST;
  Read(node.Find("COFINSST"), {{"vBC", cofins_st.vBC},
                               {"pCOFINS", cofins_st.pCOFINS},
                               {"qBCProd", cofins_st.qBCProd},
                               {"vAliqProd", cofins_st.vAliqProd},
                               {"vCOFINS", cofins_st.vCOFINS},
                               {"indSomaCOFINSST", cofins_st.indSomaCOFINSST}});

  // The last three taxes, too, are looked up here and passed on even when absent; their readers
  // deal with that.
  LerISSQN(node.Find("ISSQN"), imposto.ISSQN);
  LerIS(node.Find("IS"), imposto.ISel);
  LerIBSCBS(node.Find("IBSCBS"), imposto.IBSCBS);
}

}  // namespace zelt::xml_reading
