// The identification and the documents it refers to.
#include "formats/ini/sections.h"

namespace zelt {
namespace {

// Without "Tipo", the first of these keys that has a value tells the kind. Empty at the end of the list.
std::string_view KindIn(const IniMapper& section) {
  // The order decides when several keys are filled. A reference with both CNPJ and IE is an NFP,
  // so IE has to be tried before CNPJ, which would make it an NF.
  static constexpr std::pair<std::string_view, std::string_view> kTelltales[] = {
      {"refNFe", "NFe"}, {"refNFeSig", "NFe"}, {"refCTe", "CTe"}, {"nECF", "ECF"}, {"IE", "NFP"}, {"CNPJ", "NF"}};
  // A filled "Tipo" is returned as it stands, even if MapReference has no branch for it; the entry
  // is then appended with nothing read into it. An empty one, or FIM, falls through to the
  // telltale keys.
  if (UnlessEnd("Tipo")(section)) return section.Value("Tipo");
  for (const auto& [key, kind] : kTelltales) {
    if (!section.Value(key).empty()) return kind;
  }
  return {};
}

// The list goes on as long as KindIn finds a kind. MapReference asks the same function, so the
// test and the mapping agree on each entry.
bool IsReference(const IniMapper& section) { return !KindIn(section).empty(); }

// The writer's counterpart of KindIn, judging by the model instead of the keys. The first filled
// document wins, so an item with both refNFe and a CNPJ in RefNF is written as "NFe". Empty when
// none is filled.
std::string_view KindOf(const TNFrefCollectionItem& item) {
  if (!IsBlank(item.refNFe) || !IsBlank(item.refNFeSig)) return "NFe";
  if (!IsBlank(item.RefNF.CNPJ)) return "NF";
  if (!IsBlank(item.RefNFP.CNPJCPF)) return "NFP";
  if (!IsBlank(item.refCTe)) return "CTe";
  return IsBlank(item.RefECF.nCOO) ? "" : "ECF";
}

void MapReference(IniMapper& ini, TNFrefCollectionItem& item) {
  const std::string_view kind = ini.Reading() ? KindIn(ini) : KindOf(item);
  // Putting an empty "Tipo" would bring the section into being, and an item without a reference
  // would then take a number in the list.
  if (!ini.Reading() && !kind.empty()) ini.Put("Tipo", kind);
  // KindOf never answers "SAT"; it can come only from a "Tipo" in the INI, and is read like an
  // "NFe".
  if (SameText(kind, "NFe") || SameText(kind, "SAT")) {
    // Matters to the writer, which puts exactly one of the two keys, refNFe if both are filled.
    // The reader ignores the condition and reads both.
    const bool open = !IsBlank(item.refNFe);
    ini.Fields(open, {{"refNFe", item.refNFe}});
    ini.Fields(!open, {{"refNFeSig", item.refNFeSig}});
  } else if (SameText(kind, "NF")) {
    TRefNF& nf = item.RefNF;
    ini.Fields({{"cUF", nf.cUF},
                {"AAMM", nf.AAMM},
                {"CNPJ", nf.CNPJ},
                {"mod|*Modelo", nf.modelo},
                {"Serie", nf.serie},
                {"nNF", nf.nNF}});
  } else if (SameText(kind, "NFP")) {
    TRefNFP& nfp = item.RefNFP;
    // The number is written under CNPJ, the first name, whichever of the two kinds it is. The
    // reader also accepts it under CPF or CNPJCPF.
    ini.Fields({{"cUF", nfp.cUF},
                {"AAMM", nfp.AAMM},
                {"CNPJ|CPF|CNPJCPF", nfp.CNPJCPF},
                {"IE", nfp.IE},
                {"mod|*Modelo", nfp.modelo},
                {"Serie", nfp.serie},
                {"nNF", nfp.nNF}});
  } else if (SameText(kind, "CTe")) {
    ini.Fields({{"refCTe", item.refCTe}});
  } else if (SameText(kind, "ECF")) {
    TRefECF& ecf = item.RefECF;
    ini.Fields({{"mod|ModECF|*modelo", ecf.modelo}, {"nECF", ecf.nECF}, {"nCOO", ecf.nCOO}});
  }
}

void MapAdvancePayment(IniMapper& ini, TgPagAntecipadoCollectionItem& payment) {
  ini.Fields({{"refNFe", payment.refNFe}});
}

}  // namespace

void MapIde(const IniMapper& ini, TIde& ide, const IniDefaults& defaults) {
  IniMapper section = ini.At("Identificacao|ide");
  if (!ini.Reading()) section.Fields({{"cUF", ide.cUF}});  // the reader takes the issuer's
  // The last value in a row is what a reader stores when the key is absent: without "mod" and
  // "Modelo" the model becomes 65. A writer ignores these values and puts what the field holds.
  // hSaiEnt is read but never written.
  section.Fields({{"cNF|Codigo", ide.cNF},
                  {"natOp|NaturezaOperacao", ide.natOp},
                  IniField::KnownCode("indPag|FormaPag", ide.indPag, "0"),
                  {"mod|*Modelo", ide.modelo, "65"},
                  {"Serie", ide.serie, "1"},
                  {"nNF|Numero", ide.nNF},
                  IniField::DateAndTime("dhEmi|dEmi|Emissao", ide.dEmi),
                  IniField::DateAndTime("dhSaiEnt|dSaiEnt|Saida", ide.dSaiEnt),
                  IniField("hSaiEnt", ide.hSaiEnt).NotWritten(),
                  {"dPrevEntrega", ide.dPrevEntrega},
                  {"tpNF|Tipo", ide.tpNF, "1"},
                  {"idDest", ide.idDest, "1"},
                  {"cMunFG", ide.cMunFG},
                  {"tpAmb", ide.tpAmb, defaults.tpAmb},
                  {"tpImp", ide.tpImp, "1"},
                  {"tpemis", ide.tpEmis, defaults.tpEmis},
                  {"finNFe|Finalidade", ide.finNFe},
                  {"indFinal", ide.indFinal, "0"},
                  {"indPres", ide.indPres, "0"},
                  {"indIntermed", ide.indIntermed},
                  {"procEmi", ide.procEmi, "0"},
                  {"verProc", ide.verProc, "ZeltNFe"},
                  IniField::DateAndTime("dhCont", ide.dhCont),
                  {"xJust", ide.xJust},
                  {"cMunFGIBS", ide.cMunFGIBS},
                  IniField::KnownCode("tpNFDebito", ide.tpNFDebito),
                  IniField::KnownCode("tpNFCredito", ide.tpNFCredito)});
  TgCompraGov& purchase = ide.gCompraGov;
  // These keys share the section of the identification. The condition holds back the writer alone;
  // a reader goes through all three whatever tpEnteGov held before.
  section.Fields(purchase.tpEnteGov != TtpEnteGov::tcgNenhum, {IniField::KnownCode("tpEnteGov", purchase.tpEnteGov),
                                                               {"pRedutor", purchase.pRedutor},
                                                               IniField::KnownCode("tpOperGov", purchase.tpOperGov)});

  // The digits set both the name and the limit: gPagAntecipado01 up to 99, NFRef001 up to 999. One
  // more item with content makes the writer throw.
  ini.List("gPagAntecipado", 2, UnlessEnd("refNFe"), ide.gPagAntecipado, MapAdvancePayment);
  ini.List("NFRef", 3, IsReference, ide.NFref, MapReference);
}

}  // namespace zelt
