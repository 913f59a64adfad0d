#include "nfe/services/web_service.h"

#include <fmt/core.h>

#include "common/date_text.h"
#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/finally.h"
#include "common/signature_text.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "document/xml/field_writer.h"
#include "framework/dfe.h"
#include "framework/http/http_class.h"
#include "framework/integrator/integrator.h"
#include "platform/http.h"
#include "platform/process.h"

namespace zelt {
namespace {

constexpr char kEnvelopeAttributes[] = R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                                       R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
                                       R"(xmlns:soap12="http://www.w3.org/2003/05/soap-envelope")";

void RefuseExpiredCertificate(TZeltDFe& dfe) {
  const TCertificadosConf& settings = dfe.Configuracoes.Certificados;
  if (!settings.VerificarValidade) return;
  if (settings.NumeroSerie().empty() && settings.DadosPFX().empty() && settings.ArquivoPFX().empty()) return;
  if (const DateTime expiry = dfe.SSL.CertDataVenc(); expiry < DateTime::Now()) {
    throw EZeltDFeException("Data de Validade do Certificado já expirou: " + FormatarData(expiry));
  }
}

// Of the integrator's lines, the third is its error message and the seventh the server's answer.
std::string AnswerOf(const Strings& lines) {
  if (lines.size() >= 7) return EhBase64(lines[6]) ? DecodificarUTF8(DecodeBase64(lines[6])) : lines[6];
  throw EZeltDFeException(lines.size() >= 3 ? lines[2] : "Resposta do Integrador inválida");
}

}  // namespace

TDFeWebService::TDFeWebService(TZeltDFe& AOwner, std::string_view class_name)
    : SoapEnvelopeAtributtes(kEnvelopeAttributes), dfe_(AOwner), class_name_(class_name) {}

void TDFeWebService::Clear() {
  DadosMsg.clear();
  RetornoWS.clear();
  RetWS.clear();
  Msg.clear();
  if (const auto integrator = dfe_.Integrador.lock()) integrator->Clear();
}

bool TDFeWebService::Executar() {
  LogarMensagem("Inicio " + class_name_);
  PrepararServico();
  return Finally(
      [&] {
        DefinirDadosMsg();
        if (UsaIntegrador()) PreencherParamsIntegrador();
        MontarEnvelopeSoap();
        GravarArquivosEnvio();
        return Exchange();
      },
      [&] { EncerrarServico(); });
}

bool TDFeWebService::Exchange() {
  try {
    Transmitir();
    return Finally(
        [&] {
          const bool accepted = TratarResposta();
          if (dfe_.OnTransmitted) dfe_.OnTransmitted(EnvelopeSoap, dfe_.SSL.HTTPResultCode());
          return accepted;
        },
        [&] {
          LogarMensagem(DescreverRetorno(), true);
          GravarArquivosResposta();
        });
  } catch (const EZeltDFeException& error) {
    const std::string text = Redacted(error.what());
    if (dfe_.FazerLog("ERRO: " + text)) return false;
    if (text != error.what()) throw EZeltDFeException(text);
    throw;
  } catch (const std::exception& error) {
    LancarErro(DescreverFalha(error), &error);
    return false;
  }
}

void TDFeWebService::LogarMensagem(const std::string& Texto, bool Exibir) const {
  if (Texto.empty()) return;
  const std::string text = Redacted(Texto);
  if (!dfe_.FazerLog(text) && Exibir && dfe_.Configuracoes.WebServices.Visualizar) platform::ShowMessage(text);
}

void TDFeWebService::LancarErro(std::string_view Texto, const std::exception* E) const {
  const std::runtime_error cause(E ? Redacted(E->what()) : "");
  dfe_.GerarException(Redacted(Texto), E ? &cause : nullptr);
}

bool TDFeWebService::UsaIntegrador() const { return !dfe_.Integrador.expired(); }

void TDFeWebService::PrepararServico() {
  Clear();
  DefinirURL();
  if (URL.empty()) LancarErro("URL não definida para: " + class_name_);
  DefinirServicoEAction();
  if (Servico.empty()) LancarErro("Servico não definido para: " + class_name_);
  if (SoapAction.empty()) LancarErro("SoapAction não definido para: " + class_name_);
  if (SoapAction == "*") SoapAction.clear();  // the table's way to say that the service takes none
}

void TDFeWebService::NotImplemented(std::string_view step) const {
  LancarErro(fmt::format("{} não implementado para: {}", step, class_name_));
}

void TDFeWebService::DefinirURL() { NotImplemented("DefinirURL"); }

void TDFeWebService::DefinirServicoEAction() {
  Servico.clear();
  SoapAction.clear();
  NotImplemented("DefinirServicoEAction");
}

void TDFeWebService::DefinirDadosMsg() {
  DadosMsg.clear();
  NotImplemented("DefinirDadosMsg");
}

bool TDFeWebService::TratarResposta() {
  NotImplemented("TratarResposta");
  return false;
}

std::string TDFeWebService::GerarVersaoDadosSoap() {
  NotImplemented("GerarVersaoDadosSoap");
  return {};
}

void TDFeWebService::PreencherParamsIntegrador() {
  if (const auto integrator = dfe_.Integrador.lock()) integrator->Clear();
  SetIntegratorParameter("versaoDados", VersaoServico);
  SetIntegratorParameter("cUF", std::to_string(dfe_.Configuracoes.WebServices.UFCodigo()));
}

void TDFeWebService::SetIntegratorParameter(std::string_view name, std::string_view value) const {
  if (const auto integrator = dfe_.Integrador.lock()) integrator->SetParametro(name, value);
}

void TDFeWebService::MontarEnvelopeSoap() {
  std::string header;
  if (!HeaderElement.empty()) {
    header = fmt::format(R"(<{0}:Header><{1} xmlns="{2}">{3}</{1}></{0}:Header>)", SoapVersion, HeaderElement, Servico,
                         MontarCabecalhoSoap());
  }
  EnvelopeSoap = fmt::format(R"(<{0}:Envelope {1}>{2}<{0}:Body><{3} xmlns="{4}">{5}</{3}></{0}:Body></{0}:Envelope>)",
                             SoapVersion, SoapEnvelopeAtributtes, header, BodyElement, Servico, DadosMsg);
}

std::string TDFeWebService::MontarCabecalhoSoap() { return MontarUFCabecalho() + GerarVersaoDadosSoap(); }

std::string TDFeWebService::MontarUFCabecalho() const {
  return fmt::format("<cUF>{}</cUF>", dfe_.Configuracoes.WebServices.UFCodigo());
}

std::string TDFeWebService::PrefixoWSDL() const { return dfe_.GetNameSpaceURI() + "/wsdl/"; }

std::string TDFeWebService::PrefixoNomeArquivo() const { return DataHoraCompacta(DateTime::Now()); }

void TDFeWebService::GravarArquivosEnvio() { Store(ArqEnv, DadosMsg, EnvelopeSoap); }

void TDFeWebService::GravarArquivosResposta() { Store(ArqResp, RetWS, RetornoWS); }

void TDFeWebService::Store(const std::string& name_part, const std::string& document,
                           const std::string& envelope) const {
  if (name_part.empty()) return;
  // The prefix may have come from the server, which must not choose the folder.
  const std::string name = FiltrarAlfanumericos(PrefixoNomeArquivo()) + "-" + name_part;
  if (dfe_.Configuracoes.Geral.Salvar) dfe_.Gravar(name + ".xml", Redacted(document));
  if (dfe_.Configuracoes.WebServices.Salvar) dfe_.Gravar(name + "-soap.xml", Redacted(envelope));
}

void TDFeWebService::Transmitir() {
  RetWS.clear();
  RetornoWS.clear();
  RefuseExpiredCertificate(dfe_);
  const bool is_xml = MimeType.empty() || FindText(MimeType, "xml") != std::string::npos;
  if (is_xml && !EnvelopeSoap.empty() && !XmlAssinado(EnvelopeSoap)) EnvelopeSoap = ConverterXmlParaUTF8(EnvelopeSoap);

  for (bool retry = true; retry;) {
    retry = false;
    int http_code = 0, internal_code = 0;
    try {
      TransmitOnce(http_code, internal_code);
    } catch (const std::exception&) {
      bool handled = false;
      if (dfe_.OnTransmitError) {
        dfe_.OnTransmitError(http_code, internal_code, URL, EnvelopeSoap, SoapAction, retry, handled);
      }
      if (platform::IsTimeOut(internal_code)) throw EZeltDFeExceptionTimeOut("Connection Time Out");
      if (!retry && !handled) throw;
      RetornoWS.clear();
    }
  }
  // The transport stops sooner; this holds for an answer that a host's handler gave.
  if (RetornoWS.size() > kMaxHttpAnswerSize) {
    RetornoWS.clear();  // nothing of it is read, logged or stored
    throw EZeltDFeException(AnswerTooLargeMessage());
  }
}

void TDFeWebService::TransmitOnce(int& http_code, int& internal_code) {
  if (dfe_.OnTransmit) {
    dfe_.OnTransmit(EnvelopeSoap, URL, SoapAction, MimeType, RetornoWS, http_code, internal_code);
    if (internal_code != 0) throw EZeltDFeException("Erro ao Transmitir");
  } else if (const auto integrator = dfe_.Integrador.lock()) {
    SetIntegratorParameter("dados", EncodeBase64(EnvelopeSoap));
    integrator->Enviar();
    RetornoWS = AnswerOf(integrator->Respostas);
  } else {
    TDFeSSL& ssl = dfe_.SSL;
    // A timed send posts through a back end of its own and leaves the facade's codes as the last direct send left
    // them, so it reports none.
    const bool timed = ssl.TimeOutPorThread;
    RetornoWS = Finally(
        [&] { return ssl.Enviar(EnvelopeSoap, URL, SoapAction, MimeType, AuthorizationHeader, ValidateReturnCode); },
        [&] {
          if (timed) return;
          http_code = ssl.HTTPResultCode();
          internal_code = ssl.InternalErrorCode();
        });
  }
}

void TDFeWebService::TakeAnswer(std::initializer_list<std::string_view> result_elements) {
  RetWS = DecodificarUTF8(ExtrairPrimeiraTagXml(result_elements, RetornoWS));
  if (RetWS.starts_with("&lt;") || RetWS.starts_with(kCdataOpen)) RetWS = DecodificarConteudoXml(RetWS);
  ExigirResposta();
}

void TDFeWebService::ExigirResposta() const {
  if (!RetWS.empty()) return;
  throw EZeltDFeException(kNoUsableAnswer + (RetornoWS.empty() ? "" : kCrLf + RetornoWS));
}

void TDFeWebService::AssinarDadosMsg(std::string_view AXML, std::string_view docElement, std::string_view infElement,
                                     std::string_view MsgErro, const SignatureOptions& options) {
  try {
    DadosMsg = dfe_.SSL.Assinar(AXML, docElement, infElement, options);
  } catch (const std::exception& error) {
    LancarErro(fmt::format("{}{}{}", MsgErro, MsgErro.empty() ? "" : kCrLf, error.what()));
  }
}

void TDFeWebService::AplicarOpcoesXmlWriter(TZeltXmlWriterOptions& AOpcoes) const {
  dfe_.Configuracoes.CopyWriterOptions(AOpcoes);
}

void TDFeWebService::AplicarOpcoesGerador(TZeltXmlWriterOptions& AOpcoes) const {
  AplicarOpcoesXmlWriter(AOpcoes);
  ObterTimeZoneConf() = dfe_.Configuracoes.WebServices.TimeZoneConf;
}

}  // namespace zelt
