// The rules that hold the totals against the sums over the items.
#include "nfe/rules/rule.h"

namespace zelt::rules {
namespace {

// The base is copied from the document, but its references still point to the same invoice, so
// nothing of the invoice itself is copied. Being derived from Document, it can answer questions
// such as InIssuerState inside a rule.
struct Totals : Document {
  void Add(const TDetCollectionItem& item);

  // These two are bound through the base's nfe, which works because a base is initialized before
  // the members.
  const TICMSTot& stated = nfe.Total.ICMSTot;
  const TISSQNtot& stated_services = nfe.Total.ISSQNtot;
  // The sums have the types of the stated totals, so a rule compares fields of the same name. They
  // must start at zero, since Add only ever adds.
  TICMSTot sum{};
  TISSQNtot sum_services{};
  Amount pis_cofins_st{};  // the part of them that goes into the invoice's total
  bool has_import = false;
  bool has_direct_billing = false;  // of a vehicle, by its maker
  bool has_fuel_for_another_state = false;
};

// Works in two parts: what stands before the return counts for every item, what follows only for
// items that are marked as part of the invoice's total. Moving a line across the return changes
// which items its rule covers.
void Totals::Add(const TDetCollectionItem& item) {
  const TProd& prod = item.Prod;
  const TImposto& tax = item.Imposto;
  // A CFOP that begins with 3 is an entry from abroad. The flags are only ever turned on, so a
  // single item decides for the whole invoice.
  has_import |= prod.CFOP.starts_with('3');
  has_direct_billing |= prod.veicProd.tpOP == TqrmTipoOperacao::toFaturamentoDireto;
  // The test for an empty UFcons is needed because an empty text would not match the issuer's
  // state and would pass for another one.
  has_fuel_for_another_state |= FromLayout4() && !prod.comb.UFcons.empty() && !InIssuerState(prod.comb.UFcons);

  sum.vIPIDevol += item.vIPIDevol;
  sum.vOutro += prod.vOutro;
  sum.vDesc += prod.vDesc;
  sum.vSeg += prod.vSeg;
  sum.vFrete += prod.vFrete;
  sum.vIPI += tax.IPI.vIPI;
  sum.vII += tax.II.vII;
  sum.vICMSDeson += tax.ICMS.vICMSDeson;
  sum.vTotTrib += tax.vTotTrib;
  // Rules 602 and 603 hold the PIS and COFINS of goods against the ICMS totals, 608 and 609 those
  // of services against the ISSQN totals, so each item must go to just one side.
  const bool service = IsService(item);
  (service ? sum_services.vPIS : sum.vPIS) += tax.PIS.vPIS;
  (service ? sum_services.vCOFINS : sum.vCOFINS) += tax.COFINS.vCOFINS;

  // An item outside the total still has its freight, discount and IPI counted above. With a
  // product value of 100.00 and a freight of 10.00 it adds 10.00 to the expected total, not
  // 110.00.
  if (prod.IndTot != TqrmIndicadorTotal::itSomaTotalNFe) return;
  sum.vBC += tax.ICMS.vBC;
  sum.vICMS += tax.ICMS.vICMS;
  sum.vBCST += tax.ICMS.vBCST;
  sum.vST += tax.ICMS.vICMSST;
  sum.vFCP += tax.ICMS.vFCP;
  sum.vFCPST += tax.ICMS.vFCPST;
  sum.vFCPSTRet += tax.ICMS.vFCPSTRet;
  sum.vICMSMonoReten += tax.ICMS.vICMSMonoReten;
  // These two have no stated total of their own to be compared with, and show only in the
  // invoice's total of rule 610.
  if (tax.PISST.indSomaPISST == TIndSomaPISST::ispPISSTCompoe) pis_cofins_st += tax.PISST.vPIS;
  if (tax.COFINSST.indSomaCOFINSST == TIndSomaCOFINSST::iscCOFINSSTCompoe) pis_cofins_st += tax.COFINSST.vCOFINS;
  // The value of a service is left out because InvoiceTotalDiffers takes services from the stated
  // vServ and would count it twice. An adjustment invoice is the exception.
  if (!service || ide.finNFe == TqrmFinalidadeNFe::fnAjuste) sum.vProd += prod.vProd;
}

// Used as the "applies" of a rule, so for other models the rule leaves no trace line either.
bool IsModel55(const Totals& t) { return t.ide.modelo == 55; }

// All four conditions must hold for a violation: a recipient with the issuer's own CNPJ or CPF, or
// a delivery place in another state, makes the operation acceptable.
bool InterstateSaleStaysInTheState(const Totals& t) {
  return t.ide.idDest == TqrmDestinoOperacao::doInterestadual && t.InIssuerState(t.dest.EnderDest.UF) &&
         !SameText(t.dest.CNPJCPF, t.emit.CNPJCPF) && t.InIssuerState(t.nfe.Entrega.UF);
}

// The relieved ICMS may be taken off the total or not.
bool InvoiceTotalDiffers(const Totals& t) {
  // Wider than the default of Differ but still under a cent, so a total that is off by 0.01 is
  // reported.
  constexpr double kTolerance = 0.009;
  const TICMSTot& sum = t.sum;
  // Products of 100.00, a freight of 10.00 and a discount of 5.00 give 105.00. If 12.00 of ICMS is
  // relieved, a stated total of 105.00 or 93.00 passes and 100.00 does not.
  Amount expected = sum.vProd + sum.vFrete + sum.vSeg + sum.vOutro + sum.vII + sum.vIPI + t.stated_services.vServ +
                    t.pis_cofins_st - sum.vDesc;
  // Direct billing of one vehicle leaves these four amounts out for the whole invoice, not just
  // for that item.
  if (!t.has_direct_billing) expected += sum.vST + sum.vFCPST + sum.vICMSMonoReten + sum.vIPIDevol;
  // A violation needs both comparisons to fail, since a match with either way of counting is
  // enough.
  return Differ(expected - sum.vICMSDeson, t.stated.vNF, kTolerance) && Differ(expected, t.stated.vNF, kTolerance);
}

// The rows run from top to bottom, which is also the order of the errors in the output. Most hold
// one sum against the stated field of the same name, to a thousandth. A new row of that kind needs
// its sum in Add, on the right side of the early return, or the sum stays at zero and every
// invoice that states an amount is rejected.
constexpr Rule<Totals> kTotalRules[] = {
    {772, "Validar: 772-Op.Interestadual e UF igual",
     "Rejeição: Operação Interestadual e UF de destino igual à UF do emitente", InterstateSaleStaysInTheState,
     [](const Totals& t) { return !t.has_fuel_for_another_state; }},
    {531, "Validar: 531-Total BC ICMS", "Rejeição: Total da BC ICMS difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vBC, t.stated.vBC); }},
    {532, "Validar: 532-Total ICMS", "Rejeição: Total do ICMS difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vICMS, t.stated.vICMS); }},
    {795, "Validar: 795-Total ICMS desonerado", "Rejeição: Total do ICMS desonerado difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vICMSDeson, t.stated.vICMSDeson); }},
    {533, "Validar: 533-Total BC ICMS-ST", "Rejeição: Total da BC ICMS-ST difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vBCST, t.stated.vBCST); }},
    {534, "Validar: 534-Total ICMS-ST", "Rejeição: Total do ICMS-ST difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vST, t.stated.vST); }},
    {564, "Validar: 564-Total Produto/Serviço", "Rejeição: Total do Produto / Serviço difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vProd, t.stated.vProd); }},
    {535, "Validar: 535-Total Frete", "Rejeição: Total do Frete difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vFrete, t.stated.vFrete); }},
    {536, "Validar: 536-Total Seguro", "Rejeição: Total do Seguro difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vSeg, t.stated.vSeg); }},
    {537, "Validar: 537-Total Desconto", "Rejeição: Total do Desconto difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vDesc, t.stated.vDesc); }},
    {601, "Validar: 601-Total II", "Rejeição: Total do II difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vII, t.stated.vII); }},
    {538, "Validar: 538-Total IPI", "Rejeição: Total do IPI difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vIPI, t.stated.vIPI); }},
    {602, "Validar: 602-Total PIS", "Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS",
     [](const Totals& t) { return Differ(t.sum.vPIS, t.stated.vPIS); }},
    {603, "Validar: 603-Total COFINS", "Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS",
     [](const Totals& t) { return Differ(t.sum.vCOFINS, t.stated.vCOFINS); }},
    {604, "Validar: 604-Total vOutro", "Rejeição: Total do vOutro difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vOutro, t.stated.vOutro); }},
    {608, "Validar: 608-Total PIS ISSQN", "Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN",
     [](const Totals& t) { return Differ(t.sum_services.vPIS, t.stated_services.vPIS); }},
    {609, "Validar: 609-Total COFINS ISSQN",
     "Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ISSQN",
     [](const Totals& t) { return Differ(t.sum_services.vCOFINS, t.stated_services.vCOFINS); }},
    {861, "Validar: 861-Total do FCP", "Rejeição: Total do FCP difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vFCP, t.stated.vFCP); }},
    {862, "Validar: 862-Total do FCP ST", "Rejeição: Total do FCP ST difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vFCPST, t.stated.vFCPST); }, IsModel55},
    {859, "Validar: 859-Total do FCP ST retido anteriormente",
     "Rejeição: Total do FCP retido anteriormente por Substituição Tributária difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vFCPSTRet, t.stated.vFCPSTRet); }, IsModel55},
    {863, "Validar: 863-Total do IPI devolvido", "Rejeição: Total do IPI devolvido difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vIPIDevol, t.stated.vIPIDevol); }, IsModel55},
    {610, "Validar: 610-Total NF", "Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.",
     InvoiceTotalDiffers, [](const Totals& t) { return !t.has_import; }},
    {685, "Validar: 685-Total Tributos",
     "Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens",
     [](const Totals& t) { return Differ(t.sum.vTotTrib, t.stated.vTotTrib); }},
};

}  // namespace

void CheckTotals(const Document& document, Findings& findings) {
  Totals totals{document};
  // All items must be added before the check, because the rules read finished sums and flags. An
  // invoice without items keeps sums of zero, so any amount it states in a summed field is
  // reported.
  for (const TDetCollectionItem& item : document.nfe.Det) totals.Add(item);
  findings.Check(kTotalRules, totals);
}

}  // namespace zelt::rules
