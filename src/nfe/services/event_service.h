// Sends a batch of events and turns each registered one into a processed event, procEventoNFe.
#pragma once

#include "nfe/events/event_answer.h"
#include "nfe/services/nfe_web_service.h"

namespace zelt {

class TEventoNFe;

// The answer registers its event: 135, 136 or 155.
bool EventoRegistrado(const TRetInfEvento& answer);

// Executar is true when the batch was processed; whether an event was registered is in its own RetInfEvento.
// The first event decides where the batch goes.
class TNFeEnvEvento : public TNFeWebService {
 public:
  TNFeEnvEvento(TZeltNFe& AOwner, TEventoNFe& AEvento);

  void Clear() override;
  std::string GerarPathEvento(std::string_view ACNPJ = {}, std::string_view AIE = {}) const;

  std::int64_t idLote = 0;
  TRetEventoNFe EventoRetorno;

 protected:
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void PreencherParamsIntegrador() override;
  bool TratarResposta() override;
  std::string DescreverRetorno() const override;
  std::string PrefixoNomeArquivo() const override { return std::to_string(idLote); }

 private:
  void SignEvents(std::string_view request, const Strings& events);
  void Validate(const Strings& events);
  void TakeOutcome(int index, TRetInfEvento& answer, std::string_view version);
  void StoreRegistered(int index, TRetInfEvento& answer);

  TEventoNFe& batch_;
  Strings signed_events_;  // the content of each evento element, as it was sent
};

}  // namespace zelt
