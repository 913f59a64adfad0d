/*
 * Sends what the caller supplies: the address, the action and the XML come from public fields
 * instead of the service table. The version is read off that XML, and the answer's body is cut out
 * as text.
 */
#include "nfe/services/free_form_service.h"

#include "common/xml_text.h"
#include "document/xml/text_reader.h"

namespace zelt {

TNFeEnvioWebService::TNFeEnvioWebService(TZeltNFe& AOwner)
    : TNFeWebService(AOwner, {"TNFeEnvioWebService", TStatusZeltNFe::stEnvioWebService}) {}

void TNFeEnvioWebService::Clear() {
  TNFeWebService::Clear();
  // XMLEnvio, URLEnvio and SoapActionEnvio are left alone here, so a caller's input outlasts
  // Clear.
  Versao.clear();
}

void TNFeEnvioWebService::DefinirServicoEAction() {
  if (!SoapActionEnvio.empty()) SoapAction = SoapActionEnvio;
  // The body's namespace follows the action, whichever source the action came from.
  Servico = SoapAction;
}

void TNFeEnvioWebService::DefinirDadosMsg() {
  TLeitor reader;
  reader.Grupo = XMLEnvio;
  Versao = reader.rAtributo("versao");
  DadosMsg = XMLEnvio;
}

bool TNFeEnvioWebService::TratarResposta() {
  RetWS = ExtrairTagXml(RetornoWS, "soap:Body", {.ignore_case = true});
  ExigirResposta();
  return true;
}

std::string TNFeEnvioWebService::DescreverFalha(const std::exception&) const {
  return "WebService: " + Servico + "\r\n- Inativo ou Inoperante tente novamente.";
}

}  // namespace zelt
