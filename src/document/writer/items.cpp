// The items and their products.
#include "common/code_checks.h"
#include "common/text.h"
#include "common/validator.h"
#include "document/writer/groups.h"

namespace zelt::writer {
namespace {

// Both conditions must hold: layout 4.00 or later and an emission from 2 December 2018 on. An
// invoice of 1 December in layout 4.00 may still have an empty code.
bool RefusesEmptyGtin(const Context& context) {
  return context.version >= 400 && context.nfe.Ide.dEmi >= DateTime(2018, 12, 2);
}

// The code is a mutable reference because a blank one is replaced in the invoice too. WriteProd
// uses this for cEAN and WritePrices for cEANTrib, each judged on its own.
void WriteGtin(const Context& context, XmlGroup g, std::string_view id, std::string_view tag, std::string& gtin,
               std::string_view description) {
  if (IsBlank(gtin) && RefusesEmptyGtin(context)) gtin = kNoGtin;
  const XmlRow row = g.Field(id, tag, tcStr, 0, 14, 1, gtin, description);
  // Neither an empty code nor the "no GTIN" text has a check digit to verify, so only other values
  // go on to the check.
  if (gtin.empty() || gtin == kNoGtin) return;
  // The answer is a message, empty when the code is good, and it doubles as the text of the alert.
  const std::string problem = ConferirGTIN(gtin);
  row.Check(problem.empty(), problem);
}

void WriteClassification(const Context& context, XmlGroup g, const TProd& prod) {
  constexpr std::string_view kCest = "Código Identificador da Substitução Tributária";
  // The comparison stands where other rows have 0 or 1, so the NCM is required from layout 2.00
  // and optional before.
  g.Field("I05", "NCM", tcStr, 2, 8, context.version >= 200, prod.NCM, "Código NCM");
  for (const auto& code : prod.NVE) {
    g.Field("I05a", "NVE", tcStr, 6, 6, 0, code.NVE, "Nomenclatura de Valor Aduaneiro e Estatística")
        .Check(CodigoNVECorreto(code.NVE));
  }
  g.About("I05a", "NVE", kItemNumber).Limit(prod.NVE.Count(), 8);

  // Punctuation is dropped before the length is judged: "28.038.00" becomes "2803800", which has
  // the required seven characters. A CEST without digits counts as empty.
  const std::string cest = FiltrarDigitos(prod.CEST);
  if (context.version >= 400) {
    // The scale indicator and the manufacturer depend on the CEST: without one, neither is written
    // even if filled. cBenef and the presumed credits below do not depend on it.
    if (!cest.empty()) {
      g.Field("I05c", "CEST", tcStr, 7, 7, 1, cest, kCest);
      g.Field("I05d", "indEscala", tcStr, 1, 1, 0, IndEscalaParaTexto(prod.indEscala),
              "Indicador de Escala de Produção");
      g.Field("I05e", "CNPJFab", tcStr, 14, 14, 0, prod.CNPJFab, "CNPJ do Fabricante da Mercadoria");
    }
    g.Field("I05f", "cBenef", tcStr, 8, 10, 0, prod.cBenef, "Código de Benefício Fiscal na UF aplicado ao item");
    WriteCredPresumido(context, g, prod);
  } else {
    g.Field("I05w", "CEST", tcStr, 7, 7, 0, cest, kCest);
  }
  g.Field("I06", "tpCredPresIBSZFM", tcStr, 1, 1, 0, TpCredPresIBSZFMParaCodigo(prod.tpCredPresIBSZFM),
          "Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito presumido na ZFM");
  g.Field("I06", "EXTIPI", tcStr, 2, 3, 0, prod.EXTIPI, "EX_TIPI");
  g.Field("I08", "CFOP", tcEsp, 4, 4, 1, FiltrarDigitos(prod.CFOP), "CFOP");
}

// The product is mutable only for the sake of WriteGtin, which may replace cEANTrib.
void WritePrices(const Context& context, XmlGroup g, TProd& prod) {
  // Both unit prices share this format, which MakeContext sets to tcDe10 from layout 2.00 and
  // tcDe4 before. The totals stay at tcDe2 in every layout.
  const TZeltTipoCampo unit_price = context.FormatoValor10ou4;
  g.Field("I09", "uCom", tcStr, 1, 6, 1, prod.uCom, "Unidade Comercial");
  g.Field("I10", "qCom", tcDe4, 0, 15, 1, prod.qCom, "Quantidade Comercial");
  g.Field("I10a", "vUnCom", unit_price, 0, 21, 1, prod.vUnCom, "Valor Unitário de Comercialização");
  g.Field("I11", "vProd", tcDe2, 0, 15, 1, prod.vProd, "Valor Total Bruto dos Produtos ou Serviços");
  WriteGtin(context, g, "I12", "cEANTrib", prod.cEANTrib, "Código de Barra do Item Tributação");
  g.Field("I12a", "cBarraTrib", tcStr, 3, 30, 0, prod.cBarraTrib,
          "Código de Barras próprio ou de terceiros (Tributação)");
  g.Field("I13", "uTrib", tcStr, 1, 6, 1, prod.uTrib, "Unidade Tributável");
  g.Field("I14", "qTrib", tcDe4, 0, 15, 1, prod.qTrib, "Quantidade Tributável");
  g.Field("I14a", "vUnTrib", unit_price, 0, 21, 1, prod.vUnTrib, "Valor unitário de Tributação");
  g.Field("I15", "vFrete", tcDe2, 0, 15, 0, prod.vFrete, "Valor Total do Frete");
  g.Field("I16", "vSeg", tcDe2, 0, 15, 0, prod.vSeg, "Valor Total do Seguro");
  g.Field("I17", "vDesc", tcDe2, 0, 15, 0, prod.vDesc, "Valor do desconto");
  g.Field("I17a", "vOutro", tcDe2, 0, 15, 0, prod.vOutro, "Outras Despesas Acessórias");
  if (context.version >= 200) {
    g.Field("I17b", "indTot", tcStr, 1, 1, 1, IndicadorTotalParaTexto(prod.IndTot),
            "Indicador de soma no total da NFe");
  }
}

void WriteProd(const Context& context, XmlGroup g, TProd& prod) {
  const TIde& ide = context.nfe.Ide;
  // In the test environment an NFC-e has to carry this text as the description of its first item.
  // It overwrites xProd in the invoice, so the original description is lost, and it must happen
  // before the xProd row. The test looks at the stored nItem, not at the position in the list.
  if (prod.nItem == 1 && ide.tpAmb == TZeltTipoAmbiente::taHomologacao && ide.modelo == 65) {
    prod.xProd = "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
  }
  g.Field("I02", "cProd", tcStr, 1, 60, 1, prod.cProd, "Código do produto ou serviço");
  WriteGtin(context, g, "I03", "cEAN", prod.cEAN, "Código de Barra do Item");
  g.Field("I03a", "cBarra", tcStr, 3, 30, 0, prod.cBarra, "Código de Barras próprio ou de terceiros");
  g.Field("I04", "xProd", tcStr, 1, 120, 1, prod.xProd, "Descrição do Produto ou Serviço");
  // The calls write in sequence into the same `prod` element, so their order is the order of the
  // XML. Moving one moves all its fields.
  WriteClassification(context, g, prod);
  WritePrices(context, g, prod);
  // Only a "yes" is written; every other value leaves the element out.
  if (context.version >= 400 && prod.indBemMovelUsado == TIndicadorEx::tieSim) {
    g.Field("I17c", "indBemMovelUsado", tcStr, 1, 1, 1, IndicadorExParaCodigo(prod.indBemMovelUsado),
            "Indicador de fornecimento de bem móvel usado");
  }
  WriteForeignTrade(context, g, prod);
  g.Field("I30", "xPed", tcStr, 1, 15, 0, prod.xPed, "Pedido");
  g.Field("I31", "nItemPed", tcStr, 1, 6, 0, FiltrarDigitos(prod.nItemPed), "Item do Pedido de Compra da DI – adição");
  g.Field("I70", "nFCI", tcStr, 36, 36, 0, prod.nFCI, "Número de Controle da FCI");
  WriteProductDetails(context, g, prod);
  WriteComb(context, g, prod.comb);
  // A blank number passes the check because the element is optional.
  g.Field("L109", "nRECOPI", tcStr, 20, 20, 0, prod.nRECOPI, "Número do RECOPI")
      .Check(IsBlank(prod.nRECOPI) || NumeroRECOPICorreto(prod.nRECOPI));
}

}  // namespace

// Writes each item as one `det`, with product, taxes, returned tax and notes in that order. The
// items are mutable, since WriteProd and WriteImposto may change bar codes, descriptions and cEnq.
void WriteItems(Context& context, XmlGroup inf_nfe) {
  for (auto& item : context.nfe.Det) {
    // The number comes from the product, not from the loop, so whoever fills the invoice must keep
    // it unique and in sequence.
    const XmlGroup g = inf_nfe.Child("det").Attribute("nItem", std::to_string(item.Prod.nItem));
    WriteProd(context, g.Child("prod"), item.Prod);
    WriteImposto(context, g, item);
    WriteImpostoDevol(g, item);
    g.Field("V01", "infAdProd", tcStr, 1, 500, 0, item.infAdProd, "Informações adicionais do Produto");
    WriteObsItem(g, item);
    g.Field("V01", "vItem", kMoney, 0, item.vItem, "Valor total do Item");
    WriteDFeReferenciado(g, item.DFeReferenciado);
  }
  // Compared after the loop, so items beyond 990 have been written by then.
  inf_nfe.About("H02", "nItem", kItemNumber).Limit(context.nfe.Det.Count(), 990);
}

}  // namespace zelt::writer
