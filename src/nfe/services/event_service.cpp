/*
 * Sends a batch of invoice events and records the outcome of each in the batch. DefinirURL takes
 * layout, authority and environment from the first event; DefinirDadosMsg relies on these when it
 * writes, signs and validates the request. TratarResposta pairs the answers with the events,
 * copies each result and then stores the registered ones. One index stands for the same event in
 * the batch, the writer and signed_events_, so the batch must not change between request and
 * answer. It must hold at least one event, since several steps read the first.
 */
#include "nfe/services/event_service.h"

#include <fmt/core.h>

#include "common/access_key.h"
#include "common/date_text.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "nfe/events/event_batch.h"
#include "nfe/events/event_layouts.h"
#include "nfe/events/processed_event.h"
#include "nfe/nfe_component.h"
#include "nfe/services/stored_proof.h"

namespace zelt {
namespace {

using enum TZeltTipoEvento;

constexpr ServiceTraits kTraits{"TNFeEnvEvento", TStatusZeltNFe::stNFeEvento, TLayOut::LayNFeEvento, "ped-eve", "eve"};
constexpr int kEventBatchProcessed = 128;
constexpr int kSaoPaulo = 35;
constexpr char kInvalidMessage[] = "Falha na validação da Mensagem do Evento: ";

// The layout selects the address and the schema of the message; the authority is the one whose
// address is used.
struct Route {
  TLayOut layout;
  std::string authority;
};

// The first test that fits wins. The comparisons with >= and <= depend on the order of the
// enumerators, so a type added to the enumeration gets its route from its position: from
// teCancGenerico on, it goes to "SVRS" unless an earlier test claims it.
Route RouteOf(const TInfEvento& event, const TZeltNFe& component) {
  const TZeltTipoEvento type = event.tpEvento;
  // The state comes from the invoice's key, not from the configuration.
  const std::string state(CodigoUFParaSiglaUF(CodigoUFDaChave(event.chNFe)));
  const bool consumer = component.Configuracoes.Geral.ModeloDF == TqrmModeloDF::moNFCe;

  // Takes all three conditions. An EPEC for an NF-e, or from another state, goes on to the tests
  // below.
  if (type == teEPECNFe && consumer && component.Configuracoes.WebServices.UFCodigo() == kSaoPaulo) {
    return {TLayOut::LayNFCeEPEC, component.AuthorityFor(state)};
  }
  if (IsOneOf(type, teCCe, teCancelamento, teCancSubst) || (type >= tePedProrrog1 && type <= teCanPedProrrog2)) {
    return {TLayOut::LayNFeEvento, component.AuthorityFor(state)};
  }
  if (IsOneOf(type, teConcFinanceira, teCancConcFinanceira)) return {TLayOut::LayNFeEvento, consumer ? state : "SVRS"};
  if (IsOneOf(type, teInsucessoEntregaNFe, teCancInsucessoEntregaNFe) || type >= teCancGenerico) {
    return {TLayOut::LayNFeEvento, "SVRS"};
  }
  return {TLayOut::LayNFeEventoAN, "AN"};
}

// Tells two failures apart: a type without any layout, and one whose layout is known but has no
// writer and so cannot be sent.
const EventLayout& SendableLayout(const TInfEvento& event) {
  const EventLayout* layout = FindEventLayout(event.tpEvento);
  if (!layout) throw EZeltNFeException(std::string(kInvalidMessage) + "Schema do Evento não foi definido");
  if (!layout->write) throw EZeltNFeException("Envio do Evento " + event.TipoEvento() + " não implementado.");
  return *layout;
}

// Works on a copy, so the changes reach only what is sent and the batch's own event stays as it
// was.
TInfEvento ReadyToSend(TInfEvento event, TZeltTipoAmbiente environment) {
  event.tpAmb = environment;
  if (event.detEvento.xCondUso().empty()) event.detEvento.SetxCondUso({});
  // Of the manifestations, only the operation not done is sent with a justification.
  if (event.tpEvento == teManifDestDesconhecimento) event.detEvento.xJust.clear();
  return event;
}

bool Names(const TRetInfEvento& answer, const TInfEvento& event) {
  return answer.tpEvento == event.tpEvento && answer.nSeqEvento == event.nSeqEvento;
}

// Type and sequence are optional in an answer, but the registration of some other event is never this one's.
bool MayAnswer(const TRetInfEvento& answer, const TInfEvento& event) {
  // teNaoMapeado may mean that the type is missing or that its code is unknown. The XML settles
  // it: a code that is present but unknown counts as given, and then does not match.
  const bool type_given = answer.tpEvento != teNaoMapeado || !ConteudoTagXml(answer.XML, "tpEvento").empty();
  // A refusal fits any event of the same invoice. A registration must not contradict the event:
  // sequence 0 means none was stated, while a registered 2 never answers event 1.
  return !EventoRegistrado(answer) ||
         ((!type_given || answer.tpEvento == event.tpEvento) && IsOneOf(answer.nSeqEvento, 0, event.nSeqEvento));
}

// For each event its answer, or null. No answer serves twice.
std::vector<TRetInfEvento*> MatchAnswers(const TInfEventoCollection& events, TRetInfEventoCollection& answers) {
  // Exact answers are handed out before loose ones. Say events 1 and 2 concern the same invoice,
  // and the answers are a refusal without a sequence and then a registration of 1. The first pass
  // gives event 1 its registration, and the second gives event 2 the refusal. A single pass would
  // let event 1 take the refusal. The pointers lead into `answers`, which has to outlive them.
  std::vector<TRetInfEvento*> matches(events.Count());
  for (const auto fits : {Names, MayAnswer}) {
    for (int i = 0; i < events.Count(); ++i) {
      const TInfEvento& event = events[i].InfEvento;
      for (TRetInfEventoCollectionItem& item : answers) {
        TRetInfEvento* answer = &item.RetInfEvento;
        const bool unused = std::find(matches.begin(), matches.end(), answer) == matches.end();
        if (!matches[i] && unused && answer->chNFe == TrimView(event.chNFe) && fits(*answer, event)) {
          matches[i] = answer;
        }
      }
    }
  }
  return matches;
}

}  // namespace

// These statuses mean that the event is on record: 136 without a link to an invoice, and 155 for a
// cancellation after the deadline.
bool EventoRegistrado(const TRetInfEvento& answer) { return IsOneOf(answer.cStat, 135, 136, 155); }

TNFeEnvEvento::TNFeEnvEvento(TZeltNFe& AOwner, TEventoNFe& AEvento) : TNFeWebService(AOwner, kTraits), batch_(AEvento) {
  TNFeEnvEvento::Clear();
}

void TNFeEnvEvento::Clear() {
  TNFeWebService::Clear();
  EventoRetorno = {};
  // SignEvents only appends, so texts left from an earlier send would shift the index by which
  // TakeOutcome finds an event's own.
  signed_events_.clear();
}

std::string TNFeEnvEvento::GerarPathEvento(std::string_view ACNPJ, std::string_view AIE) const {
  // The type of the first event decides the folder for the whole batch.
  return config_.Arquivos.GetPathEvento(batch_.Evento[0].InfEvento.tpEvento, ACNPJ, AIE);
}

void TNFeEnvEvento::DefinirURL() {
  const TInfEvento& first = batch_.Evento[0].InfEvento;
  const Route route = RouteOf(first, owner_);
  Layout = route.layout;
  // This environment is later written into every event, whatever the others say, so the events of
  // a batch should share environment and route.
  tpAmb = first.tpAmb;
  LookUpAddress(ModeloPelaChave(first.chNFe), route.authority, tpAmb, VersaoDFParaNumero(LayoutVersion()));
}

void TNFeEnvEvento::DefinirServicoEAction() {
  if (IsLayout4()) return DefaultServiceAndAction("NFeRecepcaoEvento4", "/nfeRecepcaoEvento");
  SetServiceAndAction("RecepcaoEvento");
}

void TNFeEnvEvento::DefinirDadosMsg() {
  // A writer of its own, since writing some events changes a writer's options for good.
  TEventoNFe writer;
  writer.idLote = idLote;
  writer.Versao = VersaoServico;
  AplicarOpcoesXmlWriter(writer.Opcoes);
  for (const TInfEventoCollectionItem& item : batch_.Evento) {
    // Called only for its exceptions, so that an event that cannot be sent stops the batch before
    // anything is written or signed.
    SendableLayout(item.InfEvento);
    writer.Evento.New().InfEvento = ReadyToSend(item.InfEvento, tpAmb);
  }
  writer.GerarXml();

  const std::string request = RemoverDeclaracaoXml(writer.XmlEnvio);
  // The unsigned events as text, in batch order. Signing and the validation of the details both
  // start from these.
  const Strings events = ChildTexts(request, writer.Document.Root(), "evento");
  SignEvents(request, events);
  Validate(events);
  // The ids of the written events go back to the batch, since StoreRegistered names its files by
  // them. A failed validation throws before this.
  for (int i = 0; i < writer.Evento.Count(); ++i) batch_.Evento[i].InfEvento.id = writer.Evento[i].InfEvento.id;
}

void TNFeEnvEvento::SignEvents(std::string_view request, const Strings& events) {
  // Keeps what precedes the first event, the opening of the batch. The signed events and the
  // closing tag are then added as text, so that nothing rewrites what a signature covers.
  std::string message(request.substr(0, request.find("<evento ")));
  for (const std::string& event : events) {
    DadosMsg = event;  // stays unsigned, and so fails validation, when the log handler takes a signing error
    AssinarDadosMsg(event, "evento", "infEvento", "Falha ao assinar o Envio de Evento ");
    message += Trim(RemoverDeclaracaoXml(DadosMsg));
    // Kept for TakeOutcome, which needs the signed content to build the processed event.
    signed_events_.push_back(ExtrairTagXml(DadosMsg, "evento"));
  }
  DadosMsg = message + "</envEvento>";
}

void TNFeEnvEvento::Validate(const Strings& events) {
  const auto require = [this](std::string_view xml, const std::string& schema, std::string_view failure) {
    const XmlVerdict verdict = owner_.SSL.Validar(xml, schema);
    Msg = verdict.MsgErro;
    if (!verdict) throw EZeltNFeException(std::string(failure) + Msg);
  };
  // Two rounds: first the whole signed message against the schema of its layout, then the details
  // of each event, put under a root of their own, against the schema of that event's type. The
  // first failure throws, with the reason also in Msg.
  const double version = TextoParaFloatPadrao(VersaoServico, 0);
  require(DadosMsg, owner_.GerarNomeArqSchema(Layout, version), kInvalidMessage);
  for (int i = 0; i < std::ssize(events); ++i) {
    require(RootElement("detEvento", VersaoServico, ExtrairTagXml(events[i], "detEvento")),
            owner_.GerarNomeArqSchemaEvento(SendableLayout(batch_.Evento[i].InfEvento).schema, version),
            "Falha na validação dos dados do Evento: ");
  }
}

void TNFeEnvEvento::PreencherParamsIntegrador() {
  TNFeWebService::PreencherParamsIntegrador();
  // The invoice's number, time and value go along only when the first event is a cancellation and
  // an invoice is loaded. Otherwise the method and its version are enough.
  if (batch_.Evento[0].InfEvento.tpEvento != teCancelamento || owner_.NotasFiscais.Empty()) {
    return SetIntegratorMethod("RecepcaoEvento", VersaoServico);
  }
  const TNFe& invoice = owner_.NotasFiscais[0].NFe;
  SetIntegratorMethod("RecepcaoEvento", invoice.infNFe.VersionText());
  SetIntegratorParameter("NumeroNFCe", FiltrarDigitos(invoice.infNFe.ID));
  SetIntegratorParameter("DataHoraNFCeGerado", DataHoraCompacta(invoice.Ide.dEmi));
  SetIntegratorParameter("ValorNFCe", FormatFixed(invoice.Total.ICMSTot.vNF.ToDouble(), 2));
}

bool TNFeEnvEvento::TratarResposta() {
  batch_.idLote = idLote;
  TakeAnswer({"nfeRecepcaoEventoResult", "nfeRecepcaoEventoNFResult", "nfeResultMsg"});
  EventoRetorno.XmlRetorno = RetWS;
  if (!EventoRetorno.LerXml() || EventoRetorno.cStat == 0) {
    Msg = kNoUsableAnswer;
    return false;
  }
  cStat = EventoRetorno.cStat;
  Msg = xMotivo = EventoRetorno.xMotivo;
  tpAmb = EventoRetorno.tpAmb;
  // This status speaks for the batch alone. Each event has its own, so a result of true does not
  // mean that any was registered.
  if (cStat != kEventBatchProcessed) return false;

  const std::vector<TRetInfEvento*> answers = MatchAnswers(batch_.Evento, EventoRetorno.retEvento);
  const std::string version = owner_.LerVersaoDeParams(TLayOut::LayNFeEvento);
  for (int i = 0; i < std::ssize(answers); ++i) {
    // An event without an answer keeps the RetInfEvento it had.
    if (answers[i]) TakeOutcome(i, *answers[i], version);
  }
  // Only now, so that a file that cannot be written hides no event's outcome.
  for (int i = 0; i < std::ssize(answers); ++i) {
    if (answers[i] && EventoRegistrado(*answers[i]) && config_.Arquivos.SalvarEvento) StoreRegistered(i, *answers[i]);
  }
  return true;
}

void TNFeEnvEvento::TakeOutcome(int index, TRetInfEvento& answer, std::string_view version) {
  TRetInfEvento& result = batch_.Evento[index].RetInfEvento;
  result.tpAmb = answer.tpAmb;
  result.nProt = answer.nProt;
  result.dhRegEvento = answer.dhRegEvento;
  result.cStat = answer.cStat;
  result.xMotivo = answer.xMotivo;
  // A refused event ends here, with its status and reason but no processed document.
  if (!EventoRegistrado(answer)) return;
  const std::string content = fmt::format(R"(<evento versao="{0}">{1}</evento><retEvento versao="{0}">{2}</retEvento>)",
                                          version, signed_events_[index], answer.XML);
  // Replaces the answer's own XML, which went into the content just above, with the whole
  // processed event. Running this twice on one answer would nest the document in itself.
  result.XML = answer.XML = kXmlDeclaration + ProcessedEvent(version, content);
}

void TNFeEnvEvento::StoreRegistered(int index, TRetInfEvento& answer) {
  TInfEventoCollectionItem& item = batch_.Evento[index];
  const std::string file = CaminhoComBarra(GerarPathEvento(item.InfEvento.CNPJ, item.InfEvento.detEvento.IE)) +
                           FiltrarDigitos(item.InfEvento.id) + kProcessedEventSuffix;
  // A registration that came without a protocol does not replace a stored file that has one.
  if (answer.nProt.empty() && HoldsProtocol(file)) return;
  // The file name is recorded only after a successful write, so an empty one means that nothing
  // was stored.
  if (owner_.Gravar(file, answer.XML)) item.RetInfEvento.NomeArquivo = answer.NomeArquivo = file;
}

std::string TNFeEnvEvento::DescreverRetorno() const {
  const TRetEventoNFe& answer = EventoRetorno;
  const std::string text = LogLines({{"Versão Layout", answer.versao},
                                     {"Ambiente", std::string(TipoAmbienteParaTexto(answer.tpAmb))},
                                     {"Versão Aplicativo", answer.verAplic},
                                     {"Status Código", std::to_string(answer.cStat)},
                                     {"Status Descrição", answer.xMotivo}});
  if (answer.retEvento.Empty()) return text;
  // The time shown is that of the first event's registration, and is left out when the answer
  // holds no events.
  return text + LogLines({{"Recebimento", LogTime(answer.retEvento[0].RetInfEvento.dhRegEvento)}});
}

}  // namespace zelt
