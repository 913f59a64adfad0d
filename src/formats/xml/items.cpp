/*
 * Reads one item of an invoice, from product data to taxes, returned goods and remarks, and
 * appends it to the model. LerDet creates the item, then passes its product element to LerProd and
 * its tax element to LerImposto. LerProd in turn calls the readers for imports, exports, batches,
 * vehicles, medicines, weapons and fuel. The layout version and the kind of operation are taken
 * from the invoice itself, so both must be in the model before the first item is read.
 */
#include "formats/xml/groups.h"

namespace zelt::xml_reading {
namespace {

void LerDI(TZeltXmlNode node, TDICollectionItem& di) {
  // ReadParty stores whichever of CNPJ or CPF the group has in di.CNPJ, despite the field's name.
  // The two Number rows go through an integer, so "01" is taken as "1".
  ReadParty(node, di.CNPJ,
            {{"nDI", di.nDi},
             {"dDI", di.dDi},
             {"xLocDesemb", di.xLocDesemb},
             {"UFDesemb", di.UFDesemb},
             {"dDesemb", di.dDesemb},
             Number("tpViaTransp", di.tpViaTransp),
             {"vAFRMM", di.vAFRMM},
             Number("tpIntermedio", di.tpIntermedio),
             {"UFTerceiro", di.UFTerceiro},
             {"cExportador", di.cExportador}});
  // Runs for a present DI even when it has no adi child, which leaves the list empty.
  ReadList(node, "adi", di.adi, [](TZeltXmlNode child, TAdiCollectionItem& adi) {
    Read(child, {{"nAdicao", adi.nAdicao},
                 {"nSeqAdic", adi.nSeqAdi},
                 {"cFabricante", adi.cFabricante},
                 {"vDescDI", adi.vDescDI},
                 {"nDraw", adi.nDraw}});
  });
}

void LerDetExport(TZeltXmlNode node, TdetExportCollectionItem& detail) {
  Read(node, {{"nDraw", detail.nDraw}});
  // The nested exportInd is flattened into the same item as nDraw. Without it, nRE, chNFe and
  // qExport are not touched.
  Read(node.Find("exportInd"), {{"nRE", detail.nRE}, {"chNFe", detail.chNFe}, {"qExport", detail.qExport}});
}

void LerRastro(TZeltXmlNode node, TRastroCollectionItem& batch) {
  Read(node, {{"nLote", batch.nLote},
              {"qLote", batch.qLote},
              {"dFab", batch.dFab},
              {"dVal", batch.dVal},
              {"cAgreg", batch.cAgreg}});
}

void LerVeicProd(TZeltXmlNode node, TveicProd& v) {
  // Some fields differ from their tags in case, as tpOP and Cilin do; the tag must keep the XML
  // spelling, since XML names are case-sensitive.
  Read(node, {{"tpOp", v.tpOP},     {"chassi", v.chassi},
              {"cCor", v.cCor},     {"xCor", v.xCor},
              {"pot", v.pot},       {"cilin", v.Cilin},
              {"pesoL", v.pesoL},   {"pesoB", v.pesoB},
              {"nSerie", v.nSerie}, {"tpComb", v.tpComb},
              {"nMotor", v.nMotor}, {"CMT", v.CMT},
              {"dist", v.dist},     {"anoMod", v.anoMod},
              {"anoFab", v.anoFab}, {"tpPint", v.tpPint},
              {"tpVeic", v.tpVeic}, {"espVeic", v.espVeic},
              {"VIN", v.VIN},       {"condVeic", v.condVeic},
              {"cMod", v.cMod},     {"cCorDENATRAN", v.cCorDENATRAN},
              {"lota", v.lota},     {"tpRest", v.tpRest}});
}

void LerMed(TZeltXmlNode node, TMedCollectionItem& med) {
  Read(node, {{"cProdANVISA", med.cProdANVISA},
              {"xMotivoIsencao", med.xMotivoIsencao},
              {"nLote", med.nLote},
              {"qLote", med.qLote},
              {"dFab", med.dFab},
              {"dVal", med.dVal},
              {"vPMC", med.vPMC}});
}

void LerArma(TZeltXmlNode node, TArmaCollectionItem& arma) {
  Read(node, {{"tpArma", arma.tpArma}, {"nSerie", arma.nSerie}, {"nCano", arma.nCano}, {"descr", arma.descr}});
}

void LerComb(TZeltXmlNode node, TComb& comb) {
  // Spares the lookups below, which could find nothing in an absent group.
  if (!node) return;
  Read(node, {{"cProdANP", comb.cProdANP},
              {"pMixGN", comb.pMixGN},
              {"descANP", comb.descANP},
              {"pGLP", comb.pGLP},
              {"pGNn", comb.pGNn},
              {"pGNi", comb.pGNi},
              {"vPart", comb.vPart},
              {"CODIF", comb.CODIF},
              {"qTemp", comb.qTemp},
              {"UFCons", comb.UFcons},
              {"pBio", comb.pBio}});
  TCIDE& cide = comb.CIDE;
  Read(node.Find("CIDE"), {{"qBCProd", cide.qBCProd}, {"vAliqProd", cide.vAliqProd}, {"vCIDE", cide.vCIDE}});
  Tencerrante& pump = comb.encerrante;
  Read(node.Find("encerrante"), {{"nBico", pump.nBico},
                                 {"nBomba", pump.nBomba},
                                 {"nTanque", pump.nTanque},
                                 {"vEncIni", pump.vEncIni},
                                 {"vEncFin", pump.vEncFin}});
  // Empties and refills the list whenever comb is present, while the single groups around it keep
  // their values if their own element is missing.
  ReadList(node, "origComb", comb.origComb, [](TZeltXmlNode child, TorigCombCollectionItem& origin) {
    Read(child, {{"indImport", origin.indImport}, {"cUFOrig", origin.cUFOrig}, {"pOrig", origin.pOrig}});
  });
  TICMSComb& icms = comb.ICMS;
  Read(node.Find("ICMSComb"),
       {{"vBCICMS", icms.vBCICMS}, {"vICMS", icms.vICMS}, {"vBCICMSST", icms.vBCICMSST}, {"vICMSST", icms.vICMSST}});
  TICMSInter& inter = comb.ICMSInter;
  Read(node.Find("ICMSInter"), {{"vBCICMSSTDest", inter.vBCICMSSTDest}, {"vICMSSTDest", inter.vICMSSTDest}});
  TICMSCons& cons = comb.ICMSCons;
  // UFCons occurs at two levels: this row fills the field of ICMSCons, and the one in the first
  // table fills that of comb.
  Read(node.Find("ICMSCons"),
       {{"vBCICMSSTCons", cons.vBCICMSSTCons}, {"vICMSSTCons", cons.vICMSSTCons}, {"UFCons", cons.UFcons}});
}

void LerGCred(TZeltXmlNode node, TCredPresumidoCollectionItem& credit) {
  Read(node, {{"cCredPresumido", credit.cCredPresumido},
              {"pCredPresumido", credit.pCredPresumido},
              {"vCredPresumido", credit.vCredPresumido}});
}

void LerProd(TZeltXmlNode node, int version, TProd& prod) {
  Read(node, {{"cProd", prod.cProd},
              {"cEAN", prod.cEAN},
              {"cBarra", prod.cBarra},
              {"xProd", prod.xProd},
              {"NCM", prod.NCM},
              {"CEST", prod.CEST}});
  // In older layouts these elements are not looked up, so the three fields and the CredPresumido
  // list keep what they held.
  if (version >= kLayout4) {
    Read(node, {{"indEscala", prod.indEscala}, {"CNPJFab", prod.CNPJFab}, {"cBenef", prod.cBenef}});
    ReadList(node, "gCred", prod.CredPresumido, LerGCred);
  }
  // Strict makes an unknown code throw instead of turning into the fallback; an absent element
  // counts as empty and passes.
  Read(node, {Strict("tpCredPresIBSZFM", prod.tpCredPresIBSZFM)});
  Read(node, {{"EXTIPI", prod.EXTIPI},
              {"CFOP", prod.CFOP},
              {"uCom", prod.uCom},
              {"qCom", prod.qCom},
              {"vUnCom", prod.vUnCom},
              {"vProd", prod.vProd},
              {"cEANTrib", prod.cEANTrib},
              {"cBarraTrib", prod.cBarraTrib},
              {"uTrib", prod.uTrib},
              {"qTrib", prod.qTrib},
              {"vUnTrib", prod.vUnTrib},
              {"vFrete", prod.vFrete},
              {"vSeg", prod.vSeg},
              {"vDesc", prod.vDesc},
              {"vOutro", prod.vOutro},
              {"indTot", prod.IndTot},
              {"xPed", prod.xPed},
              {"nItemPed", prod.nItemPed},
              {"nRECOPI", prod.nRECOPI},
              {"nFCI", prod.nFCI},
              {"indBemMovelUsado", prod.indBemMovelUsado}});
  // NVE is a repeated element with bare text and no children, so there is no table to apply and
  // its own text is stored. Entries are appended, without the clearing that ReadList does.
  for (TZeltXmlNode nve : node.FindAll("NVE")) prod.NVE.New().NVE = NodeText(nve);
  ReadList(node, "DI", prod.DI, LerDI);
  ReadList(node, "detExport", prod.detExport, LerDetExport);
  ReadList(node, "rastro", prod.rastro, LerRastro);
  // Groups that occur once are found here and passed on, absent or not; the repeated ones go
  // through ReadList, which calls the reader for each child.
  LerVeicProd(node.Find("veicProd"), prod.veicProd);
  ReadList(node, "med", prod.med, LerMed);
  ReadList(node, "arma", prod.arma, LerArma);
  LerComb(node.Find("comb"), prod.comb);
}

}  // namespace

void LerDet(TZeltXmlNode node, TNFe& nfe) {
  TDetCollectionItem& item = nfe.Det.New();
  // Count() is taken after New(), so it includes this item and numbering starts at 1. The third
  // det gets 3, even if its attribute says 7.
  item.Prod.nItem = nfe.Det.Count();  // whatever the attribute says
  Read(node, {{"infAdProd", item.infAdProd}, {"vItem", item.vItem}});
  // The version decides whether the fields added with layout 400 are read.
  LerProd(node.Find("prod"), nfe.infNFe.VersionInHundredths(), item.Prod);
  // tpNF must have been filled by LerIde before this call, because LerIPI derives its default code
  // from it: ipi53 for an entry, ipi03 otherwise.
  LerImposto(node.Find("imposto"), nfe.Ide.tpNF, item.Imposto);

  // The percentage stands directly in impostoDevol, the amount one level deeper in its IPI. If
  // returned is absent, so is that inner node, and both fields stay unchanged.
  const TZeltXmlNode returned = node.Find("impostoDevol");
  Read(returned, {{"pDevol", item.pDevol}});
  Read(returned.Find("IPI"), {{"vIPIDevol", item.vIPIDevol}});

  const TZeltXmlNode remarks = node.Find("obsItem");
  // An item has room for one remark of each kind, so LerObs is called directly, where LerInfAdic
  // uses it to fill lists.
  LerObs(remarks.Find("obsCont"), item.obsCont);
  LerObs(remarks.Find("obsFisco"), item.obsFisco);

  TDFeReferenciado& ref = item.DFeReferenciado;
  // This nItem is taken from the XML as it stands, in contrast to Prod.nItem, which is counted.
  Read(node.Find("DFeReferenciado"), {{"chaveAcesso", ref.chaveAcesso}, {"nItem", ref.nItem}});
}

}  // namespace zelt::xml_reading
