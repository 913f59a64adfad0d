// The rules of model 55 alone.
#include <algorithm>

#include "common/code_checks.h"
#include "common/text.h"
#include "nfe/rules/rule.h"

namespace zelt::rules {
namespace {

using enum TqrmDestinoOperacao;
using enum TqrmFinalidadeNFe;
using enum TqrmPresencaComprador;
using enum TZeltTipoImpressao;

// Gives a copy of one instalment the two dates it is measured against, as a condition receives a
// single argument. `previous_due` comes from the loop in `ValidarRegrasNFe` and depends on the
// order of the instalments.
struct Instalment : TDupCollectionItem {
  DateTime issued;
  DateTime previous_due;
};

// Narrows rule 321: a return may name its source on an item instead of in the header, and one item
// that does so is enough to lift the demand. For an invoice without items `all_of` is true, so the
// demand stands.
bool NoItemRefersToADocument(const Document& d) {
  return std::all_of(d.nfe.Det.begin(), d.nfe.Det.end(),
                     [](const auto& item) { return item.DFeReferenciado.chaveAcesso.empty(); });
}

// The count of exactly one makes `NFref[0]` valid in the two functions below, which therefore must
// test this first. No reference at all is left to rule 254, and several to 255.
bool ComplementsOneDocument(const Document& d) { return d.ide.finNFe == fnComplementar && d.ide.NFref.Count() == 1; }

// Looks at both forms of paper reference and skips one whose issuer is empty. If neither names an
// issuer, nothing is compared and the rule passes.
bool ComplementsAnotherIssuer(const Document& d) {
  const auto differs = [&](const std::string& issuer) { return !issuer.empty() && !SameText(issuer, d.emit.CNPJCPF); };
  return ComplementsOneDocument(d) && (differs(d.ide.NFref[0].RefNF.CNPJ) || differs(d.ide.NFref[0].RefNFP.CNPJCPF));
}

// A number above 0 shows that the reference is filled in. Without that test the unused form, with
// its state code of 0, would differ from the issuer's state and break the rule.
bool ComplementsAnotherState(const Document& d) {
  const auto differs = [&](const auto& reference) { return reference.nNF > 0 && reference.cUF != d.IssuerStateCode(); };
  return ComplementsOneDocument(d) && (differs(d.ide.NFref[0].RefNF) || differs(d.ide.NFref[0].RefNFP));
}

// With an original value of 100, a discount of 10 and a net value of 90, instalments of 45 and 40
// add up to 85 and fall short; 45 and 45 pass. If the net value was left at 0, the second
// comparison still finds the 85 too low against 100 - 10. A sum above the bill is not reported.
bool InstalmentsFallShort(const TCobr& billing) {
  // A bill without instalments is allowed. Left to the comparisons, its sum of 0 would fall short
  // of a positive amount.
  if (billing.Dup.Empty()) return false;
  Amount sum;
  for (const auto& instalment : billing.Dup) sum += instalment.vDup;
  const TFat& bill = billing.Fat;
  return (AnyPositive(bill.vLiq) && Exceeds(bill.vLiq, sum)) || Exceeds(bill.vOrig - bill.vDesc, sum);
}

// These hold in each layout, except that 768 ends with a function that limits it to those before
// 4, where payments are forbidden. Rules 505 and 506 test for an unset date because it would look
// far too early; 504 needs no such test, since an unset date is not ahead of `now`. Rules 254 and
// 255 together leave a complementary invoice with exactly one reference.
constexpr Rule<Document> kOperationRules[] = {
    {321, "Validar: 321-NFe devolução sem referenciada", "Rejeição: NF-e devolução não possui NF referenciada",
     [](const Document& d) { return d.ide.finNFe == fnDevolucao && d.ide.NFref.Empty(); }, NoItemRefersToADocument},
    {504, "Validar: 504-Saida > 30", "Rejeição: Data de Entrada/Saída posterior ao permitido",
     [](const Document& d) { return d.ide.dSaiEnt - d.now > kLongestDelay; }},
    {505, "Validar: 505-Saida < 30", "Rejeição: Data de Entrada/Saída anterior ao permitido",
     [](const Document& d) { return !d.ide.dSaiEnt.IsZero() && d.now - d.ide.dSaiEnt > kLongestDelay; }},
    {506, "Validar: 506-Saida < Emissao", "Rejeição: Data de Saída menor que a Data de Emissão",
     [](const Document& d) { return !d.ide.dSaiEnt.IsZero() && d.ide.dSaiEnt < d.ide.dEmi; }},
    {710, "Validar: 710-Formato DANFE", "Rejeição: NF-e com formato de DANFE inválido",
     [](const Document& d) { return IsOneOf(d.ide.tpImp, tiNFCe, tiMsgEletronica); }},
    {711, "Validar: 711-NFe off-line", "Rejeição: NF-e com contingência off-line",
     [](const Document& d) { return d.ide.tpEmis == TZeltTipoEmissao::teOffLine; }},
    {254, "Validar: 254-NFe complementar sem referenciada", "Rejeição: NF-e complementar não possui NF referenciada",
     [](const Document& d) { return d.ide.finNFe == fnComplementar && d.ide.NFref.Empty(); }},
    {255, "Validar: 255-NFe complementar e muitas referenciada",
     "Rejeição: NF-e complementar possui mais de uma NF referenciada",
     [](const Document& d) { return d.ide.finNFe == fnComplementar && d.ide.NFref.Count() > 1; }},
    {269, "Validar: 269-CNPJ Emitente NFe complementar",
     "Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada", ComplementsAnotherIssuer},
    {678, "Validar: 678-UF NFe referenciada e complementar",
     "Rejeição: NF referenciada com UF diferente da NF-e complementar", ComplementsAnotherState},
    {794, "Validar: 794-NFe e domicício NFCe", "Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio",
     [](const Document& d) { return d.ide.indPres == pcEntregaDomicilio; }},
    {237, "Validar: 237-CPF destinatário ", "Rejeição: CPF do destinatário inválido",
     [](const Document& d) {
       // An empty number is no error here, so a foreign recipient passes. Rule 721 asks for the
       // number when the operation crosses state lines.
       const std::string digits = FiltrarDigitos(d.dest.CNPJCPF);
       return !digits.empty() && IsWrongCpf(digits);
     }},
    {721, "Validar: 721-Op.Interstadual sem CPF/CNPJ", "Rejeição: Operação interestadual deve informar CNPJ ou CPF",
     [](const Document& d) { return d.ide.idDest == doInterestadual && IsBlank(d.dest.CNPJCPF); }},
    {723, "Validar: 723-Op.interna com idEstrangeiro",
     "Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final",
     [](const Document& d) {
       return d.ide.idDest == doInterna && !IsBlank(d.dest.idEstrangeiro) &&
              d.ide.indFinal != TqrmConsumidorFinal::cfConsumidorFinal;
     }},
    {724, "Validar: 724-Nome destinatário", "Rejeição: NF-e sem o nome do destinatário",
     [](const Document& d) { return IsBlank(d.dest.xNome); }},
    {726, "Validar: 726-Sem Endereço destinatário", "Rejeição: NF-e sem a informação de endereço do destinatário",
     [](const Document& d) { return IsBlank(d.dest.EnderDest.xLgr); }},
    {509, "Validar: 509-EX e município",
     "Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior",
     [](const Document& d) { return IsAbroad(d.dest.EnderDest.UF) && d.dest.EnderDest.cMun != kForeignMunicipality; }},
    {727, "Validar: 727-Op exterior e UF", "Rejeição: Operação com Exterior e UF diferente de EX",
     [](const Document& d) { return d.ide.idDest == doExterior && !IsAbroad(d.dest.EnderDest.UF); }},
    {771, "Validar: 771-Op.Interstadual e UF EX", "Rejeição: Operação Interestadual e UF de destino com EX",
     [](const Document& d) { return d.ide.idDest == doInterestadual && IsAbroad(d.dest.EnderDest.UF); }},
    {773, "Validar: 773-Op.Interna e UF diferente",
     "Rejeição: Operação Interna e UF de destino difere da UF do emitente - não presencial",
     [](const Document& d) {
       // A buyer from another state may still make an internal purchase when present in person, so
       // `pcPresencial` lifts the rule.
       return d.ide.idDest == doInterna && !d.InIssuerState(d.dest.EnderDest.UF) && d.ide.indPres != pcPresencial;
     }},
    {790, "Validar: 790-Op.Exterior e Destinatário ICMS",
     "Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS",
     [](const Document& d) { return d.ide.idDest == doExterior && d.dest.indIEDest != TindIEDest::inNaoContribuinte; }},
    {768, "Validar: 768-NFe < 4.0 com formas de pagamento",
     "Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento",
     [](const Document& d) { return !d.nfe.pag.Empty(); }, [](const Document& d) { return !d.FromLayout4(); }},
};

// The caller runs these from layout 4 on. Rule 769 is the counterpart of 768: payments were
// forbidden before and are required now. For 868 either a vehicle or a trailer is enough, and
// operations within the state may carry both.
constexpr Rule<Document> kLayout4Rules[] = {
    {769, "Validar: 769-NFe >= 4.0 sem formas pagamento", "Rejeição: NF-e deve possuir o grupo de Formas de Pagamento",
     [](const Document& d) { return d.nfe.pag.Empty(); }},
    {864, "Validar: 864-Operação presencial, fora do estabelecimento e não informada campos refNFe",
     "Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e não informada NF referenciada",
     [](const Document& d) { return d.ide.indPres == pcPresencialForaEstabelecimento && d.ide.NFref.Empty(); }},
    {868,
     "Validar: 868-Se operação interestadual(idDest=2), não informar os Grupos Veiculo Transporte (id:X18; veicTransp) "
     "e Grupo Reboque (id: X22)",
     "Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados",
     [](const Document& d) {
       return d.ide.idDest == doInterestadual && (HasVehicle(d.transp.veicTransp) || !d.transp.Reboque.Empty());
     }},
};

// An invoice without a bill has zeros in all three amounts and passes, so the caller need not test
// whether one exists. An original value of 100 with a discount of 10 calls for a net value of 90.
constexpr Rule<TFat> kBillRules[] = {
    {895, "Validar: 895-Valor do Desconto (vDesc, id:Y05) maior que o Valor Original da Fatura (vOrig, id:Y04)",
     "Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura",
     [](const TFat& bill) { return Exceeds(bill.vDesc, bill.vOrig); }},
    {902,
     "Validar: 902-Valor Líquido da Fatura (vLiq, id:Y06) difere do Valor Original da Fatura (vOrig; id:Y04) – Valor "
     "do Desconto (vDesc, id:Y05)",
     "Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto",
     [](const TFat& bill) { return Differ(bill.vLiq, bill.vOrig - bill.vDesc); }},
};

// The comparisons are strict, so an instalment may fall due on the day of issue or on the same day
// as the one before it. An unset due date lies before the date of issue, which is how 894 covers a
// missing date without a test of its own.
constexpr Rule<Instalment> kInstalmentRules[] = {
    {857,
     "Validar: 857-Se informado o Grupo Parcelas de cobrança (tag:dup, Id:Y07), Número da parcela (nDup, id:Y08) não "
     "informado ou inválido.",
     "Rejeição: Número da parcela inválido ou não informado", [](const Instalment& i) { return i.nDup.empty(); }},
    {894,
     "Validar: 894-Se informado o grupo de Parcelas de cobrança (tag:dup, Id:Y07) e Data de vencimento (dVenc, id:Y09) "
     "não informada ou menor que a Data de Emissão (id:B09)",
     "Rejeição: Data de vencimento da parcela não informada ou menor que Data de Emissão",
     [](const Instalment& i) { return i.issued > i.dVenc; }},
    {867,
     "Validar: 867-Se informado o grupo de Parcelas de cobrança (tag:dup, Id:Y07) e Data de vencimento (dVenc, id:Y09) "
     "não informada ou menor que a Data de vencimento da parcela anterior (dVenc, id:Y09)",
     "Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela anterior",
     [](const Instalment& i) { return i.previous_due > i.dVenc; }},
};

// Takes the whole billing group, since the sum spans the instalments and cannot be checked one by
// one.
constexpr Rule<TCobr> kBillingRules[] = {
    {851,
     "Validar: 851-Se informado o grupo de Parcelas de cobrança (tag:dup, Id:Y07) e a soma do valor das parcelas "
     "(vDup, id: Y10) difere do Valor Líquido da Fatura (vLiq, id:Y06).",
     "Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura", InstalmentsFallShort},
};

}  // namespace

// Expects an invoice of model 55, which the caller selects. The checks narrow step by step: rules
// for each layout, then those from layout 4 on, then the billing rules for two of the purposes.
void ValidarRegrasNFe(const Document& document, Findings& findings) {
  findings.Check(kOperationRules, document);
  if (!document.FromLayout4()) return;
  findings.Check(kLayout4Rules, document);
  // Returns and adjustments stop here, so their bill and instalments are not checked at all.
  if (!IsOneOf(document.ide.finNFe, fnNormal, fnComplementar)) return;

  const TCobr& billing = document.nfe.Cobr;
  findings.Check(kBillRules, billing.Fat);
  // The time of day is dropped, or an instalment due on the day of issue would count as earlier
  // than an invoice issued that afternoon.
  const DateTime issued = document.ide.dEmi.Date();
  // Starting from the date of issue gives the first instalment something to follow. If it falls
  // due before that date, it breaks 867 as well as 894.
  DateTime previous_due = issued;
  for (const auto& instalment : billing.Dup) {
    findings.Check(kInstalmentRules, Instalment{instalment, issued, previous_due});
    // Has to come after the check, or each instalment would be compared with itself. The date
    // moves on even after an error: with dues of 10 June, 10 May and 20 May, just the second
    // breaks 867.
    previous_due = instalment.dVenc;
  }
  findings.Check(kBillingRules, billing);
}

}  // namespace zelt::rules
