#include "nfe/services/situation_service.h"

#include <fmt/core.h>

#include "common/access_key.h"
#include "common/date_text.h"
#include "common/files.h"
#include "common/states.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "nfe/events/processed_event.h"
#include "nfe/nfe_component.h"
#include "nfe/services/stored_proof.h"

namespace zelt {
namespace {

using enum TZeltTipoEvento;

constexpr ServiceTraits kTraits{"TNFeConsulta", TStatusZeltNFe::stNFeConsulta, TLayOut::LayNfeConsulta, "ped-sit",
                                "sit"};

bool IsKnownInvoice(int status) { return TZeltNFe::CstatProcessado(status) || TZeltNFe::CstatCancelada(status); }

// A refusal may echo any key, but what vouches for an invoice must be about the one that was asked for.
bool IsAboutAnother(const TRetConsSitNFe& answer, const std::string& key) {
  const auto other = [&](const std::string& named) { return !named.empty() && named != key; };
  return (IsKnownInvoice(answer.cStat) && other(answer.chNfe)) || other(answer.protNFe.chDFe) ||
         other(answer.retCancNFe.chNFE);
}

// What the answer says last about the key: the authorization, then the old-style cancellation, then each cancellation
// event, each overriding what came before. With none of them, only the answer's reason.
struct LastWord {
  std::string nProt;
  DateTime when;
  std::string reason;
};

LastWord LastWordOn(const TRetConsSitNFe& answer, const std::string& key) {
  LastWord word{.reason = answer.xMotivo};
  const TProcDFe& authorization = answer.protNFe;
  if (!authorization.nProt.empty()) word = {authorization.nProt, authorization.dhRecbto, authorization.xMotivo};
  if (answer.retCancNFe.cStat > 0) word = {answer.retCancNFe.nProt, answer.retCancNFe.dhRecbto, answer.xMotivo};
  for (const TRetEventoNFeCollectionItem& event : answer.procEventoNFe) {
    for (const TRetInfEventoCollectionItem& item : event.RetEventoNFe.retEvento) {
      const TRetInfEvento& entry = item.RetInfEvento;
      if (IsOneOf(entry.tpEvento, teCancelamento, teCancSubst) && IsOneOf(entry.chNFe, key, "")) {
        word = {entry.nProt, entry.dhRegEvento, entry.xMotivo};
      }
    }
  }
  return word;
}

}  // namespace

TNFeConsulta::TNFeConsulta(TZeltNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeWebService(AOwner, kTraits), invoices_(ANotasFiscais) {
  TNFeConsulta::Clear();
}

void TNFeConsulta::Clear() {
  TNFeWebService::Clear();
  Protocolo.clear();
  DhRecbto = {};
  protNFe = {};
  retCancNFe = {};
  procEventoNFe.Clear();
  RetNFeDFe.clear();
}

void TNFeConsulta::SetNFeChave(std::string_view AValue) {
  if (AValue == key_) return;
  if (!ChaveAcessoCorreta(AValue)) throw EZeltNFeException(fmt::format("Chave \"{}\" inválida.", AValue));
  key_ = FiltrarDigitos(AValue);
}

void TNFeConsulta::DefinirURL() {
  cUF = CodigoUFDaChave(key_);
  if (!invoices_.Empty()) tpAmb = invoices_[0].NFe.Ide.tpAmb;
  LookUpAddress(ModeloPelaChave(key_), owner_.AuthorityFor(CodigoUFParaSiglaUF(cUF)), tpAmb,
                VersaoDFParaNumero(LayoutVersion()));
}

void TNFeConsulta::DefinirServicoEAction() {
  if (IsLayout4()) return DefaultServiceAndAction("NFeConsultaProtocolo4", "/nfeConsultaNF");
  SetServiceAndAction(IsBahia310() ? "NfeConsulta" : "NfeConsulta2");
}

void TNFeConsulta::DefinirDadosMsg() { DadosMsg = TConsSitNFe{tpAmb, key_, VersaoServico}.GerarXML(); }

void TNFeConsulta::PreencherParamsIntegrador() {
  TNFeWebService::PreencherParamsIntegrador();
  SetIntegratorMethod("NfeConsulta2Soap12");
}

std::string TNFeConsulta::MontarUFCabecalho() const { return TextElement("cUF", std::to_string(cUF)); }

bool TNFeConsulta::TratarResposta() {
  TakeAnswer({"NfeConsultaNF2Result", "NfeConsultaNFResult", "nfeResultMsg"});
  TRetConsSitNFe answer(VersaoServico);
  if (!ReadAnswer(answer)) return false;
  if (TZeltNFe::CstatProcessado(answer.cStat) && !answer.protNFe.Authorizes()) {
    Msg = kNoUsableAnswer;  // an authorization comes with its protocol
    return false;
  }
  // Before any result is taken: callers read the status without looking at how the call ended.
  if (IsAboutAnother(answer, key_)) throw EZeltNFeException("A resposta não se refere à chave " + key_ + ".");

  TakeResults(answer);
  if (!IsKnownInvoice(cStat)) return false;
  if (NotaFiscal* invoice = invoices_.FindByKey(key_)) Update(*invoice, answer);
  if (invoices_.Empty()) StoreEvents();
  return true;
}

void TNFeConsulta::TakeResults(const TRetConsSitNFe& answer) {
  SetHeader(answer);
  answer.protNFe.CopyTo(protNFe);
  protNFe.Versao = versao;
  procEventoNFe = answer.procEventoNFe;
  if (answer.retCancNFe.cStat > 0) retCancNFe = answer.retCancNFe;
  LastWord word = LastWordOn(answer, key_);
  Protocolo = std::move(word.nProt);
  DhRecbto = word.when;
  Msg = std::move(word.reason);
}

void TNFeConsulta::Update(NotaFiscal& invoice, const TRetConsSitNFe& answer) {
  const std::string& digest = invoice.NFe.signature.DigestValue;
  if (config_.Geral.ValidarDigest && !protNFe.digVal.empty() && !digest.empty() && !SameText(digest, protNFe.digVal)) {
    ThrowDigestMismatch(invoice);
  }
  invoice.NFe.procNFe.cStat = cStat;
  const std::optional<Attachment> protocol = ProtocolFor(answer);
  if (protocol) {
    invoice.NFe.procNFe.Versao = versao;
    protocol->fields.CopyTo(invoice.NFe.procNFe);
    // A document that is only a model, so far, has no text to join it to.
    if (!invoice.XMLOriginal().empty()) JoinProtocol(invoice, protocol->xml, TextoOuPadrao(versao, VersaoServico));
  }
  RetNFeDFe = WithEvents(invoice);
  if (!protocol || !config_.Arquivos.Salvar) return;

  // A text without a signature proves nothing, and must not take the place of the authorized one.
  if (invoice.IsSigned()) {
    if (!RetNFeDFe.empty()) owner_.Gravar(key_ + "-NFeDFe.xml", RetNFeDFe, invoice.DefaultFolder());
    StoreProcessed(owner_, invoice);
  }
  StoreEvents();
}

// Only a whole protocol about this very key, since the document may already hold one. A cancelled invoice takes its
// cancellation only when the settings ask for it, and that protocol's text is then written from its fields.
std::optional<TNFeConsulta::Attachment> TNFeConsulta::ProtocolFor(const TRetConsSitNFe& answer) const {
  if (answer.protNFe.chDFe != key_) return {};
  if (TZeltNFe::CstatCancelada(cStat) && config_.Geral.AtualizarXMLCancelado) {
    if (Protocolo.empty()) return {};
    return Attachment{.fields = {.tpAmb = tpAmb,
                                 .verAplic = verAplic,
                                 .chDFe = key_,
                                 .dhRecbto = DhRecbto,
                                 .nProt = Protocolo,
                                 .digVal = protNFe.digVal,
                                 .cStat = cStat,
                                 .xMotivo = xMotivo}};
  }
  if (!answer.protNFe.Authorizes()) return {};
  return Attachment{.fields = answer.protNFe, .xml = answer.XMLprotNFe};
}

std::string TNFeConsulta::WithEvents(const NotaFiscal& invoice) const {
  if (procEventoNFe.Empty()) return {};
  std::string events;
  for (const TRetEventoNFeCollectionItem& item : procEventoNFe) events += item.RetEventoNFe.XML;
  return fmt::format(
      R"({}<NFeDFe><procNFe versao="{}">{}</procNFe><procEventoNFe versao="{}">{}</procEventoNFe></NFeDFe>)",
      kXmlDeclaration, EscapeXml(versao), ExtrairTagXml(invoice.XMLOriginal(), "nfeProc"),
      EscapeXml(procEventoNFe[0].RetEventoNFe.versao), events);
}

void TNFeConsulta::StoreEvents() const {
  if (!ExtrairEventos || !config_.Arquivos.SalvarEvento) return;
  for (const TRetEventoNFeCollectionItem& item : procEventoNFe) {
    const TRetEventoNFe& processed = item.RetEventoNFe;
    const TInfEvento& event = processed.InfEvento;
    // The server's texts become a path here.
    const std::string name = FiltrarAlfanumericos(Slice(event.id, 2, 52));
    const std::string folder =
        config_.Arquivos.GetPathEvento(event.tpEvento, FiltrarAlfanumericos(event.CNPJ), {}, event.dhEvento.Date());
    const std::string file =
        CaminhoComBarra(folder) + TextoOuPadrao(name, DataHoraCompacta(DateTime::Now())) + kProcessedEventSuffix;
    // A registered event never changes, so a copy that is already stored is never the worse one.
    if (!name.empty() && HoldsProtocol(file)) continue;
    owner_.Gravar(file, ProcessedEvent(processed.versao, ConteudoTagXml(processed.XML, "procEventoNFe")));
  }
}

std::string TNFeConsulta::DescreverRetorno() const {
  return LogLines({{"Versão Layout", versao},
                   {"Identificador", key_},
                   {"Ambiente", std::string(TipoAmbienteParaTexto(tpAmb))},
                   {"Versão Aplicativo", verAplic},
                   {"Status Código", std::to_string(cStat)},
                   {"Status Descrição", xMotivo},
                   {"UF", CodigoUFParaUF(cUF)},
                   {"Chave Acesso", key_},
                   {"Recebimento", FormatarDataHora(DhRecbto)},
                   {"Protocolo", Protocolo},
                   {"Digest Value", protNFe.digVal}});
}

}  // namespace zelt
