// The rules on each item.
#include "common/code_checks.h"
#include "common/rounding.h"
#include "common/text.h"
#include "common/validator.h"
#include "nfe/rules/rule.h"

namespace zelt::rules {
namespace {

using enum TCSOSNIcms;
using enum TCSTIcms;
using enum TqrmFinalidadeNFe;
using enum TqrmPresencaComprador;

// Rule 725 looks for the item's code inside this text. The commas keep the end of one code and the
// start of the next from being read together as a third, so a new code needs its comma too.
constexpr char kConsumerCfops[] = "5101,5102,5103,5104,5115,5405,5656,5667,5933,5949";

// Derives from `Document` so that a condition, which takes one argument, can read the header,
// issuer and recipient beside the item. `prod` and `tax` are bound through `det`, which must stay
// declared before them because members are initialised in that order. The item is referred to, not
// copied, and has to outlive this object.
struct Item : Document {
  const TDetCollectionItem& det;
  const TProd& prod = det.Prod;
  const TImposto& tax = det.Imposto;
};

// Adds the invoice's emission date to a copy of the batch, since rule 877 compares the two and
// receives a single argument.
struct Batch : TRastroCollectionItem {
  DateTime issued;
};

// Joins one medicine record to its item, because rule 873 weighs the record, the product's batches
// and the document header together.
struct Medicine : Item {
  const TMedCollectionItem& med;
};

// The `kNoGtin` text declares that a product has no GTIN, so it counts as absent here just like a
// blank field. Rule 889 tells the two apart: it rejects the blank field and accepts the
// declaration.
bool IsGtin(std::string_view code) { return !IsBlank(code) && !SameText(code, kNoGtin); }
bool HasGtin(const TProd& prod) { return IsGtin(prod.cEAN); }
bool HasTaxableGtin(const TProd& prod) { return IsGtin(prod.cEANTrib); }

// Recomputes the tax from base and rate and allows a tolerance of 0.01. A base of 200.00 at 18
// percent gives 36.00, so a stated 36.50 is reported. Other CST values, and invoices whose purpose
// is not normal, are left unchecked.
bool IcmsDiffersFromItsRate(const Item& i) {
  const TICMS& icms = i.tax.ICMS;
  return IsOneOf(icms.CST, cst00, cst10, cst20, cst70) && i.ide.finNFe == fnNormal &&
         CompararValores(icms.vICMS.ToDouble(), icms.vBC.ToDouble() * icms.pICMS.ToDouble() / 100, 0.01) != 0;
}

// A medicine with an ANVISA code needs at least one batch on its product, unless one of the
// exemptions holds. A normal outgoing sale made in person under CFOP 5102 without a batch is
// reported; the same sale under 5922 is not.
bool LacksItsBatches(const Medicine& m) {
  // One exemption is enough: the invoice's purpose, a sale by internet or telephone, one of the
  // listed CFOPs, or an invoice that is not outgoing.
  const bool exempt = IsOneOf(m.ide.finNFe, fnComplementar, fnAjuste, fnDevolucao) ||
                      IsOneOf(m.ide.indPres, pcInternet, pcTeleatendimento) ||
                      IsOneOf(m.prod.CFOP, "5922", "6922", "5118", "6118", "5119", "6119", "5120", "6120") ||
                      m.ide.tpNF != TTipoNFe::tnSaida;
  return !m.med.cProdANVISA.empty() && m.prod.rastro.Empty() && !exempt;
}

// Judges the length of the trimmed code, not its content: 2203 has four characters and is
// rejected, while eight characters pass. Services have to be kept away from this table by the
// caller.
constexpr Rule<TProd> kGoodsRules[] = {
    {777, "Validar: 777-NCM info [nItem: {}]", "Rejeição: Obrigatória a informação do NCM completo [nItem: {}]",
     [](const TProd& prod) { return TamanhoTexto(TrimView(prod.NCM)) < 8; }},
};

// `CheckItems` applies these to model 65 alone. Groups that the model may not carry exist as
// members even when unused, so their presence is judged by what they contain. Entries may overlap:
// CST 51 breaks both 766 and 740, which yields two errors for one item.
constexpr Rule<Item> kConsumerRules[] = {
    {383, "Validar: 383-NFCe Item com CSOSN indevido [nItem: {}]",
     "Rejeição: NFC-e Item com CSOSN indevido [nItem: {}]",
     [](const Item& i) { return IsOneOf(i.tax.ICMS.CSOSN, csosn101, csosn201, csosn202, csosn203); }},
    {766, "Validar: 766-NFCe Item com CST indevido [nItem: {}]", "Rejeição: NFC-e Item com CST indevido [nItem: {}]",
     [](const Item& i) { return IsOneOf(i.tax.ICMS.CST, cst10, cst30, cst50, cst51, cst70); }},
    {725, "Validar: 725-NFCe CFOP invalido [nItem: {}]", "Rejeição: NFC-e com CFOP inválido [nItem: {}]",
     [](const Item& i) {
       // Filtering lets a code written as 5.102 match 5102. The separate test for an empty code is
       // needed because a search for an empty text would not count as a miss.
       const std::string cfop = FiltrarDigitos(i.prod.CFOP);
       return cfop.empty() || !Contains(kConsumerCfops, cfop);
     }},
    {774, "Validar: 774-NFCe indicador Total [nItem: {}]",
     "Rejeição: NFC-e com indicador de item não participante do total [nItem: {}]",
     [](const Item& i) { return i.prod.IndTot == TqrmIndicadorTotal::itNaoSomaTotalNFe; }},
    {736, "Validar: 736-NFCe Grupo veiculos novos [nItem: {}]",
     "Rejeição: NFC-e com grupo de Veículos novos [nItem: {}]",
     [](const Item& i) { return !i.prod.veicProd.chassi.empty(); }},
    {738, "Validar: 738-NFCe grupo Armamentos [nItem: {}]", "Rejeição: NFC-e com grupo de Armamentos [nItem: {}]",
     [](const Item& i) { return !i.prod.arma.Empty(); }},
    {348, "Validar: 348-NFCe grupo RECOPI [nItem: {}]", "Rejeição: NFC-e com grupo RECOPI [nItem: {}]",
     [](const Item& i) { return !i.prod.nRECOPI.empty(); }},
    {740, "Validar: 740-NFCe CST 51 [nItem: {}]", "Rejeição: NFC-e com CST 51-Diferimento [nItem: {}]",
     [](const Item& i) { return i.tax.ICMS.CST == cst51; }},
    {741, "Validar: 741-NFCe partilha ICMS [nItem: {}]", "Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: {}]",
     [](const Item& i) { return IsOneOf(i.tax.ICMS.CST, cstPart10, cstPart90); }},
    {742, "Validar: 742-NFCe grupo IPI [nItem: {}]", "Rejeição: NFC-e com grupo do IPI [nItem: {}]",
     [](const Item& i) {
       // The amounts are compared with 0 instead of being tested for a positive value as in the
       // tax groups below, so a negative amount also shows that the group is in use.
       const TIPI& ipi = i.tax.IPI;
       return !ipi.cEnq.empty() || Differ(ipi.vBC, 0) || Differ(ipi.qUnid, 0) || Differ(ipi.vUnid, 0) ||
              Differ(ipi.pIPI, 0) || Differ(ipi.vIPI, 0);
     }},
    {743, "Validar: 743-NFCe grupo II [nItem: {}]", "Rejeição: NFC-e com grupo do II [nItem: {}]",
     [](const Item& i) {
       // A CFOP that starts with 3 stands for goods entering from abroad, so it breaks the rule
       // even with the import tax amounts at zero.
       const TII& ii = i.tax.II;
       return AnyPositive(ii.vBc, ii.vDespAdu, ii.vII, ii.vIOF) || i.prod.CFOP.starts_with('3');
     }},
    {746, "Validar: 746-NFCe grupo PIS-ST [nItem: {}]", "Rejeição: NFC-e com grupo do PIS-ST [nItem: {}]",
     [](const Item& i) {
       // Covers both ways to state the tax, by percentage on a base and by amount per quantity, so
       // either one reveals the group.
       const TPISST& pis = i.tax.PISST;
       return AnyPositive(pis.vBc, pis.pPis, pis.qBCProd, pis.vAliqProd, pis.vPIS);
     }},
    {749, "Validar: 749-NFCe grupo COFINS-ST [nItem: {}]", "Rejeição: NFC-e com grupo da COFINS-ST [nItem: {}]",
     [](const Item& i) {
       const TCOFINSST& cofins = i.tax.COFINSST;
       return AnyPositive(cofins.vBC, cofins.pCOFINS, cofins.qBCProd, cofins.vAliqProd, cofins.vCOFINS);
     }},
};

// These apply to both models and to older layouts as well, since `CheckItems` runs them before its
// layout test. In rule 287 a municipality of 0 means that none was given, and it is not an error
// there.
constexpr Rule<Item> kTaxRules[] = {
    {528, "Validar: 528-ICMS BC e Aliq [nItem: {}]",
     "Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: {}]", IcmsDiffersFromItsRate},
    {625, "Validar: 625-Insc.SUFRAMA [nItem: {}]",
     "Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM [nItem: {}]",
     [](const Item& i) {
       return i.tax.ICMS.motDesICMS == TqrmMotivoDesoneracaoICMS::mdiSuframa && i.dest.ISUF.empty();
     }},
    {530, "Validar: 530-ISSQN e IM [nItem: {}]",
     "Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal [nItem: {}]",
     [](const Item& i) {
       // The registration belongs to the issuer, but its need arises from the item: a single
       // filled ISSQN field is enough. One missing `IM` is therefore reported again for each item
       // with such data.
       const TISSQN& iss = i.tax.ISSQN;
       return i.emit.IM.empty() &&
              (AnyPositive(iss.vBC, iss.vAliq, iss.vISSQN) || iss.cMunFG > 0 || !iss.cListServ.empty());
     }},
    {287, "Validar: 287-Cod.Município FG [nItem: {}]",
     "Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: {}]",
     [](const Item& i) { return i.tax.ISSQN.cMunFG > 0 && !CodigoMunicipioCorreto(i.tax.ISSQN.cMunFG); }},
};

// Where an entry ends with a second function, the rule concerns just the products for which that
// function is true. This keeps the digit and prefix checks off fields without a GTIN. Rules 885
// and 886 mirror each other, so the two fields must both hold a GTIN or both lack one. With
// `kNoGtin` in both, a product passes 611 to 889; with both blank, it breaks 889.
constexpr Rule<TProd> kProductRules[] = {
    {611, "Validar: 611-GTIN (cEAN) inválido [nItem: {}]", "Rejeição: GTIN (cEAN) inválido [nItem: {}]",
     [](const TProd& prod) { return !GTINCorreto(prod.cEAN); }, HasGtin},
    {882, "Validar: 882-GTIN (cEAN) com prefixo inválido [nItem: {}]",
     "Rejeição: GTIN (cEAN) com prefixo inválido [nItem: {}]",
     [](const TProd& prod) { return !PrefixoGTINCorreto(prod.cEAN); }, HasGtin},
    {885, "Validar: 885-GTIN informado, mas não informado o GTIN da unidade tributável [nItem: {}]",
     "Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável [nItem: {}]",
     [](const TProd& prod) { return !HasTaxableGtin(prod); }, HasGtin},
    {612, "Validar: 612-GTIN da unidade tributável (cEANTrib) inválido [nItem: {}]",
     "Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: {}]",
     [](const TProd& prod) { return !GTINCorreto(prod.cEANTrib); }, HasTaxableGtin},
    {884, "Validar: 884-GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: {}]",
     "Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: {}]",
     [](const TProd& prod) { return !PrefixoGTINCorreto(prod.cEANTrib); }, HasTaxableGtin},
    {886, "Validar: 886-GTIN da unidade tributável informado, mas não informado o GTIN [nItem: {}]",
     "Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN [nItem: {}]",
     [](const TProd& prod) { return !HasGtin(prod); }, HasTaxableGtin},
    {889, "Validação: 889-Obrigatória a informação do GTIN para o produto [nItem: {}]",
     "Rejeição: Obrigatória a informação do GTIN para o produto [nItem: {}]",
     [](const TProd& prod) { return IsBlank(prod.cEAN); }},
    {879,
     "Validar: 879-Se informado indEscala=N- não relevante (id: I05d), deve ser informado CNPJ do Fabricante da "
     "Mercadoria (id: I05e) [nItem: {}]",
     "Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ do Fabricante [nItem: {}]",
     [](const TProd& prod) { return prod.indEscala == TqrmIndEscala::ieNaoRelevante && prod.CNPJFab.empty(); }},
    {489, "Validar: 489-Se informado CNPJFab (id: I05e) - CNPJ inválido (DV, zeros) [nItem: {}]",
     "Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: {}]",
     [](const TProd& prod) { return !prod.CNPJFab.empty() && !CNPJCorreto(prod.CNPJFab); }},
    {854,
     "Validar: 854-Informado campo cProdANP (id: LA02) = 210203001 (GLP) e campo uTrib (id: I13) <> “kg” (ignorar a "
     "diferenciação entre maiúsculas e minúsculas) [nItem: {}]",
     "Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado [nItem: {}]",
     [](const TProd& prod) { return prod.comb.cProdANP == kLiquefiedGas && !SameText(prod.uTrib, "KG"); }},
};

// Both comparisons are strict, so equal dates pass. A batch made on 10 March and valid until 9
// March breaks 870; one valid until 10 March does not.
constexpr Rule<Batch> kBatchRules[] = {
    {877, "Validar: 877-Data de Fabricação dFab (id:I83) maior que a data de processamento [nItem: {}]",
     "Rejeição: Data de fabricação maior que a data de processamento [nItem: {}]",
     [](const Batch& batch) { return batch.dFab > batch.issued; }},
    {870,
     "Validar: 870-Informada data de validade dVal(id: I84) menor que Data de Fabricação dFab (id: I83) [nItem: {}]",
     "Rejeição: Data de validade incompatível com data de fabricação [nItem: {}]",
     [](const Batch& batch) { return batch.dVal < batch.dFab; }},
};

constexpr Rule<Medicine> kMedicineRules[] = {
    {873,
     "Validar: 873-Se informado Grupo de Medicamentos (tag:med) obrigatório preenchimento do grupo rastro (id: I80) "
     "[nItem: {}]",
     "Rejeição: Operação com medicamentos e não informado os campos de rastreabilidade [nItem: {}]", LacksItsBatches},
};

// The two entries divide the products between them. For anything but `kLiquefiedGas` a single
// positive share breaks 461, so an item without fuel data passes with its zeros. For that gas the
// three shares must add up to exactly 100: 60, 30 and 10 pass, while 60, 30 and 9 break 855.
constexpr Rule<TComb> kFuelRules[] = {
    {461,
     "Validar: 461-Informado percentual do GLP (id: LA03a) ou percentual de Gás Natural Nacional (id: LA03b) ou "
     "percentual de Gás Natural Importado (id: LA03c) para produto diferente de \"210203001 – GLP\" (tag:cProdANP) "
     "[nItem: {}]",
     "Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para produto diferente de GLP [nItem: {}]",
     [](const TComb& fuel) {
       return fuel.cProdANP != kLiquefiedGas && (fuel.pGLP > 0 || fuel.pGNn > 0 || fuel.pGNi > 0);
     }},
    {855,
     "Validar: 855-Informado percentual do GLP (id: LA03a) ou percentual de Gás Natural Nacional (id: LA03b) ou "
     "percentual de Gás Natural Importado (id: LA03c) para produto diferente de \"210203001 – GLP\" (tag:cProdANP) "
     "[nItem: {}]",
     "Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de 100 [nItem: {}]",
     [](const TComb& fuel) { return fuel.cProdANP == kLiquefiedGas && fuel.pGLP + fuel.pGNn + fuel.pGNi != 100; }},
};

}  // namespace

// Each item goes through the tables in turn, and its own `nItem`, not its position in the list, is
// passed for the `{}` in the texts.
void CheckItems(const Document& document, Findings& findings) {
  for (const TDetCollectionItem& det : document.nfe.Det) {
    const Item item{document, det};
    const TProd& prod = det.Prod;
    if (!IsService(det)) findings.Check(kGoodsRules, prod, prod.nItem);
    if (document.ide.modelo == 65) findings.Check(kConsumerRules, item, prod.nItem);
    findings.Check(kTaxRules, item, prod.nItem);
    // Older layouts end here. A rule that must hold for them too belongs above this line, and one
    // on batches, medicines, fuel or GTIN data below it.
    if (!document.FromLayout4()) continue;
    findings.Check(kProductRules, prod, prod.nItem);
    // Runs once per batch, so two wrong batches give two errors with the same item number. A
    // product without batches gives none here; rule 873 is the one that asks for them.
    for (const auto& batch : prod.rastro) findings.Check(kBatchRules, Batch{batch, document.ide.dEmi}, prod.nItem);
    for (const auto& med : prod.med) findings.Check(kMedicineRules, Medicine{item, med}, prod.nItem);
    findings.Check(kFuelRules, prod.comb, prod.nItem);
  }
}

}  // namespace zelt::rules
