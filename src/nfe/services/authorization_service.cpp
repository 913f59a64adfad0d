/*
 * Sends the invoices as one batch and turns the answer into a receipt or into the outcome of a
 * single document. Sincrono and Zipado shape the request: the first is written into the message,
 * the second changes the action, the body element and the encoding. The answer is parsed into
 * answer_, and AnsweredAtOnce then picks TakeOutcome or TakeReceipt. DescreverRetorno asks the
 * same question again later, so answer_ has to stay unchanged until Clear.
 */
#include "nfe/services/authorization_service.h"

#include <fmt/core.h>

#include "common/compression.h"
#include "common/date_text.h"
#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/numbers.h"
#include "common/states.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "document/xml/node_values.h"
#include "nfe/nfe_component.h"

namespace zelt {
namespace {

constexpr int kMaxRequestLength = 500 * 1024;

}  // namespace

void TretEnvDFe::Read(TZeltXmlNode root) {
  ReadHeader(root);
  const TZeltXmlNode receipt = root.FindAnyNs("infRec");
  infRec.nRec = NodeText(receipt.FindAnyNs("nRec"));
  infRec.tMed = NodeInt(receipt.FindAnyNs("tMed"));
  nRec = NodeText(root.FindAnyNs("nRec"));
  chNFe = NodeText(root.FindAnyNs("chNFe"));
  // Without the batch status the protocol is ignored and XMLprotNFe stays empty, which
  // AnsweredAtOnce takes as a sign that no outcome came.
  if (const TZeltXmlNode protocol = root.FindAnyNs("protNFe"); protocol && cStat == kBatchProcessed) {
    XMLprotNFe = ChildTexts(XmlRetorno, root, "protNFe").front();
    protNFe.ReadProtocol(protocol.FindAnyNs("infProt"));
  }
  // Last, since a malformed time ends the reading.
  dhRecbto = NodeDateTime(root.FindAnyNs("dhRecbto"));
  infRec.dhRecbto = NodeDateTime(receipt.FindAnyNs("dhRecbto"));
}

TNFeRecepcao::TNFeRecepcao(TZeltNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : BatchService(AOwner, ANotasFiscais,
                   {"TNFeRecepcao", TStatusZeltNFe::stNFeRecepcao, TLayOut::LayNfeRecepcao, "env-lot", "rec"},
                   TLayOut::LayNfeAutorizacao) {}

// Resets what an answer fills in, answer_ included, since an old protocol text there would make
// the next answer look like an outcome. Lote, Sincrono and Zipado belong to the caller and are not
// reset here.
void TNFeRecepcao::Clear() {
  BatchService::Clear();
  Recibo.clear();
  dhRecbto = {};
  TMed = 0;
  Protocolo.clear();
  answer_ = {};
}

void TNFeRecepcao::PrepararServico() {
  const bool consumer = config_.Geral.ModeloDF == TqrmModeloDF::moNFCe;
  // Has to happen before DefinirDadosMsg, which writes Sincrono into the message.
  if (consumer) Sincrono = true;
  if (const int limit = consumer ? 1 : 50; invoices_.Count() > limit) {
    LancarErro(fmt::format("ERRO: Conjunto de {0} transmitidas (máximo de {1} {0}) excedido. Quantidade atual: {2}",
                           consumer ? "NFC-e" : "NF-e", limit, invoices_.Count()));
  }
  Lote = Trim(Lote);
  BatchService::PrepararServico();
}

void TNFeRecepcao::DefinirServicoEAction() {
  if (UsesAuthorization() && IsLayout4()) {
    DefaultServiceAndAction("NFeAutorizacao4", "/nfeAutorizacaoLote");
  } else {
    SetServiceAndAction(UsesAuthorization() ? "NfeAutorizacao" : "NfeRecepcao2");
  }
  // Must follow the choice of the action above, as it only appends to it: on layout 4.00 an ending
  // of nfeAutorizacaoLote becomes nfeAutorizacaoLoteZIP. An action of "*" is left as it is.
  if (Zipado && SoapAction != "*") SoapAction += IsLayout4() ? "ZIP" : "LoteZip";
  BodyElement = Zipado ? "nfeDadosMsgZip" : "nfeDadosMsg";
}

// When this is false the message has no indSinc, and Sincrono is not considered when the answer is
// sorted.
bool TNFeRecepcao::KnowsSynchronism() const {
  return config_.Geral.ModeloDF == TqrmModeloDF::moNFCe || LayoutVersion() >= TqrmVersaoDF::ve310;
}

void TNFeRecepcao::DefinirDadosMsg() {
  std::string content = TextElement("idLote", Lote);
  if (KnowsSynchronism()) content += TextElement("indSinc", Sincrono ? "1" : "0");
  // Only the part between the marks is taken, so that an XML declaration in front of an invoice
  // does not end up in the middle of the batch.
  for (NotaFiscal& invoice : invoices_) content += ExtrairEntreMarcas(invoice.XMLAssinado(), "<NFe", "</NFe>", true);
  DadosMsg = RootElement("enviNFe", VersaoServico, content);
  // The declaration goes inside the compressed data. From here on DadosMsg is Base64 text, so the
  // limit below applies to the compressed size.
  if (Zipado) DadosMsg = EncodeBase64(ComprimirGzip(kXmlDeclaration + DadosMsg));

  if (DadosMsg.size() <= kMaxRequestLength) return;  // a text has no more characters than bytes
  // The limit counts characters, so a text of more than 512000 bytes passes if its accented
  // letters account for the excess.
  if (const int length = TamanhoTexto(DadosMsg); length > kMaxRequestLength) {
    LancarErro(fmt::format("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: {} Kbytes", length / 1024));
  }
}

// Describes the first invoice of the collection, so there must be one.
void TNFeRecepcao::PreencherParamsIntegrador() {
  BatchService::PreencherParamsIntegrador();
  const TNFe& nfe = invoices_[0].NFe;
  SetIntegratorMethod("NfeAutorizacaoLote12", nfe.infNFe.VersionText());
  SetIntegratorParameter("NumeroNFCe", FiltrarDigitos(nfe.infNFe.ID));
  SetIntegratorParameter("DataHoraNFCeGerado", DataHoraCompacta(nfe.Ide.dEmi));
  SetIntegratorParameter("ValorNFCe", FormatFixed(nfe.Total.ICMSTot.vNF.ToDouble(), 2));
}

bool TNFeRecepcao::TratarResposta() {
  TakeAnswer({"nfeAutorizacaoLoteResult", "nfeAutorizacaoResult", "nfeAutorizacaoLoteZipResult", "nfeResultMsg",
              "nfeResultMsgZip", "nfeRecepcaoLote2Result"});
  answer_.XmlRetorno = RetWS;
  answer_.LerXml();
  // Comes before the outcome or receipt is taken, because TakeReceipt tests the cStat set here and
  // TakeOutcome may replace it.
  TakeHeader(answer_);
  return AnsweredAtOnce() ? TakeOutcome() : TakeReceipt();
}

// The authority has the last word: it may answer either kind of request in the other way.
bool TNFeRecepcao::AnsweredAtOnce() const {
  // A protocol settles it. Without one, a synchronous request still counts as answered at once
  // unless a receipt status came back, so a batch rejected as a whole goes to TakeOutcome. The
  // test uses answer_.cStat because the service's own cStat is changed along the way.
  return !answer_.XMLprotNFe.empty() || (Sincrono && KnowsSynchronism() && answer_.cStat != kBatchReceived);
}

bool TNFeRecepcao::TakeReceipt() {
  // The number may stand in infRec or directly under the root. These fields are filled before the
  // status is tested, so the log has them for a refused batch too.
  Recibo = TextoOuPadrao(answer_.infRec.nRec, answer_.nRec);
  dhRecbto = answer_.infRec.dhRecbto.IsZero() ? answer_.dhRecbto : answer_.infRec.dhRecbto;
  TMed = answer_.infRec.tMed;
  if (cStat != kBatchReceived) return false;
  if (Recibo.empty()) throw EZeltNFeException("A resposta do webservice não traz o número do recibo.");
  return true;
}

bool TNFeRecepcao::TakeOutcome() {
  // A copy, because the environment and application version are filled in below while answer_
  // stays as received.
  ProtocolFields protocol = answer_.protNFe;
  Recibo = answer_.nRec;
  dhRecbto = answer_.dhRecbto;
  NotaFiscal* const invoice = invoices_.FindByKey(protocol.chDFe);
  const bool authorized = invoice && protocol.Authorizes();
  // A processed status for a key that is not in the collection, or one that does not authorize,
  // must not be reported as the result of the invoice sent.
  if (!authorized && TZeltNFe::CstatProcessado(protocol.cStat)) {
    throw EZeltNFeException("A resposta do webservice não traz o protocolo do documento enviado.");
  }
  // The document's own status replaces that of the batch. It is 0 when no protocol came, and then
  // the status and reason from the header stand.
  if (protocol.cStat > 0) cStat = protocol.cStat;
  if (!protocol.xMotivo.empty()) Msg = xMotivo = protocol.xMotivo;
  if (!authorized) return false;

  Protocolo = protocol.nProt;
  // Compared before Attach, so that a protocol for different content is not joined to the invoice
  // first.
  if (DigestDiffers(*invoice, protocol)) ThrowDigestMismatch(*invoice);
  protocol.tpAmb = tpAmb;
  protocol.verAplic = verAplic;
  Attach(*invoice, protocol, answer_.XMLprotNFe);
  if (config_.Arquivos.Salvar) StoreProcessed(owner_, *invoice);
  return true;
}

void TNFeRecepcao::GravarArquivosResposta() {
  // Set before the base class writes the files. The choice matches PrefixoNomeArquivo, which uses
  // the receipt number when there is one and Lote otherwise.
  if (Sincrono) ArqResp = Recibo.empty() ? "pro-lot" : "pro-rec";
  BatchService::GravarArquivosResposta();
}

std::string TNFeRecepcao::DescreverRetorno() const {
  const bool at_once = AnsweredAtOnce();
  const std::string header = LogLines({{"Versão Layout", versao},
                                       {"Ambiente", std::string(TipoAmbienteParaTexto(tpAmb))},
                                       {"Versão Aplicativo", verAplic},
                                       {"Status Código", std::to_string(at_once ? answer_.protNFe.cStat : cStat)},
                                       {"Status Descrição", at_once ? answer_.protNFe.xMotivo : xMotivo},
                                       {"UF", CodigoUFParaUF(cUF)}});
  if (at_once) return header + LogLines({{"dhRecbto", FormatarDataHora(dhRecbto)}, {"chNFe", answer_.chNFe}});
  return header +
         LogLines({{"Recibo", Recibo}, {"Recebimento", LogTime(dhRecbto)}, {"Tempo Médio", std::to_string(TMed)}});
}

}  // namespace zelt
