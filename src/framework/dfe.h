// The base of a fiscal-document component: its settings, its security facade, its log, and the lookups and storage that
// every service needs.
#pragma once

#include <memory>
#include <optional>

#include "common/log_handler.h"
#include "framework/address_table.h"
#include "framework/configuration/configuration.h"
#include "framework/crypto/dfe_ssl.h"
#include "framework/schema_folder.h"

namespace zelt {

class TZeltIntegrador;
class TZeltMail;

// Takes the place of the HTTP post.
using TZeltDFeOnTransmit = std::function<void(const std::string& Dados, const std::string& URL,
                                              const std::string& SoapAction, const std::string& MimeType,
                                              std::string& Resposta, int& HTTPResultCode, int& InternalErrorCode)>;
using TZeltDFeOnTransmitError =
    std::function<void(int HttpError, int InternalError, const std::string& URL, const std::string& DadosEnviados,
                       const std::string& SoapAction, bool& Retentar, bool& Tratado)>;
using TZeltDFeOnTransmitted = std::function<void(const std::string& XML, int HTTPResultCode)>;

struct DocumentMail {
  std::string sPara;
  std::string sAssunto;
  Strings sMensagem;  // may be HTML
  Strings sCC;
  Strings Anexos;                  // file names
  std::optional<Bytes> StreamNFe;  // attached under NomeArq
  std::string NomeArq;
  Strings sReplyTo;
  Strings sBCC;
};

class TZeltDFe {
  const std::unique_ptr<TConfiguracoes> configuration_;

 public:
  // A document family passes a new configuration of its own kind, and its XML namespace.
  explicit TZeltDFe(std::unique_ptr<TConfiguracoes> configuration = std::make_unique<TConfiguracoes>(),
                    std::string_view name_space = {});
  TZeltDFe(const TZeltDFe&) = delete;
  TZeltDFe& operator=(const TZeltDFe&) = delete;
  virtual ~TZeltDFe() = default;

  virtual std::string GetNomeModeloDFe() const { return {}; }
  const std::string& GetNameSpaceURI() const { return name_space_; }
  // The base name of a service's XSD file.
  virtual std::string SchemaDoServico(std::string_view /*NomeServico*/) const { return {}; }

  // Whether the log handler took the message.
  bool FazerLog(const std::string& Msg) const;
  // Logs the error and throws EZeltDFeException, unless the log handler takes it: then it returns.
  void GerarException(std::string_view Msg, const std::exception* E = nullptr) const;

  // Stores an XML text, with a UTF-8 declaration, in the name's own folder, else in `aPath`, else in PathSalvar. False
  // when it failed and the log handler took the error.
  bool Gravar(std::string_view NomeArquivo, std::string_view ConteudoXML, std::string_view aPath = {}) const;

  virtual void EnviarEmail(const DocumentMail& mail);

  SchemaFile LocalizarArquivoSchema(std::string_view Nome, double Versao);

  // `UF` is a state or an authority such as "SVC-AN". The version of the service's schema file overrides the table's.
  ServiceAddress LerServicoDeParams(std::string_view ModeloDFe, std::string_view UF, TZeltTipoAmbiente TipoAmbiente,
                                    std::string_view NomeServico, double Versao);
  double LerVersaoDeParams(std::string_view ModeloDFe, std::string_view UF, TZeltTipoAmbiente TipoAmbiente,
                           std::string_view NomeServico, double VersaoBase);
  std::string LerURLDeParams(std::string_view ModeloDFe, std::string_view UF, TZeltTipoAmbiente TipoAmbiente,
                             std::string_view NomeServico, double VersaoBase);
  // The lookups read the table once; later changes of the file or of Params are not seen.
  const AddressTable& CarregarTabelaServicos(bool only_once = true);

  TDFeSSL SSL;
  TConfiguracoes& Configuracoes = *configuration_;

  // Links that end when the linked component goes away.
  std::weak_ptr<TZeltMail> MAIL;
  std::weak_ptr<TZeltIntegrador> Integrador;

  TZeltGravarLog OnGerarLog;
  TZeltDFeOnTransmit OnTransmit;
  TZeltDFeOnTransmitError OnTransmitError;
  TZeltDFeOnTransmitted OnTransmitted;
  std::function<void()> OnStatusChange;
  TDFeSSLAntesDeAssinar& OnAntesDeAssinar = SSL.AntesDeAssinar;

 private:
  const std::string name_space_;
  SchemaFolder schemas_;
  std::optional<AddressTable> addresses_;
};

}  // namespace zelt
