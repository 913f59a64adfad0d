// The JSON form of a batch of events.
#include "common/files.h"
#include "common/json.h"
#include "nfe/events/event_batch.h"

namespace zelt {
namespace {

using enum TZeltTipoEvento;
using Object = TZeltJSONObject;

// The author's three members travel together in JSON, so the types that name an author share this
// reader.
void ReadAuthor(const Object& in, TDetEvento& det) {
  det.cOrgaoAutor = in.GetAsInteger("cOrgaoAutor");
  det.tpAutor = TextoParaTipoAutor(in.GetAsString("tpAutor"));
  det.verAplic = in.GetAsString("verAplic");
}

void ReadProtocol(const Object& in, TDetEvento& det) { det.nProt = in.GetAsString("nProt"); }
void ReadEventProtocol(const Object& in, TDetEvento& det) { det.nProtEvento = in.GetAsString("nProtEvento"); }
void ReadJustification(const Object& in, TDetEvento& det) { det.xJust = in.GetAsString("xJust"); }
void ReadCorrection(const Object& in, TDetEvento& det) { det.xCorrecao = in.GetAsString("xCorrecao"); }
void ReadCondition(const Object& in, TDetEvento& det) { det.SetxCondUso(in.GetAsString("xCondUso")); }
void ReadSubstitute(const Object& in, TDetEvento& det) { det.chNFeRef = in.GetAsString("chNFeRef"); }
void ReadRequest(const Object& in, TDetEvento& det) { det.idPedidoCancelado = in.GetAsString("idPedidoCancelado"); }

void ReadPosition(const Object& in, TDetEvento& det) {
  det.latGPS = in.GetAsFloat("latGPS");
  det.longGPS = in.GetAsFloat("longGPS");
}

// Accepts the totals in two places: on the detail itself, or inside dest.
void ReadEpec(const Object& in, TDetEvento& det) {
  det.dhEmi = in.GetAsISODateTime("dhEmi");
  det.tpNF = TextoParaTipoNFe(in.GetAsString("tpNF"));
  det.IE = in.GetAsString("IE");
  det.vNF = in.GetAsCurrency("vNF");
  det.vICMS = in.GetAsCurrency("vICMS");

  const Object* dest = in.GetAsJSONObject("dest");
  // Without dest the recipient is left as it was, and the totals read above stand.
  if (!dest) return;
  det.dest = {dest->GetAsString("UF"), dest->GetAsString("CNPJCPF"), dest->GetAsString("idEstrangeiro"),
              dest->GetAsString("IE")};
  // One non-zero total on the detail is enough to keep both. With vNF 0 and vICMS 18 the method
  // stops here; with both at 0 a vNF of 150 inside dest is taken.
  if (det.vNF != 0 || det.vICMS != 0) return;
  det.vNF = dest->GetAsCurrency("vNF");
  det.vICMS = dest->GetAsCurrency("vICMS");
  det.vST = dest->GetAsCurrency("vST");
}

// Each element of the array becomes an item, even one with quantity 0, unlike the INI form, where
// an item without a digit in its quantity ends the list.
void ReadItems(const Object& in, TDetEvento& det) {
  const TZeltJSONArray& items = in.GetAsJSONArray("itemPedido");
  for (int i = 0; i < items.Count(); ++i) {
    const Object& item = items.GetItemAsJSONObject(i);
    det.itemPedido.New() = {item.GetAsInteger("numItem"), item.GetAsCurrency("qtdeItem")};
  }
}

void ReadDelivery(const Object& in, TDetEvento& det) {
  det.dhEntrega = in.GetAsISODateTime("dhEntrega");
  det.nDoc = in.GetAsString("nDoc");
  det.xNome = in.GetAsString("xNome");
  det.hashComprovante = in.GetAsString("hashComprovante");
  det.dhHashComprovante = in.GetAsISODateTime("dhHashComprovante");
}

// autXML is a single object here, so one event gains at most one actor, and its CNPJCPF is kept as
// written, punctuation included.
void ReadActor(const Object& in, TDetEvento& det) {
  det.tpAutorizacao = TextoParaAutorizacao(in.GetAsString("tpAutorizacao"));
  if (const Object* actor = in.GetAsJSONObject("autXML")) det.autXML.New().CNPJCPF = actor->GetAsString("CNPJCPF");
}

void ReadFailedDelivery(const Object& in, TDetEvento& det) {
  det.dhTentativaEntrega = in.GetAsISODateTime("dhTentativaEntrega");
  det.nTentativa = in.GetAsInteger("nTentativa");
  det.tpMotivo = TextoParaTpMotivo(in.GetAsString("tpMotivo"));
  det.xJustMotivo = in.GetAsString("xJustMotivo");
  det.hashTentativaEntrega = in.GetAsString("hashTentativaEntrega");
  det.dhHashTentativaEntrega = in.GetAsISODateTime("dhHashTentativaEntrega");
}

void ReadPayments(const Object& in, TDetEvento& det) {
  const TZeltJSONArray& payments = in.GetAsJSONArray("detPag");
  for (int i = 0; i < payments.Count(); ++i) {
    const Object& payment = payments.GetItemAsJSONObject(i);
    // The payment indicator goes through another conversion than in the INI form, and dPag is read
    // as a date without a time. The initializers must stay in the order in which the fields are
    // declared, as C++ requires of designated initializers.
    det.detPag.New() = {.indPag = CodigoParaIndicadorPagamento(payment.GetAsString("indPag")),
                        .tPag = TextoParaFormaPagamento(payment.GetAsString("tPag")),
                        .xPag = payment.GetAsString("xPag"),
                        .vPag = payment.GetAsCurrency("vPag"),
                        .dPag = payment.GetAsISODate("dPag"),
                        .CNPJPag = payment.GetAsString("CNPJPag"),
                        .UFPag = payment.GetAsString("UFPag"),
                        .CNPJIF = payment.GetAsString("CNPJIF"),
                        .tBand = TextoParaBandeiraCartao(payment.GetAsString("tBand")),
                        .cAut = payment.GetAsString("cAut"),
                        .CNPJReceb = payment.GetAsString("CNPJReceb"),
                        .UFReceb = payment.GetAsString("UFReceb")};
  }
}

// Ties a type of event to the readers of its detEvento. Unused slots are null, and the
// substitution cancellation already fills the four.
struct DetailMembers {
  TZeltTipoEvento type;
  void (*groups[4])(const Object& in, TDetEvento& det);
};

// Only the readers in a type's row are called, so a member that the row does not cover is ignored
// even when the document has it. A type without a row keeps just versao and descEvento from its
// detail.
constexpr DetailMembers kDetailMembers[] = {
    {teCCe, {ReadCorrection, ReadCondition}},
    {teCancelamento, {ReadProtocol, ReadJustification}},
    {teCancSubst, {ReadAuthor, ReadProtocol, ReadJustification, ReadSubstitute}},
    {teManifDestDesconhecimento, {ReadJustification}},
    {teManifDestOperNaoRealizada, {ReadJustification}},
    {teEPECNFe, {ReadAuthor, ReadEpec}},
    {tePedProrrog1, {ReadProtocol, ReadItems}},
    {tePedProrrog2, {ReadProtocol, ReadItems}},
    {teCanPedProrrog1, {ReadRequest, ReadProtocol}},
    {teCanPedProrrog2, {ReadRequest, ReadProtocol}},
    {teComprEntregaNFe, {ReadAuthor, ReadDelivery, ReadPosition}},
    {teCancComprEntregaNFe, {ReadAuthor, ReadEventProtocol}},
    {teAtorInteressadoNFe, {ReadAuthor, ReadActor, ReadCondition}},
    {teInsucessoEntregaNFe, {ReadAuthor, ReadFailedDelivery, ReadPosition}},
    {teCancInsucessoEntregaNFe, {ReadAuthor, ReadEventProtocol}},
    {teConcFinanceira, {ReadAuthor, ReadPayments}},
    {teCancConcFinanceira, {ReadAuthor, ReadEventProtocol}},
};

void ReadEvent(const Object& in, TInfEvento& event) {
  event.SetcOrgao(in.GetAsInteger("cOrgao"));
  event.CNPJ = in.GetAsString("CNPJ");
  event.chNFe = in.GetAsString("chNFe");
  event.dhEvento = in.GetAsISODateTime("dhEvento");
  // Set before the table is walked, since the type picks the row.
  event.tpEvento = TextoParaTipoEventoNFe(in.GetAsString("tpEvento"));
  // Read as text so that a missing or non-numeric sequence becomes 1 and not 0.
  event.nSeqEvento = StrToIntDef(in.GetAsString("nSeqEvento"), 1);
  event.versaoEvento = in.GetAsString("versaoEvento");
  if (IsBlank(event.versaoEvento)) event.versaoEvento = "1.00";

  const Object* detail = in.GetAsJSONObject("detEvento");
  // An event without detEvento is still part of the batch, with its header filled and its detail
  // untouched.
  if (!detail) return;
  event.detEvento.versao = detail->GetAsString("versao");
  event.detEvento.descEvento = detail->GetAsString("descEvento");
  for (const DetailMembers& row : kDetailMembers) {
    for (const auto read : row.groups) {
      if (read && row.type == event.tpEvento) read(*detail, event.detEvento);
    }
  }
}

// Builds the exception and leaves the throw to the caller, so that the exit is visible where the
// check is made.
std::runtime_error MissingMember(const std::string& name) {
  return std::runtime_error("Objeto JSON incorreto. Chave \"" + name + "\" não encontrada");
}

}  // namespace

// Checks the text, its outer shape and its two required members before it changes the batch, so
// input refused by one of these checks leaves the earlier idLote and events in place.
bool TEventoNFe::LerFromJSON(const std::string& AJSONString) {
  const std::string text = LerTextoOuArquivo(AJSONString);
  if (!EhTextoJSON(text)) throw std::runtime_error("String JSON informada não é válida");
  // An array is valid JSON but has no envEvento to look up, so it gets its own message before
  // parsing.
  if (EhArrayJSON(text)) throw std::runtime_error("Objeto JSON incorreto ou inválido");
  const Object document = Object::Parse(text);
  // This check also guards the next line, which dereferences the pointer without looking at it.
  if (!document.IsJSONObject("envEvento")) throw MissingMember("envEvento");
  const Object& batch = *document.GetAsJSONObject("envEvento");
  if (batch.GetAsValue("evento").IsNull()) throw MissingMember("evento");

  // An absent or non-numeric batch number is taken as 0 and is no error.
  idLote = TryStrToInt64(batch.GetAsString("idLote")).value_or(0);
  Evento.Clear();
  const TZeltJSONArray& events = batch.GetAsJSONArray("evento");
  for (int i = 0; i < events.Count(); ++i) {
    const Object& element = events.GetItemAsJSONObject(i);
    // Versao belongs to the batch and not to the event, so after several elements the value of the
    // last one remains.
    Versao = element.GetAsString("versao");
    // New() is called only when infEvento is there. An element without it adds nothing, and the
    // batch can end up with fewer events than the array has elements.
    if (const Object* info = element.GetAsJSONObject("infEvento")) ReadEvent(*info, Evento.New().InfEvento);
  }
  return true;
}

}  // namespace zelt
