/*
 * Builds the services over one component and runs the two operations that take more than a single
 * call. Services owns them all, and the service members of TWebServices are references into it.
 * Envia sends a batch and, when the answer leaves the outcome open, hands its receipt to the
 * polling service. Inutiliza checks its arguments before it fills in the voiding request and runs
 * it. Both first clear the services they use.
 */
#include "nfe/services/web_services.h"

#include <fmt/core.h>

#include "common/exceptions.h"
#include "common/text.h"
#include "common/validator.h"
#include "nfe/nfe_component.h"
#include "nfe/services/authorization_service.h"
#include "nfe/services/csc_service.h"
#include "nfe/services/distribution_service.h"
#include "nfe/services/event_service.h"
#include "nfe/services/free_form_service.h"
#include "nfe/services/receipt_service.h"
#include "nfe/services/register_service.h"
#include "nfe/services/situation_service.h"
#include "nfe/services/status_service.h"
#include "nfe/services/voiding_service.h"

namespace zelt {

// The owner must stay first: members are initialized in declaration order, and the initializers of
// the others use it.
struct TWebServices::Services {
  TZeltNFe& owner;
  TNFeStatusServico status{owner};
  TNFeRecepcao authorization{owner, owner.NotasFiscais};
  TNFeRetRecepcao polling{owner, owner.NotasFiscais};
  TNFeRecibo receipt{owner, owner.NotasFiscais};
  TNFeConsulta situation{owner, owner.NotasFiscais};
  TNFeInutilizacao voiding{owner};
  TNFeConsultaCadastro taxpayers{owner};
  TNFeEnvEvento events{owner, owner.EventoNFe};
  TAdministrarCSCNFCe csc{owner};
  TDistribuicaoDFe distribution{owner};
  TNFeEnvioWebService free_form{owner};
};

// The header declares services_ ahead of the references, so the services exist when these bind to
// them.
TWebServices::TWebServices(TZeltNFe& AOwner)
    : services_(new Services{AOwner}),
      ZeltNFe(AOwner),
      StatusServico(services_->status),
      Enviar(services_->authorization),
      Retorno(services_->polling),
      Recibo(services_->receipt),
      Consulta(services_->situation),
      Inutilizacao(services_->voiding),
      ConsultaCadastro(services_->taxpayers),
      EnvEvento(services_->events),
      AdministrarCSCNFCe(services_->csc),
      DistribuicaoDFe(services_->distribution),
      EnvioWebService(services_->free_form) {}

// Defined here, where Services is complete, as unique_ptr needs that to delete it.
TWebServices::~TWebServices() = default;

bool TWebServices::Envia(const std::string& ALote, bool ASincrono, bool AZipado) {
  Enviar.Clear();
  Retorno.Clear();
  Enviar.Lote = ALote;
  Enviar.Sincrono = ASincrono;
  Enviar.Zipado = AZipado;
  if (!Enviar.Executar()) Enviar.LancarErro(Enviar.Msg);
  // Without a receipt there is nothing to poll. A synchronous answer that has one is polled only
  // if its status is kBatchReceived; an asynchronous one always is.
  if (Enviar.Recibo.empty() || (ASincrono && Enviar.cStat != kBatchReceived)) return true;

  Retorno.Recibo = Enviar.Recibo;
  if (!Retorno.Executar()) Retorno.LancarErro(Retorno.Msg);
  return true;
}

void TWebServices::Inutiliza(const std::string& ACNPJ, const std::string& AJustificativa, int Ano, int Modelo,
                             int Serie, int NumeroInicial, int NumeroFinal) {
  Inutilizacao.Clear();  // or a request that fails the checks below would show the last call's results
  const std::string digits = FiltrarDigitos(ACNPJ);
  if (!CNPJouCPFCorreto(digits)) throw EZeltNFeException("CNPJ: " + digits + ", inválido.");
  // The identifier has no place for a sign.
  const struct {
    const char* name;
    int number;
    const char* invalid;
  } numbers[] = {{"Ano", Ano, "inválido"},
                 {"Série", Serie, "inválida"},
                 {"Número Inicial", NumeroInicial, "inválido"},
                 {"Número Final", NumeroFinal, "inválido"}};
  // The first negative value ends the check: a Serie of -1 gives "Série: -1, inválida.", while
  // zero passes.
  for (const auto& [name, number, invalid] : numbers) {
    if (number < 0) throw EZeltNFeException(fmt::format("{}: {}, {}.", name, number, invalid));
  }

  Inutilizacao.CNPJ = digits;
  Inutilizacao.Modelo = Modelo;
  Inutilizacao.Serie = Serie;
  Inutilizacao.Ano = Ano;
  Inutilizacao.NumeroInicial = NumeroInicial;
  Inutilizacao.NumeroFinal = NumeroFinal;
  Inutilizacao.SetJustificativa(AJustificativa);
  if (!Inutilizacao.Executar()) Inutilizacao.LancarErro(Inutilizacao.Msg);
}

}  // namespace zelt
