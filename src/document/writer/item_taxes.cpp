// An item's `imposto`, its smaller tax groups, and the item's returns and presumed credits.
#include "document/writer/item_taxes.h"

#include "common/code_checks.h"
#include "common/text.h"

namespace zelt::writer {
namespace {

// Takes the tax by mutable reference because an empty cEnq is filled in on the invoice itself, not
// just in the XML. Only model 55 gets the group, and a CST outside the four taxed ones gets it
// only while GerarTagIPIparaNaoTributado is on.
void WriteIpi(const Context& context, XmlGroup imposto, TIPI& v) {
  using enum TqrmCstIpi;
  const bool taxed = IsOneOf(v.CST, ipi00, ipi49, ipi50, ipi99);
  if (context.nfe.Ide.modelo != 55 || !(taxed || context.options.GerarTagIPIparaNaoTributado)) return;
  // An empty cEnq decides between leaving out and filling in. With ipi00 and every amount zero
  // there is nothing to tell, so no element is made; ipi49 with the same zeros still gets the
  // group, with cEnq "999". The test must come before the assignment, since a filled cEnq skips
  // it.
  if (v.cEnq.empty()) {
    if (v.CST == ipi00 && v.vBC == 0 && v.qUnid == 0 && v.vUnid == 0 && v.pIPI == 0 && v.vIPI == 0) return;
    v.cEnq = "999";
  }

  const XmlGroup ipi = imposto.Child("IPI");
  if (context.version < 400) {
    ipi.Field("O02", "clEnq", tcStr, 1, 5, 0, v.clEnq, "Classe de enquadramento do IPI para Cigarros e Bebidas");
  }
  ipi.Field("O03", "CNPJProd", tcStr, 14, 14, 0, v.CNPJProd,
            "CNPJ do produtor da mercadoria, quando diferente do emitente");
  ipi.Field("O04", "cSelo", tcStr, 1, 60, 0, v.cSelo, "Código do selo");
  ipi.Field("O05", "qSelo", tcInt, 1, 12, 0, v.qSelo, "Quantidade de selo de controle");
  ipi.Field("O06", "cEnq", tcStr, 3, 3, 1, v.cEnq, "Código de Enquadramento Legal do IPI");

  // Exactly one of the two children is made. IPINT ends after its CST, which is why the function
  // returns right below for an untaxed item.
  const XmlGroup g = ipi.Child(taxed ? "IPITrib" : "IPINT");
  g.Field("O09", "CST", tcStr, 2, 2, 1, CstIpiParaTexto(v.CST), kTaxSituation);
  if (!taxed) return;
  // The tax is stated either per unit or as a rate on a base, and per unit wins. With qUnid 10 and
  // vUnid 0.5 the group holds those two, while vBC and pIPI are not written; if these are filled
  // as well, the check fails so that the conflict is noticed.
  if (SumIsPositive(v.vUnid, v.qUnid)) {
    g.About("O07", "IPITrib", "IPI Tributável")
        .Check(!SumIsPositive(v.pIPI, v.vBC),
               "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>");
    g.Field("O11", "qUnid", tcDe4, 1, 16, 1, v.qUnid,
            "Quantidade total na unidade padrão para tributação (somente para os produtos tributados por unidade)");
    g.Field("O12", "vUnid", tcDe4, 1, 15, 1, v.vUnid, "Valor por Unidade Tributável");
  } else {
    g.Field("O10", "vBC", kMoney, 1, v.vBC, kIcmsBase);
    g.Field("O13", "pIPI", Rate(context), 1, v.pIPI, "Alíquota do IPI");
  }
  g.Field("O14", "vIPI", kMoney, 1, v.vIPI, "Valor do Imposto sobre Produtos Industrializados");
}

// A CFOP beginning with 3 forces the group even when all four amounts are zero. For any other CFOP
// one positive amount is needed.
void WriteImportTax(XmlGroup imposto, const TII& v, std::string_view cfop) {
  if (!AnyPositive(v.vBc, v.vDespAdu, v.vII, v.vIOF) && !cfop.starts_with('3')) return;
  const XmlGroup g = imposto.Child("II");
  g.Field("P02", "vBC", kMoney, 1, v.vBc, kIcmsBase);
  g.Field("P03", "vDespAdu", kMoney, 1, v.vDespAdu, "Valor das despesas aduaneiras");
  g.Field("P04", "vII", kMoney, 1, v.vII, "Valor do Imposto de Importação");
  g.Field("P04", "vIOF", kMoney, 1, v.vIOF, "Valor do Imposto sobre operações Financeiras");
}

// The allowed length follows the form of the code: exactly five characters when dotted, three or
// four when not. The row is kept so that the check against the service list can be attached to it
// after the option and the empty case are dealt with.
void WriteServiceItem(const Context& context, XmlGroup g, const std::string& item) {
  const bool dotted = context.version >= 310;  // "14.01" rather than "1401"
  const auto row =
      g.Field("U06", "cListServ", tcStr, dotted ? 5 : 3, dotted ? 5 : 4, 1, item, "Lista Prestação de Serviços");
  if (!context.options.ValidarListaServicos || item.empty()) return;
  // The list check takes a number, so the dot is cut out by position: "14.01" gives "14" and "01",
  // joined to "1401" and then 1401. Text that is no number is checked as 0.
  row.Check(ItemListaServicoCorreto(StrToIntDef(dotted ? SubTexto(item, 1, 2) + SubTexto(item, 4, 2) : item, 0)));
}

// The municipality code counts as content here, so an item with only cMunFG filled still gets the
// group. It is left out when the three amounts and the code are not positive and cListServ is
// empty too.
void WriteIssqn(const Context& context, XmlGroup imposto, const TISSQN& v) {
  if (!AnyPositive(v.vBC, v.vAliq, v.vISSQN, v.cMunFG) && v.cListServ.empty()) return;
  const XmlGroup g = imposto.Child("ISSQN");
  g.Field("U02", "vBC", kMoney, 1, v.vBC, "Valor da Base de Cálculo do ISSQN");
  g.Field("U03", "vAliq", Rate(context), 1, v.vAliq, "Alíquota");
  g.Field("U04", "vISSQN", kMoney, 1, v.vISSQN, "Valor do Imposto sobre Serviço de Qualquer Natureza");
  g.Field("U05", "cMunFG", tcInt, 7, 7, 1, v.cMunFG, "Código do Município FG").Check(CodigoMunicipioCorreto(v.cMunFG));
  WriteServiceItem(context, g, v.cListServ);
  // Versions are in hundredths, so this covers 2.00 up to but not including 3.00. Later layouts
  // have no cSitTrib row, though the value still helps WriteTraditionalTaxes to recognise a
  // service.
  if (context.version >= 200 && context.version < 300) {
    g.Field("U07", "cSitTrib", tcStr, 1, 1, 1, ISSQNcSitTribParaTexto(v.cSitTrib), "Código de Tributação do ISSQN");
  }
  // Everything below belongs to layout 3.10 and later. A row added after this return will not
  // appear in older layouts.
  if (context.version < 310) return;
  g.Field("U07", "vDeducao", kMoney, 0, v.vDeducao, "Valor da Dedução");
  g.Field("U08", "vOutro", kMoney, 0, v.vOutro, "Valor Outras Deduções");
  g.Field("U09", "vDescIncond", kMoney, 0, v.vDescIncond, "Valor Desconto Incondicionado");
  g.Field("U10", "vDescCond", kMoney, 0, v.vDescCond, "Valor Desconto Condicionado");
  g.Field("U12", "vISSRet", kMoney, 0, v.vISSRet, "Valor Retenção ISS");
  g.Field("U13", "indISS", tcStr, 1, 1, 1, IndISSParaTexto(v.indISS), "Indicador da Exigibilidade do ISS");
  g.Field("U14", "cServico", tcStr, 1, 20, 0, v.cServico, "Código do Serviço");
  g.Field("U15", "cMun", tcInt, 1, 7, 0, v.cMun, "Código IBGE do município");
  g.Field("U16", "cPais", tcInt, 1, 4, 0, v.cPais, "Código do País");
  g.Field("U17", "nProcesso", tcStr, 1, 30, 0, v.nProcesso, "Número do Processo");
  g.Field("U18", "indIncentivo", tcStr, 1, 1, 1, IndIncentivoParaCodigo(v.indIncentivo),
          "Indicador de Incentivo Fiscal");
}

// The sharing percentage alone decides whether the group exists: with pICMSInterPart at zero,
// nothing is written even if the other amounts are filled. Once it exists, its rows are required
// ones, zeros included.
void WriteDestinationIcms(const Context& context, XmlGroup imposto, const TICMSUFDest& v) {
  if (v.pICMSInterPart <= 0) return;
  constexpr std::string_view kBase = "Valor da BC do ICMS na UF do destinatário";
  const FieldFormat rate = Rate(context);
  const XmlGroup g = imposto.Child("ICMSUFDest");
  g.Field("NA03", "vBCUFDest", kMoney, 1, v.vBCUFDest, kBase);
  if (context.version >= 400) g.Field("NA04", "vBCFCPUFDest", kMoney, 1, v.vBCFCPUFDest, kBase);
  g.Field("NA05", "pFCPUFDest", rate, 1, v.pFCPUFDest, "Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza");
  g.Field("NA07", "pICMSUFDest", rate, 1, v.pICMSUFDest, "Alíquota interna da UF do destinatário");
  g.Field("NA09", "pICMSInter", kShortRate, 1, v.pICMSInter, "Alíquota interestadual das UF envolvidas");
  g.Field("NA11", "pICMSInterPart", rate, 1, v.pICMSInterPart, "Percentual provisório de partilha entre os Estados");
  g.Field("NA13", "vFCPUFDest", kMoney, 1, v.vFCPUFDest, "Valor do ICMS realtivo ao Fundo de Combate à Pobreza");
  g.Field("NA15", "vICMSUFDest", kMoney, 1, v.vICMSUFDest, "Valor do ICMS de partilha para a UF do destinatário");
  g.Field("NA17", "vICMSUFRemet", kMoney, 1, v.vICMSUFRemet, "Valor do ICMS de partilha para a UF do remetente");
}

// The taxes from before the reform, which credit and debit notes do not carry.
void WriteTraditionalTaxes(const Context& context, XmlGroup imposto, TDetCollectionItem& item) {
  TImposto& taxes = item.Imposto;
  // A set cSitTrib marks a service in every layout, whereas a list code does so only above 3.00.
  // An item is either a service or goods: a service gets ISSQN and neither ICMS nor II, so
  // changing this test changes which taxes appear at all.
  const bool service = taxes.ISSQN.cSitTrib != TqrmISSQNcSitTrib::ISSQNcSitTribVazio ||
                       (context.version > 300 && !taxes.ISSQN.cListServ.empty());
  if (service) {
    // Services carry IPI only from layout 3.00, and it goes before ISSQN. Goods get it in every
    // layout, subject to WriteIpi's own conditions.
    if (context.version >= 300) WriteIpi(context, imposto, taxes.IPI);
    WriteIssqn(context, imposto, taxes.ISSQN);
  } else {
    WriteIcms(context, imposto, taxes.ICMS);
    WriteIpi(context, imposto, taxes.IPI);
    WriteImportTax(imposto, taxes.II, item.Prod.CFOP);
  }
  // These two run for services and goods alike, after the branch, which fixes their place behind
  // the taxes above.
  WritePisAndCofins(context, imposto, taxes);
  WriteDestinationIcms(context, imposto, taxes.ICMSUFDest);
}

}  // namespace

// The item is mutable because WriteIpi may fill its cEnq. The `imposto` element is created before
// anything is known about its content, so each item has one even if no tax adds a child.
void WriteImposto(Context& context, XmlGroup det, TDetCollectionItem& item) {
  const XmlGroup g = det.Child("imposto");
  g.Field("M02", "vTotTrib", kMoney, 0, item.Imposto.vTotTrib, "Valor Aproximado Total de Tributos");
  if (!IsOneOf(context.nfe.Ide.finNFe, TqrmFinalidadeNFe::fnCredito, TqrmFinalidadeNFe::fnDebito)) {
    WriteTraditionalTaxes(context, g, item);
  }
  // Both stand outside the condition, so credit and debit notes still carry them.
  WriteIS(g, item.Imposto.ISel);
  WriteIBSCBS(context, g, item.Imposto.IBSCBS);
}

// A sibling of `imposto` under `det`, not a child of it. Only pDevol opens it: a vIPIDevol without
// a returned percentage is not written.
void WriteImpostoDevol(XmlGroup det, const TDetCollectionItem& item) {
  if (item.pDevol <= 0) return;
  const XmlGroup g = det.Child("impostoDevol");
  g.Field("U51", "pDevol", kShortRate, 1, item.pDevol, "Percentual da Mercadoria Devolvida");
  g.Child("IPI").Field("U61", "vIPIDevol", kMoney, 1, item.vIPIDevol, "Valor do IPI Devolvido");
}

// Makes one gCred per entry directly under `prod`, so the place of the call in WriteClassification
// decides where they stand among the product's fields.
void WriteCredPresumido(const Context& context, XmlGroup prod, const TProd& product) {
  for (const auto& v : product.CredPresumido) {
    const XmlGroup g = prod.Child("gCred");
    g.Field("I05h", "cCredPresumido", tcStr, 8, 10, 1, v.cCredPresumido,
            "Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item");
    g.Field("I05i", "pCredPresumido", Rate(context), 1, v.pCredPresumido, "Percentual do Crédito Presumido");
    g.Field("I05j", "vCredPresumido", kMoney, 1, v.vCredPresumido, "Valor do Crédito Presumido");
  }
  // The count is compared with 4 once, after the loop, so the loop itself does not stop at the
  // fourth entry.
  prod.About("I05g", "gCred", "Quantidade de Documento Fiscal").Limit(product.CredPresumido.Count(), 4);
}

}  // namespace zelt::writer
