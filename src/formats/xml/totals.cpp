#include "formats/xml/groups.h"

namespace zelt::xml_reading {
namespace {

void LerICMSTot(TZeltXmlNode node, TICMSTot& t) {
  Read(node, {{"vBC", t.vBC},
              {"vICMS", t.vICMS},
              {"vICMSDeson", t.vICMSDeson},
              {"vFCPUFDest", t.vFCPUFDest},
              {"vICMSUFDest", t.vICMSUFDest},
              {"vICMSUFRemet", t.vICMSUFRemet},
              {"vFCP", t.vFCP},
              {"vBCST", t.vBCST},
              {"vST", t.vST},
              {"vFCPST", t.vFCPST},
              {"vFCPSTRet", t.vFCPSTRet},
              {"qBCMono", t.qBCMono},
              {"vICMSMono", t.vICMSMono},
              {"qBCMonoReten", t.qBCMonoReten},
              {"vICMSMonoReten", t.vICMSMonoReten},
              {"qBCMonoRet", t.qBCMonoRet},
              {"vICMSMonoRet", t.vICMSMonoRet},
              {"vProd", t.vProd},
              {"vFrete", t.vFrete},
              {"vSeg", t.vSeg},
              {"vDesc", t.vDesc},
              {"vII", t.vII},
              {"vIPI", t.vIPI},
              {"vIPIDevol", t.vIPIDevol},
              {"vPIS", t.vPIS},
              {"vCOFINS", t.vCOFINS},
              {"vOutro", t.vOutro},
              {"vNF", t.vNF},
              {"vTotTrib", t.vTotTrib}});
}

void LerISSQNtot(TZeltXmlNode node, int version, TISSQNtot& t) {
  Read(node, {{"vServ", t.vServ}, {"vBC", t.vBC}, {"vISS", t.vISS}, {"vPIS", t.vPIS}, {"vCOFINS", t.vCOFINS}});
  if (version < kLayout3) return;
  Read(node, {{"dCompet", t.dCompet},
              {"vDeducao", t.vDeducao},
              {"vOutro", t.vOutro},
              {"vDescIncond", t.vDescIncond},
              {"vDescCond", t.vDescCond},
              {"vISSRet", t.vISSRet},
              {"cRegTrib", t.cRegTrib}});
}

void LerRetTrib(TZeltXmlNode node, TretTrib& t) {
  Read(node, {{"vRetPIS", t.vRetPIS},
              {"vRetCOFINS", t.vRetCOFINS},
              {"vRetCSLL", t.vRetCSLL},
              {"vBCIRRF", t.vBCIRRF},
              {"vIRRF", t.vIRRF},
              {"vBCRetPrev", t.vBCRetPrev},
              {"vRetPrev", t.vRetPrev}});
}

void LerDetPag(TZeltXmlNode node, TpagCollectionItem& pag) {
  Read(node, {Strict("indPag", pag.indPag),
              {"tPag", pag.tPag},
              {"xPag", pag.xPag},
              {"vPag", pag.vPag},
              {"dPag", pag.dPag},
              {"CNPJPag", pag.CNPJPag},
              {"UFPag", pag.UFPag}});
  Read(node.Find("card"), {{"tpIntegra", pag.tpIntegra},
                           {"CNPJ", pag.CNPJ},
                           {"tBand", pag.tBand},
                           {"cAut", pag.cAut},
                           {"CNPJReceb", pag.CNPJReceb},
                           {"idTermPag", pag.idTermPag}});
}

}  // namespace

void LerTotal(TZeltXmlNode node, int version, TTotal& total) {
  LerICMSTot(node.Find("ICMSTot"), total.ICMSTot);
  LerISSQNtot(node.Find("ISSQNtot"), version, total.ISSQNtot);
  LerRetTrib(node.Find("retTrib"), total.retTrib);
  Read(node.Find("ISTot"), {{"vIS", total.ISTot.vIS}});
  LerIBSCBSTot(node.Find("IBSCBSTot"), total.IBSCBSTot);
  Read(node, {{"vNFTot", total.vNFTot}});
}

void LerCobr(TZeltXmlNode node, TCobr& cobr) {
  TFat& fat = cobr.Fat;
  Read(node.Find("fat"), {{"nFat", fat.nFat}, {"vOrig", fat.vOrig}, {"vDesc", fat.vDesc}, {"vLiq", fat.vLiq}});
  ReadList(node, "dup", cobr.Dup, [](TZeltXmlNode child, TDupCollectionItem& dup) {
    Read(child, {{"nDup", dup.nDup}, {"dVenc", dup.dVenc}, {"vDup", dup.vDup}});
  });
}

void LerPag(TZeltXmlNode inf_nfe, int version, TpagCollection& payments) {
  if (version < kLayout3) return;
  if (version < kLayout4) return ReadList(inf_nfe, "pag", payments, LerDetPag);
  payments.Clear();
  const TZeltXmlNode pag = inf_nfe.Find("pag");
  Read(pag, {{"vTroco", payments.vTroco}});
  ReadList(pag, "detPag", payments, LerDetPag);
}

}  // namespace zelt::xml_reading
