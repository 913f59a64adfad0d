// The base of every call to a tax authority's SOAP service. Executar runs a fixed sequence of steps, which the services
// fill in; the envelope, the transmission, the stored files and the handling of errors are here.
#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/crypto/xml_sign_class.h"

namespace zelt {

struct TZeltXmlWriterOptions;
class TZeltDFe;

inline constexpr char kNoUsableAnswer[] = "Erro ao obter resposta do webservice.";

// A service's own constructor ends by calling its Clear.
class TDFeWebService {
 public:
  // The name is for logs and messages.
  TDFeWebService(TZeltDFe& AOwner, std::string_view class_name);
  TDFeWebService(const TDFeWebService&) = delete;
  TDFeWebService& operator=(const TDFeWebService&) = delete;
  virtual ~TDFeWebService() = default;

  // Forgets the last call's results. Every call starts with it.
  virtual void Clear();
  // False when the authority refuses, and when the log handler takes a failure.
  virtual bool Executar();

  void LogarMensagem(const std::string& Texto, bool Exibir = false) const;
  // Throws EZeltDFeException, unless the log handler takes the error: then it returns.
  void LancarErro(std::string_view Texto, const std::exception* E = nullptr) const;
  bool UsaIntegrador() const;
  const std::string& ClassName() const { return class_name_; }

  std::string SoapVersion = "soap12";
  std::string SoapEnvelopeAtributtes;
  std::string HeaderElement = "nfeCabecMsg";  // no header when empty
  std::string BodyElement = "nfeDadosMsg";
  std::string CabMsg;
  std::string DadosMsg;  // the request
  std::string EnvelopeSoap;
  std::string RetornoWS;  // the answer as it came
  std::string RetWS;      // and without its envelope
  std::string Msg;
  std::string URL;
  std::string VersaoServico;
  std::string ArqEnv, ArqResp;  // parts of the stored files' names; nothing is stored without them
  std::string Servico;          // the service's namespace
  std::string SoapAction;
  std::string MimeType;
  std::string AuthorizationHeader;
  bool ValidateReturnCode = true;

 protected:
  // The steps, in their order.
  virtual void PrepararServico();  // Clear and the next two
  virtual void DefinirURL();
  virtual void DefinirServicoEAction();
  virtual void DefinirDadosMsg();
  virtual void PreencherParamsIntegrador();  // only with an integrator
  virtual void MontarEnvelopeSoap();
  virtual void GravarArquivosEnvio();
  virtual void Transmitir();
  virtual bool TratarResposta();
  virtual std::string DescreverRetorno() const { return {}; }
  virtual void GravarArquivosResposta();
  virtual void EncerrarServico() {}  // also after a failure

  virtual std::string DescreverFalha(const std::exception& /*E*/) const { return {}; }
  virtual std::string MontarCabecalhoSoap();
  virtual std::string MontarUFCabecalho() const;
  virtual std::string GerarVersaoDadosSoap();
  // Starts the stored files' names, of which only its letters and digits become part. The time by default.
  virtual std::string PrefixoNomeArquivo() const;
  // A request, an answer or an error text without its secrets: the form that is stored, logged and thrown.
  virtual std::string Redacted(std::string_view text) const { return std::string(text); }

  // RetWS becomes the content of the first of these elements that has one, decoded when the whole of it came escaped.
  // Then ExigirResposta.
  void TakeAnswer(std::initializer_list<std::string_view> result_elements);
  void ExigirResposta() const;
  std::string PrefixoWSDL() const;
  // Puts the signed text into DadosMsg.
  void AssinarDadosMsg(std::string_view AXML, std::string_view docElement, std::string_view infElement,
                       std::string_view MsgErro, const SignatureOptions& options = {});
  void AplicarOpcoesXmlWriter(TZeltXmlWriterOptions& AOpcoes) const;
  void AplicarOpcoesGerador(TZeltXmlWriterOptions& AOpcoes) const;  // also puts the configured time zone in force
  void SetIntegratorParameter(std::string_view name, std::string_view value) const;

 private:
  bool Exchange();
  void TransmitOnce(int& http_code, int& internal_code);
  void Store(const std::string& name_part, const std::string& document, const std::string& envelope) const;
  void NotImplemented(std::string_view step) const;

  TZeltDFe& dfe_;
  const std::string class_name_;
};

}  // namespace zelt
