/*
 * Asks for the outcome of a batch by its receipt and hands the protocols to the invoices. The base
 * class sends one question and calls the overrides here for the service name, the message and the
 * answer. TNFeRetRecepcao repeats that question while the batch is in process, then matches each
 * protocol to an invoice by access key. The last answer stays in NFeRetorno, which both
 * TakeOutcome and the next Clear work from.
 */
#include "nfe/services/receipt_service.h"

#include <fmt/core.h>

#include "common/finally.h"
#include "common/states.h"
#include "nfe/nfe_component.h"
#include "platform/clock.h"

namespace zelt {

ReceiptService::ReceiptService(TZeltNFe& AOwner, TNotasFiscais& ANotasFiscais, std::string_view class_name,
                               TStatusZeltNFe status)
    : BatchService(AOwner, ANotasFiscais, {class_name, status, TLayOut::LayNfeRetRecepcao, "ped-rec", "pro-rec"},
                   TLayOut::LayNfeRetAutorizacao) {}

void ReceiptService::Clear() {
  BatchService::Clear();
  cMsg = 0;
  xMsg.clear();
  // Drops the protocols too, so whoever needs them must read them before calling this.
  NFeRetorno = TRetConsReciDFe();
}

void ReceiptService::DefinirServicoEAction() {
  if (UsesAuthorization() && IsLayout4()) {
    DefaultServiceAndAction("NFeRetAutorizacao4", "/nfeRetAutorizacaoLote");
  } else {
    SetServiceAndAction(UsesAuthorization() ? "NfeRetAutorizacao" : "NfeRetRecepcao2");
  }
}

void ReceiptService::DefinirDadosMsg() {
  // The trimmed receipt is stored back, so the request and the file name prefix taken from Recibo
  // agree.
  Recibo = Trim(Recibo);
  TConsReciDFe request(VersaoServico, kNFeNamespaceAttribute, "NFe");
  request.tpAmb = tpAmb;
  request.nRec = Recibo;
  AplicarOpcoesGerador(request.Gerador.Opcoes);
  request.GerarXML();
  DadosMsg = request.Gerador.ArquivoFormatoXML;
}

void ReceiptService::PreencherParamsIntegrador() {
  BatchService::PreencherParamsIntegrador();
  SetIntegratorMethod("NfeRetAutorizacaoLote12");
}

bool ReceiptService::TratarResposta() {
  TakeAnswer({"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult", "nfeResultMsg", "nfeRetRecepcao2Result"});
  NFeRetorno.Leitor.Arquivo = RetWS;
  NFeRetorno.LerXML();
  TakeHeader(NFeRetorno);
  cMsg = NFeRetorno.cMsg;
  xMsg = NFeRetorno.xMsg;
  return cStat == kBatchProcessed;
}

std::string ReceiptService::DescreverRetorno() const {
  return LogLines({{"Versão Layout", versao},
                   {"Ambiente", std::string(TipoAmbienteParaTexto(tpAmb))},
                   {"Versão Aplicativo", verAplic},
                   {"Recibo", NFeRetorno.nRec},
                   {"Status Código", std::to_string(cStat)},
                   {"Status Descrição", xMotivo},
                   {"UF", CodigoUFParaUF(cUF)}});
}

// Must walk the protocols before the base class empties NFeRetorno, as they are the only record of
// which invoices were touched. Each invoice found gets blank protocol fields, with just its tpAmb
// kept.
void TNFeRetRecepcao::Clear() {
  for (const ProtocolFields& protocol : NFeRetorno.ProtDFe) {
    NotaFiscal* const invoice = invoices_.FindByKey(protocol.chDFe);
    if (invoice) ProtocolFields{.tpAmb = invoice->NFe.procNFe.tpAmb}.CopyTo(invoice->NFe.procNFe);
  }
  ReceiptService::Clear();
  Protocolo.clear();
  ChaveNFe.clear();
}

// Turns the meaning of the result round: the base method says true for a processed batch, this one
// says true for a batch still in process, which keeps the loop in Poll going.
bool TNFeRetRecepcao::TratarResposta() {
  ReceiptService::TratarResposta();
  return cStat == kBatchInProcess;
}

std::string TNFeRetRecepcao::DescreverRetorno() const {
  return ReceiptService::DescreverRetorno() + LogLines({{"cMsg", std::to_string(cMsg)}, {"xMsg", xMsg}});
}

// The status goes back to idle however Poll ends, and TakeOutcome runs after that if the answer
// read says the batch was processed. The Clear at the start keeps an earlier answer from being
// mistaken for this call's.
bool TNFeRetRecepcao::Executar() {
  Clear();
  bool confirmed = false;
  // An answer that was read counts even when storing a copy of it failed.
  Finally([&] { Finally([&] { Poll(); }, [&] { owner_.SetStatus(TStatusZeltNFe::stIdle); }); },
          [&] { confirmed = NFeRetorno.cStat == kBatchProcessed && TakeOutcome(); });
  return confirmed;
}

void TNFeRetRecepcao::Poll() {
  const TWebServicesConf& settings = config_.WebServices;
  owner_.SetStatus(Status);
  if (settings.AguardarConsultaRet > 0) platform::Sleep(platform::Milliseconds(settings.AguardarConsultaRet));
  // The qualified call sends one question and avoids calling this class's own Executar again. The
  // count is checked after asking: with Tentativas() at 3 there are at most four questions and
  // three pauses.
  for (int repetitions = 0; ReceiptService::Executar() && repetitions < settings.Tentativas(); ++repetitions) {
    platform::Sleep(platform::Milliseconds(settings.IntervaloTentativas()));
  }
}

bool TNFeRetRecepcao::TakeOutcome() {
  if (!NFeRetorno.ProtDFe.Empty()) {
    const ProtocolFields& first = NFeRetorno.ProtDFe[0];
    Msg = xMotivo = first.xMotivo;
    ChaveNFe = first.chDFe;
    Protocolo = first.nProt;
    const bool believable = first.Authorizes() && (invoices_.Empty() || invoices_.FindByKey(first.chDFe));
    // The first protocol's status replaces the batch's, except when it claims a processed document
    // without authorizing it, or for a key that is not among the loaded invoices. Then cStat stays
    // at 104. A status that CstatProcessado does not accept is taken whatever the key.
    if (believable || !TZeltNFe::CstatProcessado(first.cStat)) cStat = first.cStat;
  }

  std::vector<NotaFiscal*> authorized;
  const NotaFiscal* mismatch = nullptr;
  for (const TProtDFeCollectionItem& protocol : NFeRetorno.ProtDFe) {
    NotaFiscal* const invoice = invoices_.FindByKey(protocol.chDFe);
    // Skips keys that belong to no loaded invoice, and protocols whose status and authorization
    // contradict each other.
    if (!invoice || TZeltNFe::CstatProcessado(protocol.cStat) != protocol.Authorizes()) continue;
    // A document that is twice in the batch is also answered as a duplicate of itself.
    if (std::find(authorized.begin(), authorized.end(), invoice) != authorized.end()) continue;
    if (DigestDiffers(*invoice, protocol)) {
      if (!mismatch) mismatch = invoice;
      continue;
    }
    Attach(*invoice, protocol, protocol.XMLprotDFe);
    // Only authorized invoices are remembered, so an authorization that follows a refusal of the
    // same document is still attached.
    if (protocol.Authorizes()) authorized.push_back(invoice);
  }

  // Comes before the storing, so Msg is already set if writing a file throws.
  const bool any_confirmed = ListUnconfirmed();
  if (config_.Arquivos.Salvar) {
    for (NotaFiscal* const invoice : authorized) StoreProcessed(owner_, *invoice);
  }
  // Thrown last, so one differing digest does not keep the other invoices from getting their
  // protocols and being stored. Only the first mismatch is reported.
  if (mismatch) ThrowDigestMismatch(*mismatch);
  return any_confirmed;
}

// Puts them into Msg, and tells whether any document is confirmed.
bool TNFeRetRecepcao::ListUnconfirmed() {
  bool any_confirmed = false;
  std::string lines;
  for (const NotaFiscal& invoice : invoices_) {
    if (invoice.Confirmada()) {
      any_confirmed = true;
    } else {
      // Invoice 12 with status 204 gives a line that starts "12->204-" and ends with its reason.
      // When every invoice is confirmed, Msg keeps what TakeOutcome put there.
      lines += fmt::format("{}->{}-{}\r\n", invoice.NFe.Ide.nNF, invoice.cStat(), invoice.Msg());
    }
  }
  if (!lines.empty()) Msg = "Nota(s) não confirmadas:\r\n" + lines;
  return any_confirmed;
}

}  // namespace zelt
