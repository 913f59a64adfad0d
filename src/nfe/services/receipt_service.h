// Fetches the outcome of a batch by its receipt.
#pragma once

#include "nfe/services/batch_service.h"
#include "nfe/services/receipt_messages.h"

namespace zelt {

// One question about a receipt.
class ReceiptService : public BatchService {
 public:
  void Clear() override;

  std::string Recibo;

  int cMsg = 0;
  std::string xMsg;
  TRetConsReciDFe NFeRetorno;

 protected:
  ReceiptService(TZeltNFe& AOwner, TNotasFiscais& ANotasFiscais, std::string_view class_name, TStatusZeltNFe status);

  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void PreencherParamsIntegrador() override;
  bool TratarResposta() override;  // true when the batch has been processed
  std::string DescreverRetorno() const override;
};

// Asks once, and leaves the documents alone. Executar is true for status 104.
class TNFeRecibo final : public ReceiptService {
 public:
  TNFeRecibo(TZeltNFe& AOwner, TNotasFiscais& ANotasFiscais)
      : ReceiptService(AOwner, ANotasFiscais, "TNFeRecibo", TStatusZeltNFe::stNFeRecibo) {}
};

// Asks until the batch has been processed, then gives each document its protocol and stores the authorized ones.
class TNFeRetRecepcao final : public ReceiptService {
 public:
  TNFeRetRecepcao(TZeltNFe& AOwner, TNotasFiscais& ANotasFiscais)
      : ReceiptService(AOwner, ANotasFiscais, "TNFeRetRecepcao", TStatusZeltNFe::stNFeRetRecepcao) {}

  // Also takes the protocols of the last answer back from their documents.
  void Clear() override;
  // True when at least one document ended confirmed. Every protocol is in place before anything can throw.
  bool Executar() override;

  // Of the first protocol, as cStat and xMotivo then are.
  std::string Protocolo;
  std::string ChaveNFe;

 private:
  bool TratarResposta() override;  // true when the question must be asked again
  std::string DescreverRetorno() const override;
  void EncerrarServico() override { RestoreTransport(); }
  std::string PrefixoNomeArquivo() const override { return Recibo; }

  void Poll();
  bool TakeOutcome();
  bool ListUnconfirmed();
};

}  // namespace zelt
