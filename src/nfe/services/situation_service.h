// Asks for the situation of one invoice, and brings the loaded document of that key up to date.
#pragma once

#include <optional>

#include "nfe/services/nfe_web_service.h"
#include "nfe/services/situation_messages.h"

namespace zelt {

class TNotasFiscais;

// Executar is true for an invoice that is authorized or cancelled.
class TNFeConsulta : public TNFeWebService {
 public:
  TNFeConsulta(TZeltNFe& AOwner, TNotasFiscais& ANotasFiscais);

  void Clear() override;

  // Kept as its digits. An invalid key throws EZeltNFeException.
  const std::string& NFeChave() const { return key_; }
  void SetNFeChave(std::string_view AValue);
  bool ExtrairEventos = false;  // stores each event of the answer as a file of its own

  // Of the cancellation when there is one, else of the authorization.
  std::string Protocolo;
  DateTime DhRecbto;

  TProcNFe protNFe;
  TRetCancNFe retCancNFe;
  TRetEventoNFeCollection procEventoNFe;
  std::string RetNFeDFe;  // the loaded document and its events in one text

 protected:
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void PreencherParamsIntegrador() override;
  bool TratarResposta() override;
  std::string DescreverRetorno() const override;
  std::string MontarUFCabecalho() const override;
  std::string PrefixoNomeArquivo() const override { return key_; }

 private:
  // The protocol that the loaded document takes, and its text.
  struct Attachment {
    ProtocolFields fields;
    std::string_view xml;
  };

  void TakeResults(const TRetConsSitNFe& answer);
  void Update(NotaFiscal& invoice, const TRetConsSitNFe& answer);
  std::optional<Attachment> ProtocolFor(const TRetConsSitNFe& answer) const;
  std::string WithEvents(const NotaFiscal& invoice) const;
  void StoreEvents() const;

  TNotasFiscais& invoices_;
  std::string key_;
};

}  // namespace zelt
