// The component's tasks: each checks its input, prepares the documents and hands over to the services.
#include <fmt/core.h>

#include "common/access_key.h"
#include "common/finally.h"
#include "common/text.h"
#include "nfe/correction_letters.h"
#include "nfe/nfe_component.h"
#include "nfe/report/danfe_report.h"
#include "nfe/services/authorization_service.h"
#include "nfe/services/csc_service.h"
#include "nfe/services/distribution_service.h"
#include "nfe/services/event_service.h"
#include "nfe/services/receipt_service.h"
#include "nfe/services/situation_service.h"

namespace zelt {
namespace {

// The limit is inclusive: Enviar accepts 50 documents and refuses 51.
constexpr int kMaxInvoices = 50;

// Throws, or gives false when the log handler takes the error.
bool Fail(const TZeltNFe& component, std::string_view message) {
  component.GerarException(message);
  return false;
}

// When the service reports failure, its own message becomes the error, so a caller sees either an
// exception or false.
bool Run(const TZeltNFe& component, TDFeWebService& service) {
  return service.Executar() || Fail(component, service.Msg);
}

// The answer stays in the Consulta service, where callers read the protocol before the next query
// replaces it.
bool Query(TZeltNFe& component, const std::string& key) {
  component.WebServices.Consulta.SetNFeChave(key);
  return Run(component, component.WebServices.Consulta);
}

// What the event leaves open comes from its document.
bool CompleteFromInvoice(TZeltNFe& component, TInfEvento& event) {
  // Expects a loaded document, which EnviarEvento checks first, because an event without a key
  // takes the first one. An event that names a key must find that document, or the batch is not
  // sent.
  TNotasFiscais& invoices = component.NotasFiscais;
  const std::string key = FiltrarDigitos(event.chNFe);
  const NotaFiscal* const invoice = key.empty() ? &invoices[0] : invoices.FindByKey(key);
  if (!invoice) return Fail(component, "Não existe NFe com a chave [" + key + "] carregada");

  // Values the caller has set are kept; only blank ones are filled in.
  if (IsBlank(event.CNPJ)) event.CNPJ = invoice->NFe.Emit.CNPJCPF;
  if (key.empty()) event.chNFe = invoice->NumID();
  std::string& protocol = event.detEvento.nProt;
  // Only a cancellation gets its protocol filled in here, so other events are complete at this
  // point.
  if (event.tpEvento != TZeltTipoEvento::teCancelamento || !IsBlank(protocol)) return true;
  // The protocol kept with the document is tried first, which saves a request. The service is
  // asked only when that is blank too.
  protocol = invoice->NFe.procNFe.nProt;
  if (!IsBlank(protocol)) return true;
  if (!Query(component, event.chNFe)) return false;
  protocol = component.WebServices.Consulta.Protocolo;
  return true;
}

bool HasReport(const TZeltNFe& component) {
  return component.DANFE() || Fail(component, "Componente DANFE não associado.");
}

// Asks for the document's protocol and cancels it.
bool CancelOne(TZeltNFe& component, const NotaFiscal& invoice, const std::string& justification, std::int64_t batch) {
  const std::string key = invoice.NumID();
  // The protocol is asked for anew rather than read from the document. A failed query ends the
  // cancellation before the event batch is touched.
  if (!Query(component, key)) return false;

  // The batch is reduced to this single event, which is why the answer can be read from index 0
  // below. Events the caller had added are dropped.
  component.EventoNFe.Evento.Clear();
  TInfEvento& event = component.EventoNFe.Evento.New().InfEvento;
  event.CNPJ = invoice.NFe.Emit.CNPJCPF;
  event.SetcOrgao(CodigoUFDaChave(key));
  event.dhEvento = DateTime::Now();
  event.tpEvento = TZeltTipoEvento::teCancelamento;
  event.chNFe = key;
  event.detEvento.nProt = component.WebServices.Consulta.Protocolo;
  event.detEvento.xJust = justification;

  TNFeEnvEvento& service = component.WebServices.EnvEvento;
  // Clears what the previous document's request left, or its status and reason would be taken for
  // this one's when an exception is judged below.
  service.Clear();
  try {
    // False means that the log handler has already taken an error, so it is not reported a second
    // time.
    if (!component.EnviarEvento(batch)) return false;
  } catch (const std::exception&) {
    // Only a refusal has a reason that says more than the error itself.
    if (service.xMotivo.empty() || service.cStat == 128) throw;
    return Fail(component, service.xMotivo);
  }
  // A processed batch still answers for each event whether it was registered.
  const TRetInfEvento& answer = component.EventoNFe.Evento[0].RetInfEvento;
  // The batch having been sent is not enough: the document counts as cancelled only when its event
  // was registered.
  if (EventoRegistrado(answer)) return true;
  return Fail(component, answer.xMotivo.empty() ? kNoUsableAnswer : answer.xMotivo);
}

}  // namespace

bool TZeltNFe::Enviar(std::int64_t ALote, bool Imprimir, bool Sincrono, bool Zipado) {
  return Enviar(std::to_string(ALote), Imprimir, Sincrono, Zipado);
}

bool TZeltNFe::Enviar(const std::string& ALote, bool Imprimir, bool Sincrono, bool Zipado) {
  // Cleared ahead of the checks, so that even a refused call leaves no results of an earlier batch
  // behind.
  WebServices.Enviar.Clear();
  WebServices.Retorno.Clear();
  if (NotasFiscais.Empty()) return Fail(*this, "ERRO: Nenhuma NF-e adicionada ao Lote");
  if (NotasFiscais.Count() > kMaxInvoices) {
    return Fail(*this, fmt::format("ERRO: Conjunto de NF-e transmitidas (máximo de {} NF-e) excedido. "
                                   "Quantidade atual: {}",
                                   kMaxInvoices, NotasFiscais.Count()));
  }
  // Signing generates the text anew, so it has to come before validation, which then sees the text
  // that will be sent. Either one throws on a failing document, and then nothing is transmitted.
  NotasFiscais.Assinar();
  NotasFiscais.Validar();
  const bool sent = WebServices.Envia(ALote, Sincrono, Zipado);
  for (NotaFiscal& invoice : NotasFiscais) {
    // Each document's own status decides, not the result of the batch, so confirmed documents are
    // printed even when the sending returned false.
    if (Imprimir && danfe_ && invoice.Confirmada()) invoice.Imprimir();
  }
  return sent;
}

bool TZeltNFe::Consultar(const std::string& AChave, bool AExtrairEventos) {
  if (NotasFiscais.Empty() && AChave.empty()) {
    return Fail(*this, "ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!");
  }
  TNFeConsulta& service = WebServices.Consulta;
  service.ExtrairEventos = AExtrairEventos;
  if (!AChave.empty()) {
    service.SetNFeChave(AChave);  // first, since the text may belong to a document
    // With the collection emptied, the loop below has nothing to do and the key is the only thing
    // queried.
    NotasFiscais.Clear();
    service.Executar();
  }
  for (const NotaFiscal& invoice : NotasFiscais) {
    service.SetNFeChave(invoice.NumID());
    service.Executar();
  }
  return true;
}

bool TZeltNFe::Cancelamento(const std::string& AJustificativa, std::int64_t ALote) {
  if (NotasFiscais.Empty()) return Fail(*this, "ERRO: Nenhuma Nota Fiscal Eletrônica Informada!");
  // CancelOne clears the event batch for each document, which would destroy a text that belongs to
  // it.
  const std::string justification = AJustificativa;  // it may belong to an event of the batch
  bool all_cancelled = true;
  // A failure that the log handler takes concerns its document alone.
  for (const NotaFiscal& invoice : NotasFiscais) {
    // The call stands on the left so that it runs for each document. With the operands swapped,
    // one failure would skip all the later ones. An exception still leaves the loop.
    all_cancelled = CancelOne(*this, invoice, justification, ALote) && all_cancelled;
  }
  return all_cancelled;
}

bool TZeltNFe::EnviarCartaCorrecao(std::int64_t idLote) {
  // The batch is rebuilt from the letters, so events added to it earlier are lost.
  EventoNFe.Evento.Clear();
  for (const TInfEventoCollectionItem& item : CartaCorrecao.CCe.Evento) {
    const TInfEvento& letter = item.InfEvento;
    // The assignment yields the batch's own copy, so the changes below leave the caller's letter
    // as it was.
    TInfEvento& event = EventoNFe.Evento.New().InfEvento = letter;
    event.tpEvento = TZeltTipoEvento::teCCe;
    // The details are emptied and only those that a correction letter uses are copied back, so a
    // protocol or justification left in the letter does not travel along.
    event.detEvento = {};
    event.detEvento.versao = letter.detEvento.versao;
    event.detEvento.descEvento = letter.detEvento.descEvento;
    event.detEvento.SetxCondUso(letter.detEvento.xCondUso());
    event.detEvento.xCorrecao = letter.detEvento.xCorrecao;
  }
  return EnviarEvento(idLote);
}

bool TZeltNFe::EnviarEvento(std::int64_t idLote) {
  const int count = EventoNFe.Evento.Count();
  if (count == 0) return Fail(*this, "ERRO: Nenhum Evento adicionado ao Lote");
  if (count > kMaxEvents) {
    return Fail(*this,
                fmt::format("ERRO: Conjunto de Eventos transmitidos (máximo de {}) excedido. Quantidade atual: {}",
                            kMaxEvents, count));
  }
  // From here on the events themselves are changed, and they keep the filled-in values after the
  // call, even if it fails.
  WebServices.EnvEvento.idLote = idLote;
  for (TInfEventoCollectionItem& item : EventoNFe.Evento) {
    TInfEvento& event = item.InfEvento;
    // Zero stands for a sequence number not set and becomes 1; other numbers are kept.
    if (event.nSeqEvento == 0) event.nSeqEvento = 1;
    // The configured environment replaces whatever the event carried.
    event.tpAmb = Configuracoes.WebServices.Ambiente;
    // With no documents loaded, the events go out as the caller filled them. Otherwise the first
    // event that cannot be completed ends the call before anything is sent. An event from
    // CancelOne already has its protocol, so it is normally not queried twice.
    if (!NotasFiscais.Empty() && !CompleteFromInvoice(*this, event)) return false;
  }
  return Run(*this, WebServices.EnvEvento);
}

bool TZeltNFe::Inutilizar(const std::string& ACNPJ, const std::string& AJustificativa, int AAno, int ASerie,
                          int ANumInicial, int ANumFinal) {
  // The model comes from the configuration, not from the caller, so it must be set to the model
  // whose numbers are to be voided.
  WebServices.Inutiliza(ACNPJ, AJustificativa, AAno, Configuracoes.Geral.ModeloDFCodigo(), ASerie, ANumInicial,
                        ANumFinal);
  return true;
}

bool TZeltNFe::AdministrarCSC(const std::string& ARaizCNPJ, TqrmIndOperacao AIndOP, int AIdCSC,
                              const std::string& ACodigoCSC) {
  // The service object outlives the call, so all four inputs are assigned each time and none
  // remains from an earlier request.
  TAdministrarCSCNFCe& service = WebServices.AdministrarCSCNFCe;
  service.RaizCNPJ = ARaizCNPJ;
  service.indOP = AIndOP;
  service.idCsc = AIdCSC;
  service.codigoCsc = ACodigoCSC;
  return Run(*this, service);
}

bool TZeltNFe::DistribuicaoDFe(int AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU,
                               const std::string& ANSU, const std::string& AchNFe) {
  // Empty values are assigned too. A search by key after one by NSU would otherwise still carry
  // the old NSU.
  TDistribuicaoDFe& service = WebServices.DistribuicaoDFe;
  service.cUFAutor = AcUFAutor;
  service.CNPJCPF = ACNPJCPF;
  service.ultNSU = AultNSU;
  service.NSU = ANSU;
  service.chNFe = AchNFe;
  return Run(*this, service);
}

// This method and the next two each fill one search term and leave the others empty: the last NSU
// received, a single NSU, or an access key.
bool TZeltNFe::DistribuicaoDFePorUltNSU(int AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU) {
  return DistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, {});
}

