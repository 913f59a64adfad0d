// One instance of every service, for the component's lifetime. Each keeps the results of its last call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zelt {

class TAdministrarCSCNFCe;
class TDistribuicaoDFe;
class TNFeConsulta;
class TNFeConsultaCadastro;
class TNFeEnvEvento;
class TNFeEnvioWebService;
class TNFeInutilizacao;
class TNFeRecepcao;
class TNFeRecibo;
class TNFeRetRecepcao;
class TNFeStatusServico;
class TZeltNFe;

class TWebServices {
  struct Services;
  const std::unique_ptr<Services> services_;

 public:
  explicit TWebServices(TZeltNFe& AOwner);
  ~TWebServices();

  // Sends the collection and, when the answer is a receipt, polls it. A refusal goes through LancarErro.
  bool Envia(const std::string& ALote, bool ASincrono = false, bool AZipado = false);
  bool Envia(std::int64_t ALote, bool ASincrono = false, bool AZipado = false) {
    return Envia(std::to_string(ALote), ASincrono, AZipado);
  }
  void Inutiliza(const std::string& ACNPJ, const std::string& AJustificativa, int Ano, int Modelo, int Serie,
                 int NumeroInicial, int NumeroFinal);

  TZeltNFe& ZeltNFe;
  TNFeStatusServico& StatusServico;         // status_service.h
  TNFeRecepcao& Enviar;                     // authorization_service.h
  TNFeRetRecepcao& Retorno;                 // receipt_service.h
  TNFeRecibo& Recibo;                       // receipt_service.h
  TNFeConsulta& Consulta;                   // situation_service.h
  TNFeInutilizacao& Inutilizacao;           // voiding_service.h
  TNFeConsultaCadastro& ConsultaCadastro;   // register_service.h
  TNFeEnvEvento& EnvEvento;                 // event_service.h
  TAdministrarCSCNFCe& AdministrarCSCNFCe;  // csc_service.h
  TDistribuicaoDFe& DistribuicaoDFe;        // distribution_service.h
  TNFeEnvioWebService& EnvioWebService;     // free_form_service.h
};

}  // namespace zelt
