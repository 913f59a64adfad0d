/*
 * Holds what the batch services share: finding the address for a batch, judging the header of an
 * answer, and tying a protocol to its invoice.
 */
#include "nfe/services/batch_service.h"

#include "common/exceptions.h"
#include "common/states.h"
#include "nfe/nfe_component.h"

namespace zelt {

// The first invoice speaks for the whole batch, and the configuration only for an empty one.
TqrmVersaoDF BatchService::LayoutVersion() const {
  return invoices_.Empty() ? config_.Geral.VersaoDF : NumeroParaVersaoDF(invoices_[0].NFe.infNFe.Versao);
}

void BatchService::DefinirURL() {
  TqrmModeloDF model = config_.Geral.ModeloDF;
  int state = config_.WebServices.UFCodigo();
  tpAmb = config_.WebServices.Ambiente;
  if (!invoices_.Empty()) {
    const TIde& ide = invoices_[0].NFe.Ide;
    model = TextoParaModeloDF(std::to_string(ide.modelo));
    state = ide.cUF;
    if (ide.tpAmb != tpAmb) {
      throw EZeltNFeException(
          "Ambiente do XML (tpAmb) é diferente do configurado no Componente (Configuracoes.WebServices.Ambiente)");
    }
  }
  // The layout is switched before the address is looked up.
  if (TZeltNFe::EhAutorizacao(LayoutVersion(), model, state)) Layout = authorization_layout_;
  LookUpAddress(model, owner_.AuthorityFor(CodigoUFParaUF(state)), tpAmb, VersaoDFParaNumero(LayoutVersion()));
}

void BatchService::TakeHeader(const AnswerHeader& answer) {
  SetHeader(answer);
  // A processed status belongs to a document, so it is not accepted from the header; TakeOutcome
  // sets it from the protocol.
  if (TZeltNFe::CstatProcessado(cStat)) cStat = 0;
  Msg = cStat == 0 || xMotivo.empty() ? kNoUsableAnswer : xMotivo;
}

// A protocol without a digest counts as matching.
bool BatchService::DigestDiffers(const NotaFiscal& invoice, const ProtocolFields& protocol) const {
  return config_.Geral.ValidarDigest && !protocol.digVal.empty() &&
         protocol.digVal != invoice.NFe.signature.DigestValue;
}

void BatchService::Attach(NotaFiscal& invoice, const ProtocolFields& protocol, const std::string& protocol_text) const {
  const bool authorized = protocol.Authorizes();
  if (authorized) invoice.XMLAssinado();  // before the protocol is in the model, which signing would write out
  protocol.CopyTo(invoice.NFe.procNFe);
  invoice.NFe.procNFe.XML_prot = protocol_text;
  // A protocol that does not authorize is recorded in the model only, and the invoice's XML is not
  // joined with it.
  if (authorized) JoinProtocol(invoice, protocol_text, VersaoServico);
}

}  // namespace zelt
