// The component through which NF-e and NFC-e documents are issued. It owns the documents and the services, and drives
// the tasks that take more than one step.
#pragma once

#include <cstdint>

#include "document/codes/services.h"
#include "framework/configuration/nfe_configuration.h"
#include "framework/dfe.h"
#include "nfe/invoice_collection.h"
#include "nfe/services/web_services.h"

namespace zelt {

class TCartaCorrecao;  // nfe/correction_letters.h
class TEventoNFe;
class TinutNFe;
class TZeltDFeDANFeReport;

// Its checks fail through GerarException. When the log handler takes such an error, the operation ends with false.
class TZeltNFe : public TZeltDFe {
  struct Requests;
  const std::unique_ptr<Requests> requests_;

 public:
  TZeltNFe();
  ~TZeltNFe() override;

  std::string GetNomeModeloDFe() const override;
  std::string SchemaDoServico(std::string_view NomeServico) const override;

  static bool CstatConfirmada(int AValue) { return IsOneOf(AValue, 100, 150); }
  static bool CstatProcessado(int AValue) { return CstatConfirmada(AValue); }
  static bool CstatCancelada(int AValue) { return IsOneOf(AValue, 101, 135, 151, 155); }
  // Whether batches go to the authorization service, rather than to the older reception service.
  static bool EhAutorizacao(TqrmVersaoDF AVersao, TqrmModeloDF AModelo, int AUFCodigo);
  static TqrmVersaoQrCode AjustarVersaoQRCode(TqrmVersaoQrCode AVersaoQRCode, TqrmVersaoDF AVersaoXML);
  static TSchemaNFe IdentificaSchema(std::string_view AXML);
  static std::string GerarChaveContingencia(const TNFe& nfe);

  TStatusZeltNFe Status() const { return status_; }
  void SetStatus(TStatusZeltNFe stNewStatus);

  // A two-way link that owns nothing and ends when either side goes away.
  TZeltDFeDANFeReport* DANFE() const { return danfe_; }
  void SetDANFE(TZeltDFeDANFeReport* report);

  std::string GerarNomeArqSchema(TLayOut ALayOut, double VersaoServico);
  std::string GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, double VersaoServico) const;

  // Who answers for a state: itself, or in contingency "SVC-AN" or "SVC-RS".
  std::string AuthorityFor(std::string_view uf) const;
  using TZeltDFe::LerServicoDeParams;
  using TZeltDFe::LerVersaoDeParams;
  // For the configured model, state, environment and layout version.
  ServiceAddress LerServicoDeParams(TLayOut LayOutServico);
  std::string LerVersaoDeParams(TLayOut LayOutServico);

  // QR-code versions 1 and 2 throw EZeltNFeException without a CSC.
  std::string GetURLQRCode(const TNFe& nfe);
  std::string GetURLQRCode(int CUF, TZeltTipoAmbiente TipoAmbiente, std::string_view AChaveNFe,
                           std::string_view Destinatario, DateTime DataHoraEmissao, Amount ValorTotalNF,
                           Amount ValorTotalICMS, std::string_view DigestValue, double Versao);
  std::string GetURLConsultaNFCe(int CUF, TZeltTipoAmbiente TipoAmbiente, double Versao);

  // True does not mean that every document or event was accepted: each has its own status.
  bool Enviar(std::int64_t ALote, bool Imprimir = true, bool Sincrono = false, bool Zipado = false);
  bool Enviar(const std::string& ALote, bool Imprimir = true, bool Sincrono = false, bool Zipado = false);
  // A key empties the collection; without one, every document is queried.
  bool Consultar(const std::string& AChave = {}, bool AExtrairEventos = false);
  // A failure that the log handler takes leaves the other documents to be cancelled, and makes the result false.
  bool Cancelamento(const std::string& AJustificativa, std::int64_t ALote = 0);
  bool EnviarCartaCorrecao(std::int64_t idLote);
  bool EnviarEvento(std::int64_t idLote);
  bool Inutilizar(const std::string& ACNPJ, const std::string& AJustificativa, int AAno, int ASerie, int ANumInicial,
                  int ANumFinal);
  bool AdministrarCSC(const std::string& ARaizCNPJ, TqrmIndOperacao AIndOP, int AIdCSC, const std::string& ACodigoCSC);
  bool DistribuicaoDFe(int AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU, const std::string& ANSU,
                       const std::string& AchNFe = {});
  bool DistribuicaoDFePorUltNSU(int AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU);
  bool DistribuicaoDFePorNSU(int AcUFAutor, const std::string& ACNPJCPF, const std::string& ANSU);
  bool DistribuicaoDFePorChaveNFe(int AcUFAutor, const std::string& ACNPJCPF, const std::string& AchNFe);

  void ImprimirEvento();
  void ImprimirEventoPDF();
  void ImprimirInutilizacao();
  void ImprimirInutilizacaoPDF();

  Bytes GravarStream();  // the request of the event batch as it is now
  void EnviarEmail(const DocumentMail& mail) override;
  // Adds the event batch and its PDF to the mail. No blind copies are sent.
  void EnviarEmailEvento(DocumentMail mail);

  TConfiguracoesNFe& Configuracoes = static_cast<TConfiguracoesNFe&>(TZeltDFe::Configuracoes);
  TNotasFiscais NotasFiscais{*this};
  TCartaCorrecao& CartaCorrecao;
  TEventoNFe& EventoNFe;
  TinutNFe& InutNFe;
  TWebServices WebServices{*this};

 private:
  TStatusZeltNFe status_ = TStatusZeltNFe::stIdle;
  TZeltDFeDANFeReport* danfe_ = nullptr;
};

}  // namespace zelt
