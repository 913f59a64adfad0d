// A product's import declarations and export details.
#include "common/access_key.h"
#include "common/code_checks.h"
#include "common/text.h"
#include "document/writer/groups.h"

namespace zelt::writer {
namespace {

// Serves both import additions and export details, which differ only in the field id. A blank act
// skips the format check because the element is optional.
void WriteDrawback(XmlGroup g, std::string_view id, std::string_view act) {
  g.Field(id, "nDraw", tcStr, 9, 20, 0, act, "Número do Drawback").Check(IsBlank(act) || NumeroDrawbackCorreto(act));
}

void WriteAdi(XmlGroup g, const TAdiCollectionItem& adi) {
  g.Field("I26", "nAdicao", tcInt, 1, 3, 0, adi.nAdicao, "Numero da Adição");
  g.Field("I27", "nSeqAdic", tcInt, 1, 3, 1, adi.nSeqAdi, "Numero seqüencial do item dentro da adição");
  g.Field("I28", "cFabricante", tcStr, 1, 60, 1, adi.cFabricante, "Fabricante");
  g.Field("I29", "vDescDI", tcDe2, 0, 15, 0, adi.vDescDI, "Valor do desconto do item da DI – adição");
  WriteDrawback(g, "I29a", adi.nDraw);
}

void WriteDI(XmlGroup g, const TDICollectionItem& di, int version) {
  g.Field("I19", "nDI", tcStr, 1, 15, 1, di.nDi, "Numero do Documento de Importação DI/DSI/DA");
  g.Field("I20", "dDI", tcDat, 10, 10, 1, di.dDi, "Data de registro da DI/DSI/DA");
  g.Field("I21", "xLocDesemb", tcStr, 1, 60, 1, di.xLocDesemb, "Local de Desembaraço");
  g.Field("I22", "UFDesemb", tcStr, 2, 2, 1, di.UFDesemb, "Sigla da UF onde ocorreu o Desembaraço Aduaneiro")
      .Check(UFCorreta(di.UFDesemb));
  g.Field("I23", "dDesemb", tcDat, 10, 10, 1, di.dDesemb, "Data do Desembaraço Aduaneiro");
  // The five elements up to UFTerceiro belong to layout 3.00 and later. They must stay between
  // dDesemb and cExportador to keep the layout's order.
  if (version >= 300) {
    g.Field("I23a", "tpViaTransp", tcStr, 2, 2, 1, TipoViaTranspParaTexto(di.tpViaTransp),
            "Via de Transporte Internacional");
    // The comparison takes the place of the 0 or 1 that marks a field as required: 1 for the sea
    // route, 0 for any other.
    g.Field("I23b", "vAFRMM", tcDe2, 0, 15, di.tpViaTransp == TqrmTipoViaTransp::tvMaritima, di.vAFRMM,
            "Valor da AFRMM");
    g.Field("I23c", "tpIntermedio", tcStr, 1, 1, 1, TipoIntermedioParaTexto(di.tpIntermedio), "Forma de Importação");
    g.CnpjOrCpf("I23d", "I23d1", di.CNPJ, /*required=*/false);
    // Empty is allowed, since the field is optional; only a state that was given is checked.
    g.Field("I23e", "UFTerceiro", tcStr, 2, 2, 0, di.UFTerceiro, "Sigla da UF")
        .Check(di.UFTerceiro.empty() || UFCorreta(di.UFTerceiro));
  }
  g.Field("I24", "cExportador", tcStr, 1, 60, 1, di.cExportador, "Código do exportador");
  // Child is called once per entry, so each addition gets an adi element of its own.
  for (const auto& adi : di.adi) WriteAdi(g.Child("adi"), adi);
  g.About("I25", "adi", kItemNumber).Limit(di.adi.Count(), 999);
}

void WriteDetExport(XmlGroup parent, const TdetExportCollectionItem& detail) {
  // Goes directly into detExport, ahead of exportInd, and is written even when the function
  // returns on the next line.
  WriteDrawback(parent, "I51", detail.nDraw);
  // One of the two is enough to open exportInd, and then all three of its fields are required.
  if (detail.nRE.empty() && detail.chNFe.empty()) return;
  const XmlGroup g = parent.Child("exportInd");
  g.Field("I53", "nRE", tcStr, 12, 12, 1, detail.nRE, "Número do Registro de Exportação")
      .Check(NumeroRECorreto(detail.nRE));
  // Only the digits are written, so a key typed in groups of four, 54 characters with its ten
  // spaces, comes out as 44. The check receives the text as it was given.
  g.Field("I54", "chNFe", tcEsp, 44, 44, 1, FiltrarDigitos(detail.chNFe), "Chave de acesso das NF-e referenciadas")
      .Check(ChaveAcessoCorreta(detail.chNFe));
  g.Field("I55", "qExport", tcDe4, 0, 15, 1, detail.qExport, "Qtde Exportada");
}

}  // namespace

// Import declarations come before export details, as the layout orders them. An empty list adds no
// element, and its limit then simply sees a count of 0.
void WriteForeignTrade(const Context& context, XmlGroup prod, const TProd& product) {
  for (const auto& di : product.DI) WriteDI(prod.Child("DI"), di, context.version);
  prod.About("I18", "DI", kItemNumber).Limit(product.DI.Count(), 100);
  for (const auto& detail : product.detExport) WriteDetExport(prod.Child("detExport"), detail);
  prod.About("I50", "detExport", kItemNumber).Limit(product.detExport.Count(), 500);
}

}  // namespace zelt::writer