bool TZeltNFe::DistribuicaoDFePorNSU(int AcUFAutor, const std::string& ACNPJCPF, const std::string& ANSU) {
  return DistribuicaoDFe(AcUFAutor, ACNPJCPF, {}, ANSU);
}

bool TZeltNFe::DistribuicaoDFePorChaveNFe(int AcUFAutor, const std::string& ACNPJCPF, const std::string& AchNFe) {
  return DistribuicaoDFe(AcUFAutor, ACNPJCPF, {}, {}, AchNFe);
}

void TZeltNFe::ImprimirEvento() {
  // Without a report this either throws or, when the log handler takes the error, prints nothing.
  if (HasReport(*this)) danfe_->ImprimirEVENTO();
}

void TZeltNFe::ImprimirEventoPDF() {
  if (HasReport(*this)) danfe_->ImprimirEVENTOPDF();
}

void TZeltNFe::ImprimirInutilizacao() {
  if (HasReport(*this)) danfe_->ImprimirINUTILIZACAO();
}

void TZeltNFe::ImprimirInutilizacaoPDF() {
  if (HasReport(*this)) danfe_->ImprimirINUTILIZACAOPDF();
}

Bytes TZeltNFe::GravarStream() {
  ObterTimeZoneConf() = Configuracoes.WebServices.TimeZoneConf;
  if (EventoNFe.Versao.empty()) EventoNFe.Versao = "1.00";  // the service sets it, but the batch may not have been sent
  // The writer options have to be in place before the XML is generated, as they apply to that run.
  Configuracoes.CopyWriterOptions(EventoNFe.Opcoes);
  EventoNFe.GerarXml();
  return EventoNFe.XmlEnvio;
}

void TZeltNFe::EnviarEmail(const DocumentMail& mail) {
  SetStatus(TStatusZeltNFe::stNFeEmail);
  // The reset is handed over as the closing step, so the status does not stay at stNFeEmail when
  // sending throws.
  Finally([&] { TZeltDFe::EnviarEmail(mail); }, [&] { SetStatus(TStatusZeltNFe::stIdle); });
}

void TZeltNFe::EnviarEmailEvento(DocumentMail mail) {
  // The batch is generated at this moment, so the attachment shows its present contents and not
  // necessarily what was last sent.
  mail.StreamNFe = GravarStream();
  // Needs at least one event in the batch, since the first one names the file: an id of ID123
  // gives 123-procEventoNFe.xml.
  mail.NomeArq = FiltrarDigitos(EventoNFe.Evento[0].InfEvento.id) + "-procEventoNFe.xml";
  mail.sBCC.clear();
  // The PDF has to be produced before its path is read in the next step. If the log handler takes
  // the error of a missing report, the mail goes out without a PDF.
  ImprimirEventoPDF();
  if (danfe_) mail.Anexos.push_back(danfe_->ArquivoPDF());
  EnviarEmail(mail);
}

}  // namespace zelt
