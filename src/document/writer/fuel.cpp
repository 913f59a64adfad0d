// The fuel details of a product.
#include "common/code_checks.h"
#include "common/strings.h"
#include "document/writer/groups.h"

namespace zelt::writer {
namespace {

// A share of exactly 100 goes out with two decimals because 100.0000 takes eight characters and
// the field allows seven, while 100.00 takes six. Any other share keeps four decimals and is
// required, so 62.5 becomes 62.5000 and a zero is still written.
void WriteGasShare(XmlGroup g, std::string_view id, std::string_view tag, Amount share, std::string_view description) {
  const bool whole = share == 100;  // written with two decimals, and optional
  g.Field(id, tag, whole ? tcDe2 : tcDe4, 1, 7, !whole, share, description);
}

// WriteComb calls this just for kLiquefiedGas from layout 4.00. The three shares are written even
// at zero, whereas vPart is optional.
void WriteGasMix(XmlGroup g, const TComb& comb) {
  WriteGasShare(g, "LA03a", "pGLP", comb.pGLP, "Percentual do GLP derivado do petróleo no produto GLP");
  WriteGasShare(g, "LA03b", "pGNn", comb.pGNn, "Percentual de Gás Natural Nacional – GLGNn para o produto GLP");
  WriteGasShare(g, "LA03c", "pGNi", comb.pGNi, "Percentual de Gás Natural Importado – GLGNi para o produto GLP");
  g.Field("LA03d", "vPart", kMoney, 0, comb.vPart, "Valor de partida");
}

void WriteUFCons(XmlGroup g, std::string_view uf) {
  constexpr std::string_view kDescription = "Sigla da UF de consumo";
  g.Field("L120", "UFCons", tcStr, 2, 2, 1, uf, kDescription);
  // The check goes through About rather than being chained to Field, which keeps the alert under
  // the name UFcons while the element itself is UFCons.
  g.About("L120", "UFcons", kDescription).Check(UFCorreta(uf));
}

void WriteCide(XmlGroup comb, const TCIDE& cide) {
  // One positive figure is enough to open CIDE, and then all three are required: with just vCIDE
  // filled, qBCProd and vAliqProd are written as zeros. The test comes before Child so that no
  // empty CIDE is left in comb.
  if (!AnyPositive(cide.qBCProd, cide.vAliqProd, cide.vCIDE)) return;
  const XmlGroup g = comb.Child("CIDE");
  g.Field("L106", "qBCProd", tcDe4, 1, 16, 1, cide.qBCProd, "BC da CIDE");
  g.Field("L107", "vAliqProd", tcDe4, 1, 15, 1, cide.vAliqProd, "Valor da alíquota (em reais)");
  g.Field("L108", "vCIDE", kMoney, 1, cide.vCIDE, "Valor da CIDE");
}

void WriteEncerrante(XmlGroup g, const Tencerrante& meter) {
  g.Field("LA12", "nBico", tcInt, 1, 3, 1, meter.nBico, "Número de identificação do bico");
  // The nozzle and tank numbers are required; the pump number is the one field of this group that
  // may be left out.
  g.Field("LA13", "nBomba", tcInt, 1, 3, 0, meter.nBomba, "Número de identificação da bomba");
  g.Field("LA14", "nTanque", tcInt, 1, 3, 1, meter.nTanque, "Número de identificação do tanque");
  g.Field("LA15", "vEncIni", tcDe3, 1, 15, 1, meter.vEncIni, "Valor do Encerrante no início do abastecimento");
  g.Field("LA16", "vEncFin", tcDe3, 1, 15, 1, meter.vEncFin, "Valor do Encerrante no final do abastecimento");
}

void WriteOrigComb(XmlGroup g, const TorigCombCollectionItem& origin) {
  g.Field("LA19", "indImport", tcStr, 1, 1, 1, IndImportParaTexto(origin.indImport));
  g.Field("LA20", "cUFOrig", tcInt, 2, 2, 1, origin.cUFOrig);
  g.Field("LA21", "pOrig", tcDe4, 1, 7, 1, origin.pOrig);
}

// Before layout 2.00 a fuel carried its own ICMS groups.
bool HasOwnIcms(const TComb& comb) {
  return AnyPositive(comb.ICMS.vBCICMS, comb.ICMS.vICMS, comb.ICMS.vBCICMSST, comb.ICMS.vICMSST,
                     comb.ICMSInter.vBCICMSSTDest, comb.ICMSInter.vICMSSTDest, comb.ICMSCons.vBCICMSSTCons,
                     comb.ICMSCons.vICMSSTCons);
}

void WriteICMSComb(XmlGroup g, const TICMSComb& icms) {
  g.Field("L110", "vBCICMS", kMoney, 1, icms.vBCICMS, "BC do ICMS");
  g.Field("L111", "vICMS", kMoney, 1, icms.vICMS, "Valor do ICMS");
  g.Field("L112", "vBCICMSST", kMoney, 1, icms.vBCICMSST, "BC do ICMS ST retido");
  g.Field("L113", "vICMSST", kMoney, 1, icms.vICMSST, "Valor do ICMS Substituição Tributaria");
}

void WriteICMSInter(XmlGroup comb, const TICMSInter& icms) {
  if (!AnyPositive(icms.vBCICMSSTDest, icms.vICMSSTDest)) return;
  const XmlGroup g = comb.Child("ICMSInter");
  g.Field("L115", "vBCICMSSTDest", kMoney, 1, icms.vBCICMSSTDest, "BC do ICMS ST da UF de destino");
  g.Field("L116", "vICMSSTDest", kMoney, 1, icms.vICMSSTDest, "Valor do ICMS Substituição Tributaria da UF de Destino");
}

void WriteICMSCons(XmlGroup comb, const TICMSCons& icms) {
  // Unlike ICMSInter, this group also carries a state, so a filled UFcons opens it even when both
  // amounts are zero.
  if (!AnyPositive(icms.vBCICMSSTCons, icms.vICMSSTCons) && IsBlank(icms.UFcons)) return;
  const XmlGroup g = comb.Child("ICMSCons");
  g.Field("L118", "vBCICMSSTCons", kMoney, 1, icms.vBCICMSSTCons, "Valor do ICMS ST da UF de consumo");
  g.Field("L119", "vICMSSTCons", kMoney, 1, icms.vICMSSTCons, "Valor do ICMS Substituição Tributaria da UF de Consumo");
  WriteUFCons(g, icms.UFcons);
}

}  // namespace

// cProdANP decides whether there is a comb at all: at zero or below, the rest of the fuel data is
// ignored.
void WriteComb(const Context& context, XmlGroup prod, const TComb& comb) {
  if (comb.cProdANP <= 0) return;
  const XmlGroup g = prod.Child("comb");
  g.Field("L102", "cProdANP", tcInt, 9, 9, 1, comb.cProdANP, "Código do produto ANP");
  if (context.version >= 400) {
    g.Field("LA03", "descANP", tcStr, 2, 95, 1, comb.descANP, "Descrição do produto conforme ANP");
    if (comb.cProdANP == kLiquefiedGas) WriteGasMix(g, comb);
  } else {
    g.Field("L102a", "pMixGN", tcDe4, 0, 6, 0, comb.pMixGN, "Percentual de Gás Natural");
  }
  // The field is marked as required, so this test is what keeps a blank CODIF out of the XML.
  if (!IsBlank(comb.CODIF)) {
    g.Field("L103", "CODIF", tcEsp, 0, 21, 1, comb.CODIF, "Código de autorização / registro do CODIF");
  }
  g.Field("L104", "qTemp", tcDe4, 1, 16, 0, comb.qTemp, "Quantidade de combustível faturada à temperatura ambiente.");

  // Both conditions must hold, so a fuel in layout 1.10 without ICMS amounts takes the newer path
  // below. On the old path the state of consumption sits inside ICMSCons, and the return skips
  // encerrante, pBio and origComb.
  if (context.version < 200 && HasOwnIcms(comb)) {
    WriteCide(g, comb.CIDE);
    WriteICMSComb(g.Child("ICMSComb"), comb.ICMS);
    WriteICMSInter(g, comb.ICMSInter);
    WriteICMSCons(g, comb.ICMSCons);
    return;
  }
  WriteUFCons(g, comb.UFcons);
  WriteCide(g, comb.CIDE);
  // nBico stands for the whole meter reading: without a nozzle number the element isn't created
  // and the other readings are dropped.
  if (comb.encerrante.nBico > 0) WriteEncerrante(g.Child("encerrante"), comb.encerrante);
  g.Field("LA17", "pBio", tcDe4, 1, 7, 0, comb.pBio, "Percentual do índice de mistura do Biodiesel");
  for (const auto& origin : comb.origComb) WriteOrigComb(g.Child("origComb"), origin);
  // The loop has already written every origin; the limit looks at the count alone, so a 31st entry
  // exceeds it but is still in the XML.
  g.About("LA18", "origComb").Limit(comb.origComb.Count(), 30);
}

}  // namespace zelt::writer
