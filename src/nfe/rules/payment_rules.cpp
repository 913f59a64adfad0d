// The rules on payments and change.
#include "nfe/rules/rule.h"

namespace zelt::rules {
namespace {

using enum TqrmFinalidadeNFe;

// CheckPayments fills this by position, the total first and then the change, so the order of these
// two fields must stay.
struct Payments {
  Amount due;
  Amount change;
  Amount paid{};
  int unpaid_entries = 0;  // of the kind "no payment"
};

// Before layout 4.00 the payments must match the total in both directions: 100.00 due against
// 120.00 paid is reported, whatever the change says.
constexpr Rule<Payments> kOlderConsumerRules[] = {
    {767, "Validar: 767-NFCe soma pagamentos",
     "Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal",
     [](const Payments& p) { return Differ(p.paid, p.due); }},
};

// From layout 4.00 on only a shortfall is an error here, because kChangeRules deals with an
// excess.
constexpr Rule<Payments> kConsumerRules[] = {
    {899, "Validar: 899-NFCe sem pagamento", "Rejeição: Informado incorretamente o campo meio de pagamento",
     [](const Payments& p) { return p.unpaid_entries > 0; }},
    {865, "Validar: 865-Total dos pagamentos NFCe", "Rejeição: Total dos pagamentos menor que o total da nota",
     [](const Payments& p) { return Exceeds(p.due, p.paid); }},
};

// The two rules never report together, as 866 needs a change of zero and 869 a positive one. With
// 100.00 due and 120.00 paid, a change of 20.00 passes, 15.00 leaves 105.00 and gives 869, and 0
// gives 866.
constexpr Rule<Payments> kChangeRules[] = {
    {866, "Validar: 866-Ausência de troco",
     "Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota",
     [](const Payments& p) { return !Differ(p.change, 0) && Exceeds(p.paid, p.due); }},
    {869, "Validar: 869-Valor do troco", "Rejeição: Valor do troco incorreto",
     [](const Payments& p) { return AnyPositive(p.change) && Differ(p.paid - p.change, p.due); }},
};

}  // namespace

void CheckPayments(const Document& document, Findings& findings) {
  const TpagCollection& pag = document.nfe.pag;
  Payments payments{document.nfe.Total.ICMSTot.vNF, pag.vTroco};
  for (const auto& entry : pag) {
    payments.paid += entry.vPag;
    if (entry.tPag == TqrmFormaPagamento::fpSemPagamento) ++payments.unpaid_entries;
  }

  const bool consumer = document.ide.modelo == 65;
  if (!document.FromLayout4()) {
    if (consumer) findings.Check(kOlderConsumerRules, payments);
  } else if (IsOneOf(document.ide.finNFe, fnNormal, fnComplementar)) {
    if (consumer) findings.Check(kConsumerRules, payments);
    findings.Check(kChangeRules, payments);
  } else if (document.ide.finNFe == fnDevolucao) {
    // The one rule that is reported for each offending entry under a single trace line.
    findings.AnotarValidacao("Validar: 871-Informações de Pagamento");
    // Here i is a count and not an index: three entries, one of them without payment, give two
    // errors.
    for (int i = payments.unpaid_entries; i < pag.Count(); ++i) {
      findings.AdicionarErro(871, "Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento");
    }
  }
}

}  // namespace zelt::rules
