// Sends the collection as one batch. The authority answers with the outcome of its one document, or with a receipt.
#pragma once

#include "nfe/services/batch_service.h"

namespace zelt {

struct TInfRec {
  std::string nRec;
  DateTime dhRecbto;
  int tMed = 0;  // seconds
};

// Reads both kinds of answer.
class TretEnvDFe : public AnswerReader {
 public:
  TInfRec infRec;

  // Of a batch processed at once.
  std::string nRec;
  DateTime dhRecbto;
  std::string chNFe;
  ProtocolFields protNFe;
  std::string XMLprotNFe;

 private:
  void Read(TZeltXmlNode root) override;
};

// Executar is true when the batch got a receipt (103), or its document was authorized. In that case the document has
// its protocol, as these fields have, even if storing it then throws.
class TNFeRecepcao final : public BatchService {
 public:
  TNFeRecepcao(TZeltNFe& AOwner, TNotasFiscais& ANotasFiscais);

  void Clear() override;

  std::string Lote;
  bool Sincrono = false;  // an NFC-e turns it on
  bool Zipado = false;

  std::string Recibo;
  DateTime dhRecbto;
  int TMed = 0;
  std::string Protocolo;

 private:
  void PrepararServico() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void PreencherParamsIntegrador() override;
  bool TratarResposta() override;
  std::string DescreverRetorno() const override;
  void GravarArquivosResposta() override;
  std::string PrefixoNomeArquivo() const override { return Sincrono && !Recibo.empty() ? Recibo : Lote; }

  bool KnowsSynchronism() const;
  bool AnsweredAtOnce() const;
  bool TakeReceipt();
  bool TakeOutcome();

  TretEnvDFe answer_;
};

}  // namespace zelt
