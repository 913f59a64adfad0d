// The rules of model 65 alone, but for those on its items and payments.
#include "nfe/rules/rule.h"

namespace zelt::rules {
namespace {

using enum TZeltTipoEmissao;
using enum TZeltTipoImpressao;

// The limit of rule 704, much tighter than a limit in days: a consumer invoice is sent while the
// buyer is still at the till.
constexpr std::chrono::minutes kLongestOnlineDelay{10};
// No Brazilian state has this abbreviation, so rule 785 stays silent for a real one. The
// comparison is with a single state; a second would need a list.
constexpr char kStateWithoutHomeDelivery[] = "XX";  // none so far

// Turns several rules round. Without home delivery, 753 and 754 forbid freight and carrier data.
// With it, they give way, 786 demands the carrier's number and name, and 787 demands a street in
// either the delivery place or the recipient's address. Rule 717 accepts it beside a sale in
// person.
bool IsHomeDelivery(const Document& d) { return d.ide.indPres == TqrmPresencaComprador::pcEntregaDomicilio; }

// The table shares its name with the one for items, and the unnamed namespaces keep them apart.
// The entries are independent, so an invoice of type `teSCAN` issued twenty minutes ago breaks
// both 782 and 704. Rule 769 demands payments here in any layout, whereas model 55 must have them
// from layout 4 on.
constexpr Rule<Document> kConsumerRules[] = {
    {789, "Validar: 789-NFCe e destinatário", "Rejeição: NFC-e para destinatário contribuinte de ICMS",
     [](const Document& d) { return d.dest.indIEDest != TindIEDest::inNaoContribuinte; }},
    {704, "Validar: 704-NFCe Data atrasada", "Rejeição: NFC-e com Data-Hora de emissão atrasada",
     [](const Document& d) {
       // The delay counts just for the types listed here, so an off-line invoice, which is sent
       // after the sale, may arrive later. Issued 12 minutes ago, a normal invoice breaks the
       // rule; at exactly 10 minutes it passes.
       return d.now - d.ide.dEmi > kLongestOnlineDelay && IsOneOf(d.ide.tpEmis, teNormal, teSCAN, teSVCAN, teSVCRS);
     }},
    {705, "Validar: 705-NFCe Data de entrada/saida", "Rejeição: NFC-e com data de entrada/saída",
     [](const Document& d) { return !d.ide.dSaiEnt.IsZero(); }},
    {706, "Validar: 706-NFCe operação entrada", "Rejeição: NFC-e para operação de entrada",
     [](const Document& d) { return d.ide.tpNF == TTipoNFe::tnEntrada; }},
    {707, "Validar: 707-NFCe operação interestadual", "NFC-e para operação interestadual ou com o exterior",
     [](const Document& d) { return d.ide.idDest != TqrmDestinoOperacao::doInterna; }},
    {709, "Validar: 709-NFCe formato DANFE", "Rejeição: NFC-e com formato de DANFE inválido",
     [](const Document& d) { return !IsOneOf(d.ide.tpImp, tiNFCe, tiMsgEletronica); }},
    {782, "Validar: 782-NFCe e SCAN", "Rejeição: NFC-e não é autorizada pelo SCAN",
     [](const Document& d) { return d.ide.tpEmis == teSCAN; }},
    {783, "Validar: 783-NFCe e SVC", "Rejeição: NFC-e não é autorizada pela SVC",
     [](const Document& d) { return IsOneOf(d.ide.tpEmis, teSVCAN, teSVCRS); }},
    {715, "Validar: 715-NFCe finalidade", "Rejeição: Rejeição: NFC-e com finalidade inválida",
     [](const Document& d) { return d.ide.finNFe != TqrmFinalidadeNFe::fnNormal; }},
    {716, "Validar: 716-NFCe operação", "Rejeição: NFC-e em operação não destinada a consumidor final",
     [](const Document& d) { return d.ide.indFinal == TqrmConsumidorFinal::cfNao; }},
    {717, "Validar: 717-NFCe entrega", "Rejeição: NFC-e em operação não presencial",
     [](const Document& d) { return d.ide.indPres != TqrmPresencaComprador::pcPresencial && !IsHomeDelivery(d); }},
    {785, "Validar: 785-NFCe entrega e UF", "Rejeição: NFC-e com entrega a domicílio não permitida pela UF",
     [](const Document& d) { return IsHomeDelivery(d) && d.emit.EnderEmit.UF == kStateWithoutHomeDelivery; }},
    {708, "Validar: 708-NFCe referenciada", "Rejeição: NFC-e não pode referenciar documento fiscal",
     [](const Document& d) { return !d.ide.NFref.Empty(); }},
    {718, "Validar: 718-NFCe e IE de ST", "Rejeição: NFC-e não deve informar IE de Substituto Tributário",
     [](const Document& d) { return !IsBlank(d.emit.IEST); }},
    {787, "Validar: 787-NFCe entrega e Identificação",
     "Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário",
     [](const Document& d) { return IsHomeDelivery(d) && !AnyFilled(d.nfe.Entrega.xLgr, d.dest.EnderDest.xLgr); }},
    {729, "Validar: 729-NFCe IE destinatário", "Rejeição: NFC-e com informação da IE do destinatário",
     [](const Document& d) { return !IsBlank(d.dest.IE); }},
    {730, "Validar: 730-NFCe e SUFRAMA", "Rejeição: NFC-e com Inscrição Suframa",
     [](const Document& d) { return !IsBlank(d.dest.ISUF); }},
    {753, "Validar: 753-NFCe e Frete", "Rejeição: NFC-e com Frete",
     [](const Document& d) { return d.transp.modFrete != TqrmModalidadeFrete::mfSemFrete && !IsHomeDelivery(d); }},
    {754, "Validar: 754-NFCe e dados Transporte", "Rejeição: NFC-e com dados do Transportador",
     [](const Document& d) {
       // One filled field among the six is enough to count as carrier data, even if the number and
       // name that 786 asks for are blank.
       const TTransporta& carrier = d.transp.Transporta;
       return !IsHomeDelivery(d) &&
              AnyFilled(carrier.CNPJCPF, carrier.xNome, carrier.IE, carrier.xEnder, carrier.xMun, carrier.UF);
     }},
    {786, "Validar: 786-NFCe entrega domicilio e dados Transporte",
     "Rejeição: NFC-e de entrega a domicílio sem dados do Transportador",
     [](const Document& d) {
       // Both fields are required, so a carrier with a name but no number still breaks the rule.
       return IsHomeDelivery(d) && (IsBlank(d.transp.Transporta.CNPJCPF) || IsBlank(d.transp.Transporta.xNome));
     }},
    {755, "Validar: 755-NFCe retenção ICMS Transporte", "Rejeição: NFC-e com dados de Retenção do ICMS no Transporte",
     [](const Document& d) {
       // The record has no flag for being present, so it counts as used when an amount is
       // positive, the `CFOP` is filled or the municipality is above 0. A field added to it needs
       // a test here as well.
       const TretTransp& tax = d.transp.retTransp;
       return AnyPositive(tax.vServ, tax.vBCRet, tax.pICMSRet, tax.vICMSRet) || !IsBlank(tax.CFOP) || tax.cMunFG > 0;
     }},
    {756, "Validar: 756-NFCe dados veiculo Transporte", "Rejeição: NFC-e com dados do veículo de Transporte",
     [](const Document& d) { return HasVehicle(d.transp.veicTransp); }},
    {757, "Validar: 757-NFCe dados reboque Transporte", "Rejeição: NFC-e com dados de Reboque do veículo de Transporte",
     [](const Document& d) { return !d.transp.Reboque.Empty(); }},
    {758, "Validar: 758-NFCe dados vagão Transporte", "Rejeição: NFC-e com dados do Vagão de Transporte",
     [](const Document& d) { return !IsBlank(d.transp.vagao); }},
    {759, "Validar: 759-NFCe dados Balsa Transporte", "Rejeição: NFC-e com dados da Balsa de Transporte",
     [](const Document& d) { return !IsBlank(d.transp.balsa); }},
    {760, "Validar: 760-NFCe entrega dados cobrança", "Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)",
     [](const Document& d) {
       // The bill and its instalments are judged apart: a single instalment breaks the rule even
       // when the bill has no number and its amounts are zero.
       const TFat& bill = d.nfe.Cobr.Fat;
       return !IsBlank(bill.nFat) || AnyPositive(bill.vOrig, bill.vDesc, bill.vLiq) || !d.nfe.Cobr.Dup.Empty();
     }},
    {769, "Validar: 769-NFCe formas pagamento", "Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento",
     [](const Document& d) { return d.nfe.pag.Empty(); }},
    {762, "Validar: 762-NFCe dados de compra", "Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)",
     [](const Document& d) { return AnyFilled(d.nfe.compra.xNEmp, d.nfe.compra.xPed, d.nfe.compra.xCont); }},
    {763, "Validar: 763-NFCe dados cana", "Rejeição: NFC-e com dados de aquisição de Cana",
     [](const Document& d) {
       // Entries in the daily supplies or the deductions count by their mere presence, whatever
       // they hold, while the two texts must be filled to count.
       const Tcana& cane = d.nfe.cana;
       return AnyFilled(cane.safra, cane.ref) || !cane.fordia.Empty() || !cane.deduc.Empty();
     }},
};

}  // namespace

// Does not look at the model itself. The caller has to select model 65, as `Validar` does, or an
// ordinary invoice would be rejected for its destination, freight or billing.
void ValidarRegrasNFCe(const Document& document, Findings& findings) { findings.Check(kConsumerRules, document); }

}  // namespace zelt::rules
