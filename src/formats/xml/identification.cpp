/*
 * Reads the identification group of an invoice and the documents it refers to. The layout version
 * decides which date elements and codes are looked up, and the rest is read for every version.
 * Reference entries are appended to the model's lists.
 */
#include "common/access_key.h"
#include "formats/xml/groups.h"

namespace zelt::xml_reading {
namespace {

void LerNFref(TZeltXmlNode node, TNFrefCollectionItem& ref) {
  Read(node, {{"refNFe", ref.refNFe}, {"refNFeSig", ref.refNFeSig}, {"refCTe", ref.refCTe}});
  TRefNF& nf = ref.RefNF;
  Read(node.Find("refNF"), {{"cUF", nf.cUF},
                            {"AAMM", nf.AAMM},
                            {"CNPJ", nf.CNPJ},
                            {"mod", nf.modelo},
                            {"serie", nf.serie},
                            {"nNF", nf.nNF}});
  TRefNFP& nfp = ref.RefNFP;
  // Either a CNPJ or a CPF ends up in the one CNPJCPF field. The model goes through an integer
  // here, so "04" becomes "4", unlike the mod of refNF above.
  ReadParty(node.Find("refNFP"), nfp.CNPJCPF,
            {{"cUF", nfp.cUF},
             {"AAMM", nfp.AAMM},
             {"IE", nfp.IE},
             Number("mod", nfp.modelo),
             {"serie", nfp.serie},
             {"nNF", nfp.nNF}});
  TRefECF& ecf = ref.RefECF;
  Read(node.Find("refECF"), {{"mod", ecf.modelo}, {"nECF", ecf.nECF}, {"nCOO", ecf.nCOO}});
}

}  // namespace

void LerIde(TZeltXmlNode node, int version, TIde& ide) {
  if (!node) return;
  Read(node, {{"cUF", ide.cUF}, {"cNF", ide.cNF}});
  // A code that reads as zero is kept as kZeroRandomCode instead of 0.
  if (ide.cNF == 0) ide.cNF = kZeroRandomCode;
  Read(node, {{"natOp", ide.natOp},
              Strict("indPag", ide.indPag),
              {"mod", ide.modelo},
              {"serie", ide.serie},
              {"nNF", ide.nNF}});
  // Both branches fill dEmi and dSaiEnt, from different tags. The tags cannot share one table,
  // because a row for an absent element would blank the date just read. Version 310 takes dhEmi,
  // 200 takes dEmi.
  if (version >= kLayout3) {
    Read(node, {{"dhEmi", ide.dEmi},
                {"dhSaiEnt", ide.dSaiEnt},
                {"idDest", ide.idDest},
                {"indFinal", ide.indFinal},
                {"indPres", ide.indPres}});
  } else {
    Read(node, {{"dEmi", ide.dEmi}, {"dSaiEnt", ide.dSaiEnt}, TimeOfDay("hSaiEnt", ide.hSaiEnt)});
  }
  Read(node, {{"dPrevEntrega", ide.dPrevEntrega},
              {"tpNF", ide.tpNF},
              {"cMunFG", ide.cMunFG},
              {"cMunFGIBS", ide.cMunFGIBS},
              {"tpImp", ide.tpImp},
              {"tpEmis", ide.tpEmis},
              {"cDV", ide.cDV},
              {"tpAmb", ide.tpAmb},
              {"finNFe", ide.finNFe}});
  // Below 400 these three fields keep their values; from 400 on, an unknown debit or credit code
  // throws.
  if (version >= kLayout4)
    Read(node, {Strict("tpNFDebito", ide.tpNFDebito),
                Strict("tpNFCredito", ide.tpNFCredito),
                {"indIntermed", ide.indIntermed}});
  Read(node, {{"procEmi", ide.procEmi}, {"verProc", ide.verProc}, {"dhCont", ide.dhCont}, {"xJust", ide.xJust}});

  for (TZeltXmlNode ref : node.FindAll("NFref")) LerNFref(ref, ide.NFref.New());
  TgCompraGov& gov = ide.gCompraGov;
  Read(node.Find("gCompraGov"),
       {Strict("tpEnteGov", gov.tpEnteGov), {"pRedutor", gov.pRedutor}, Strict("tpOperGov", gov.tpOperGov)});
  // Find may give an absent node here, and FindAll on it then yields nothing to loop over.
  for (TZeltXmlNode ref : node.Find("gPagAntecipado").FindAll("refNFe"))
    ide.gPagAntecipado.New().refNFe = ref.Content();
}

}  // namespace zelt::xml_reading
