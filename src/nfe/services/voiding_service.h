// Voids a range of invoice numbers that the issuer skipped.
#pragma once

#include "nfe/services/nfe_web_service.h"
#include "nfe/services/voiding_messages.h"

namespace zelt {

// Executar is true for status 102.
class TNFeInutilizacao : public TNFeWebService {
 public:
  explicit TNFeInutilizacao(TZeltNFe& AOwner);

  void Clear() override;  // every result, ID and NomeArquivo included
  std::string GerarPathInutilizacao() const;

  const std::string& Justificativa() const { return justification_; }
  void SetJustificativa(std::string_view value);  // fewer than 15 characters go through LancarErro
  std::string CNPJ;
  int Modelo = 0;
  int Serie = 0;
  int Ano = 0;
  int NumeroInicial = 0;
  int NumeroFinal = 0;

  std::string ID;
  std::string Protocolo;
  DateTime dhRecbto;
  // These two also for status 563, a range that was voided before.
  std::string XML_ProcInutNFe;
  std::string NomeArquivo;

 protected:
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void PreencherParamsIntegrador() override;
  bool TratarResposta() override;
  std::string DescreverRetorno() const override;
  std::string PrefixoNomeArquivo() const override;

 private:
  bool IsForAnotherRange(const TRetInutNFe& answer) const;
  void KeepProcessedDocument();

  std::string justification_;
};

}  // namespace zelt
