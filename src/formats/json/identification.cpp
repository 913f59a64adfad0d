// The object "ide" and the documents it refers to.
#include "common/access_key.h"
#include "formats/json/objects.h"

namespace zelt {
namespace {

// Only the first kind of reference counts.
void MapReference(JsonMapper& json, TNFrefCollectionItem& item) {
  // The keys are tried in this order in both directions, and the first one that holds a value ends
  // the function. With only refCTe set, the first two rounds write nothing and the third writes
  // it; the objects below are then not reached.
  for (const JsonField& key :
       JsonMapper::Table{{"refNFe", item.refNFe}, {"refNFeSig", item.refNFeSig}, {"refCTe", item.refCTe}}) {
    json.Fields(kIfAnySet, {key});
    if (key.IsSet()) return;
  }
  TRefNF& nf = item.RefNF;
  // Object tells whether it was written or found, and a hit ends the search. To be written, the
  // reference needs both a number and a state code; with nNF at 15 and cUF at 0 it is passed over
  // and the next kind is tried.
  if (json.Object("refNF", nf.nNF > 0 && nf.cUF > 0,
                  {{"AAMM", nf.AAMM},
                   {"CNPJ", nf.CNPJ},
                   {"cUF", nf.cUF},
                   {"modelo", nf.modelo},
                   {"nNF", nf.nNF},
                   {"serie", nf.serie}}))
    return;
  TRefNFP& nfp = item.RefNFP;
  if (json.Object("refNFP", nfp.nNF > 0 && nfp.cUF > 0,
                  {{"nNF", nfp.nNF},
                   {"modelo", nfp.modelo},
                   {"cUF", nfp.cUF},
                   {"AAMM", nfp.AAMM},
                   {"CNPJCPF", nfp.CNPJCPF},
                   {"IE", nfp.IE},
                   {"serie", nfp.serie}}))
    return;
  TRefECF& ecf = item.RefECF;
  // The last kind, so its result is not needed. It is written only if nECF is filled in.
  json.Object("refECF", !IsBlank(ecf.nECF), {{"modelo", ecf.modelo}, {"nCOO", ecf.nCOO}, {"nECF", ecf.nECF}});
}

// The one array of plain texts.
void MapAdvancePayments(JsonMapper& json, TgPagAntecipadoCollection& payments) {
  // List maps elements that are objects, while these are bare texts, so both directions work on
  // the JSON values directly. Each text becomes the refNFe of a new item and the other way round.
  if (json.Reading()) {
    for (const std::string& key : json.Source().GetAsSplitResult("gPagAntecipado")) payments.New().refNFe = key;
  } else {
    TZeltJSONArray keys;
    for (const TgPagAntecipadoCollectionItem& payment : payments) keys.AddElement(payment.refNFe);
    json.Written().AddPair("gPagAntecipado", std::move(keys), false);
  }
}

}  // namespace

void MapIde(JsonMapper& json, TIde& ide) {
  json.Fields({{"cUF", ide.cUF},
               {"cNF", ide.cNF},
               {"natOp", ide.natOp},
               JsonField::KnownCode("indPag", ide.indPag),
               {"mod", ide.modelo},
               {"serie", ide.serie},
               {"nNF", ide.nNF},
               JsonField::DateAndTime("dhEmi", ide.dEmi),
               JsonField::DateAndTime("dhSaiEnt", ide.dSaiEnt),
               {"tpNF", ide.tpNF},
               {"idDest", ide.idDest},
               {"cMunFG", ide.cMunFG},
               {"cMunFGIBS", ide.cMunFGIBS},
               {"tpImp", ide.tpImp},
               {"tpEmis", ide.tpEmis},
               {"cDV", ide.cDV},
               {"tpAmb", ide.tpAmb},
               {"finNFe", ide.finNFe},
               JsonField::KnownCode("tpNFDebito", ide.tpNFDebito),
               JsonField::KnownCode("tpNFCredito", ide.tpNFCredito),
               {"indFinal", ide.indFinal},
               {"indPres", ide.indPres},
               {"indIntermed", ide.indIntermed},
               {"procEmi", ide.procEmi},
               {"verProc", ide.verProc},
               JsonField::DateAndTime("dhCont", ide.dhCont),
               {"xJust", ide.xJust}});
  // A code that is still 0 after a read is replaced by kZeroRandomCode, so the rest of the program
  // does not meet a plain 0 from this source. Writing leaves the member alone.
  if (json.Reading() && ide.cNF == 0) ide.cNF = kZeroRandomCode;
  json.List("NFref", ide.NFref, MapReference, JsonMapper::ListRule::kReplaceSparse);
  TgCompraGov& purchase = ide.gCompraGov;
  // The kind of public body decides for the whole object: pRedutor or tpOperGov without it is not
  // written.
  json.Object("gCompraGov", purchase.tpEnteGov != TtpEnteGov::tcgNenhum,
              {JsonField::KnownCode("tpEnteGov", purchase.tpEnteGov),
               {"pRedutor", purchase.pRedutor},
               JsonField::KnownCode("tpOperGov", purchase.tpOperGov)});
  MapAdvancePayments(json, ide.gPagAntecipado);
}

}  // namespace zelt
