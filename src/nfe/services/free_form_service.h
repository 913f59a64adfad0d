// Sends any XML text to any address, and gives the content of the answer's SOAP body in RetWS.
#pragma once

#include "nfe/services/nfe_web_service.h"

namespace zelt {

class TNFeEnvioWebService final : public TNFeWebService {
 public:
  explicit TNFeEnvioWebService(TZeltNFe& AOwner);

  void Clear() override;

  std::string XMLEnvio;  // neither signed nor validated here
  std::string URLEnvio;
  // The action, which is also the body's namespace. While it is empty, SoapAction serves as the caller left it.
  std::string SoapActionEnvio;
  std::string Versao;  // read from XMLEnvio

 private:
  void DefinirURL() override { URL = URLEnvio; }
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  std::string GerarVersaoDadosSoap() override { return TextElement("versaoDados", Versao); }
  bool TratarResposta() override;
  std::string DescreverFalha(const std::exception& E) const override;
};

}  // namespace zelt
