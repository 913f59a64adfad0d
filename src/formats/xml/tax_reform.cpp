#include "formats/xml/groups.h"

namespace zelt::xml_reading {
namespace {

// The state's IBS, the municipality's IBS and the CBS have one shape.
template <class Share>
void ReadShare(TZeltXmlNode node, Share& share, Fields rate_and_value) {
  Read(node, rate_and_value);
  Read(node.Find("gDif"), {{"pDif", share.gDif.pDif}, {"vDif", share.gDif.vDif}});
  Read(node.Find("gDevTrib"), {{"vDevTrib", share.gDevTrib.vDevTrib}});
  Read(node.Find("gRed"), {{"pRedAliq", share.gRed.pRedAliq}, {"pAliqEfet", share.gRed.pAliqEfet}});
}

void LerGTribRegular(TZeltXmlNode node, TgTribRegular& g) {
  Read(node, {Strict("CSTReg", g.CSTReg),
              {"cClassTribReg", g.cClassTribReg},
              {"pAliqEfetRegIBSUF", g.pAliqEfetRegIBSUF},
              {"vTribRegIBSUF", g.vTribRegIBSUF},
              {"pAliqEfetRegIBSMun", g.pAliqEfetRegIBSMun},
              {"vTribRegIBSMun", g.vTribRegIBSMun},
              {"pAliqEfetRegCBS", g.pAliqEfetRegCBS},
              {"vTribRegCBS", g.vTribRegCBS}});
}

void LerGTribCompraGov(TZeltXmlNode node, TgTribCompraGov& g) {
  Read(node, {{"pAliqIBSUF", g.pAliqIBSUF},
              {"vTribIBSUF", g.vTribIBSUF},
              {"pAliqIBSMun", g.pAliqIBSMun},
              {"vTribIBSMun", g.vTribIBSMun},
              {"pAliqCBS", g.pAliqCBS},
              {"vTribCBS", g.vTribCBS}});
}

void LerGIBSCBS(TZeltXmlNode node, TgIBSCBS& g) {
  Read(node, {{"vBC", g.vBC}, {"vIBS", g.vIBS}});
  ReadShare(node.Find("gIBSUF"), g.gIBSUF, {{"pIBSUF", g.gIBSUF.pIBSUF}, {"vIBSUF", g.gIBSUF.vIBSUF}});
  ReadShare(node.Find("gIBSMun"), g.gIBSMun, {{"pIBSMun", g.gIBSMun.pIBSMun}, {"vIBSMun", g.gIBSMun.vIBSMun}});
  ReadShare(node.Find("gCBS"), g.gCBS, {{"pCBS", g.gCBS.pCBS}, {"vCBS", g.gCBS.vCBS}});
  LerGTribRegular(node.Find("gTribRegular"), g.gTribRegular);
  LerGTribCompraGov(node.Find("gTribCompraGov"), g.gTribCompraGov);
}

void LerGIBSCBSMono(TZeltXmlNode node, TgIBSCBSMono& g) {
  TgMonoPadrao& own = g.gMonoPadrao;
  Read(node.Find("gMonoPadrao"), {{"qBCMono", own.qBCMono},
                                  {"adRemIBS", own.adRemIBS},
                                  {"adRemCBS", own.adRemCBS},
                                  {"vIBSMono", own.vIBSMono},
                                  {"vCBSMono", own.vCBSMono}});
  TgMonoReten& reten = g.gMonoReten;
  Read(node.Find("gMonoReten"), {{"qBCMonoReten", reten.qBCMonoReten},
                                 {"adRemIBSReten", reten.adRemIBSReten},
                                 {"vIBSMonoReten", reten.vIBSMonoReten},
                                 {"adRemCBSReten", reten.adRemCBSReten},
                                 {"vCBSMonoReten", reten.vCBSMonoReten}});
  TgMonoRet& ret = g.gMonoRet;
  Read(node.Find("gMonoRet"), {{"qBCMonoRet", ret.qBCMonoRet},
                               {"adRemIBSRet", ret.adRemIBSRet},
                               {"vIBSMonoRet", ret.vIBSMonoRet},
                               {"adRemCBSRet", ret.adRemCBSRet},
                               {"vCBSMonoRet", ret.vCBSMonoRet}});
  TgMonoDif& dif = g.gMonoDif;
  Read(node.Find("gMonoDif"), {{"pDifIBS", dif.pDifIBS},
                               {"vIBSMonoDif", dif.vIBSMonoDif},
                               {"pDifCBS", dif.pDifCBS},
                               {"vCBSMonoDif", dif.vCBSMonoDif}});
  Read(node, {{"vTotIBSMonoItem", g.vTotIBSMonoItem}, {"vTotCBSMonoItem", g.vTotCBSMonoItem}});
}

void LerGEstornoCred(TZeltXmlNode node, TgEstornoCred& g) {
  Read(node, {{"vIBSEstCred", g.vIBSEstCred}, {"vCBSEstCred", g.vCBSEstCred}});
}

void LerGIBSCBSCredPres(TZeltXmlNode node, TgIBSCBSCredPres& g) {
  Read(node, {{"pCredPres", g.pCredPres}, {"vCredPres", g.vCredPres}, {"vCredPresCondSus", g.vCredPresCondSus}});
}

void LerGCredPresOper(TZeltXmlNode node, TgCredPresOper& g) {
  Read(node, {{"vBCCredPres", g.vBCCredPres}, Strict("cCredPres", g.cCredPres)});
  LerGIBSCBSCredPres(node.Find("gIBSCredPres"), g.gIBSCredPres);
  LerGIBSCBSCredPres(node.Find("gCBSCredPres"), g.gCBSCredPres);
}

void LerGAjusteCompet(TZeltXmlNode node, TgAjusteCompet& g) {
  Read(node, {Month("competApur", g.competApur), {"vIBS", g.vIBS}, {"vCBS", g.vCBS}});
}

void LerGCredPresIBSZFM(TZeltXmlNode node, TCredPresIBSZFM& g) {
  Read(node, {Month("competApur", g.competApur),
              Strict("tpCredPresIBSZFM", g.tpCredPresIBSZFM),
              {"vCredPresIBSZFM", g.vCredPresIBSZFM}});
}

void LerGIBSTot(TZeltXmlNode node, TgIBSTot& g) {
  TgIBSUFTot& uf = g.gIBSUFTot;
  Read(node.Find("gIBSUF"), {{"vDif", uf.vDif}, {"vDevTrib", uf.vDevTrib}, {"vIBSUF", uf.vIBSUF}});
  TgIBSMunTot& mun = g.gIBSMunTot;
  Read(node.Find("gIBSMun"), {{"vDif", mun.vDif}, {"vDevTrib", mun.vDevTrib}, {"vIBSMun", mun.vIBSMun}});
  Read(node, {{"vIBS", g.vIBS}, {"vCredPres", g.vCredPres}, {"vCredPresCondSus", g.vCredPresCondSus}});
}

}  // namespace

void LerIS(TZeltXmlNode node, TgIS& tax) {
  Read(node, {Strict("CSTIS", tax.CSTIS),
              {"cClassTribIS", tax.cClassTribIS},
              {"vBCIS", tax.vBCIS},
              {"pIS", tax.pIS},
              {"pISEspec", tax.pISEspec},
              {"uTrib", tax.uTrib},
              {"qTrib", tax.qTrib},
              {"vIS", tax.vIS}});
}

void LerIBSCBS(TZeltXmlNode node, TIBSCBS& tax) {
  if (!Read(node, {Strict("CST", tax.CST), {"cClassTrib", tax.cClassTrib}, {"indDoacao", tax.indDoacao}})) return;
  LerGIBSCBS(node.Find("gIBSCBS"), tax.gIBSCBS);
  LerGIBSCBSMono(node.Find("gIBSCBSMono"), tax.gIBSCBSMono);
  Read(node.Find("gTransfCred"), {{"vIBS", tax.gTransfCred.vIBS}, {"vCBS", tax.gTransfCred.vCBS}});
  LerGAjusteCompet(node.Find("gAjusteCompet"), tax.gAjusteCompet);
  LerGEstornoCred(node.Find("gEstornoCred"), tax.gEstornoCred);
  LerGCredPresOper(node.Find("gCredPresOper"), tax.gCredPresOper);
  LerGCredPresIBSZFM(node.Find("gCredPresIBSZFM"), tax.gCredPresIBSZFM);
}

void LerIBSCBSTot(TZeltXmlNode node, TIBSCBSTot& total) {
  Read(node, {{"vBCIBSCBS", total.vBCIBSCBS}});
  LerGIBSTot(node.Find("gIBS"), total.gIBS);
  TgCBSTot& cbs = total.gCBS;
  Read(node.Find("gCBS"), {{"vDif", cbs.vDif},
                           {"vDevTrib", cbs.vDevTrib},
                           {"vCBS", cbs.vCBS},
                           {"vCredPres", cbs.vCredPres},
                           {"vCredPresCondSus", cbs.vCredPresCondSus}});
  TgMono& mono = total.gMono;
  Read(node.Find("gMono"), {{"vIBSMono", mono.vIBSMono},
                            {"vCBSMono", mono.vCBSMono},
                            {"vIBSMonoReten", mono.vIBSMonoReten},
                            {"vCBSMonoReten", mono.vCBSMonoReten},
                            {"vIBSMonoRet", mono.vIBSMonoRet},
                            {"vCBSMonoRet", mono.vCBSMonoRet}});
  LerGEstornoCred(node.Find("gEstornoCred"), total.gEstornoCred);
}

}  // namespace zelt::xml_reading
