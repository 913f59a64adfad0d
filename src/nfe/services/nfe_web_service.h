// The base of the NF-e services: address, namespace and action from the table, the component's status during a call,
// and the answer fields that all of them have.
#pragma once

#include "document/codes/services.h"
#include "framework/configuration/nfe_configuration.h"
#include "nfe/services/messages.h"
#include "nfe/services/web_service.h"

namespace zelt {

class TZeltNFe;

// What tells one service from another. The texts are literals.
struct ServiceTraits {
  std::string_view class_name = {};
  TStatusZeltNFe Status = TStatusZeltNFe::stIdle;
  TLayOut Layout = TLayOut::LayNfeStatusServico;
  std::string_view ArqEnv = {};
  std::string_view ArqResp = {};
};

class TNFeWebService : public TDFeWebService, public AnswerHeader {
 public:
  TNFeWebService(TZeltNFe& AOwner, const ServiceTraits& traits);

  // Also puts the traits back and empties the answer header, whose tpAmb and cUF become the configured ones.
  void Clear() override;

  TStatusZeltNFe Status = TStatusZeltNFe::stIdle;  // announced while the service runs
  TLayOut Layout = TLayOut::LayNfeStatusServico;

 protected:
  void PrepararServico() override;
  void DefinirURL() override;  // for the configured model, state and environment
  void PreencherParamsIntegrador() override;
  void Transmitir() override;
  void EncerrarServico() override;
  std::string GerarVersaoDadosSoap() override;

  // From 4.00 on there is no SOAP header. The configured version by default.
  virtual TqrmVersaoDF LayoutVersion() const { return config_.Geral.VersaoDF; }
  bool IsLayout4() const { return LayoutVersion() >= TqrmVersaoDF::ve400; }

  // Fills URL, Servico, SoapAction and VersaoServico for Layout. The authority is a state, "AN", "SVRS" or what
  // TZeltNFe::AuthorityFor gives.
  void LookUpAddress(TqrmModeloDF model, std::string_view authority, TZeltTipoAmbiente environment, double version);
  // Servico is PrefixoWSDL and the name; SoapAction is that and the operation ("/nfeConsultaNF", or nothing).
  void SetServiceAndAction(std::string_view name, std::string_view operation = {});
  // The same, but only for what the table left empty.
  void DefaultServiceAndAction(std::string_view name, std::string_view operation);
  // Bahia named its NF-e services of layout 3.10 in its own way.
  bool IsBahia310() const;
  TqrmModeloDF ModeloPelaChave(std::string_view AChave) const;

  // Reads RetWS. An answer that cannot be read, or has no status, gives false and says so in Msg.
  bool ReadAnswer(AnswerReader& answer);

  // Names the integrator's method and sets "versaoDados": to the configured layout version unless one is given.
  void SetIntegratorMethod(std::string_view method, std::string_view version = {}) const;
  void RestoreTransport();  // EncerrarServico without the change of status

  TZeltNFe& owner_;
  TConfiguracoesNFe& config_;

 private:
  const ServiceTraits traits_;
  TSSLType saved_ssl_type_ = TSSLType::LT_TLSv1_2;
  std::string saved_header_;
};

}  // namespace zelt
