#include "framework/http/win_req_resp.h"

#include <fmt/core.h>

#include "common/date_text.h"
#include "common/encoding.h"
#include "common/files.h"
#include "common/text.h"
#include "framework/http/http_class.h"

namespace zelt {
namespace {

using platform::HttpStep;

constexpr int kMaxRedirections = 10;

// In the order of HttpStep.
constexpr const char* kStepFailures[] = {
    "Falha abrindo Sessão HTTP. ",
    "Falha ajustando Timeout da Conexão. ",
    "Falha ajustando SSL. ",
    "Falha abrindo Conexão HTTP. ",
    "Falha abrindo Requisição HTTP. ",
    "Falha ajustando certificado na Conexão. ",
    "Falha ajustando parâmetros de segurança na Conexão. ",
    "Falha ajustando Usuário no Proxy. ",
    "Falha ajustando Usuário no Proxy. ",  // the password
    "Falha ajustando o Cabeçalho da Requisição. ",
    "Falha Enviando a Requisição. ",
    "Falha ao Receber Resposta. ",
    "Falha ao Ler Dados da Resposta. ",
};
static_assert(std::size(kStepFailures) == static_cast<std::size_t>(HttpStep::Read) + 1);

constexpr std::pair<std::uint32_t, const char*> kErrorTexts[] = {
    {10060, "TimeOut de Requisição"},  // Wine passes the socket's own code on
    {12002, "TimeOut de Requisição"},
    {12007, "O nome do servidor não pode ser resolvido"},
    {12029, "Conexão com o Servidor falhou"},
    {12030, "A conexão com o servidor foi redefinida ou encerrada, ou um protocolo SSL incompatível foi encontrado"},
    {12031, "A conexão com o servidor foi redefinida"},
    {12045, "Certificado raiz não é confiável pelo provedor de confiança"},
    {12057, "Revogação do Certificado não pode ser verificada porque o servidor de revogação está offline"},
    {12157, "Erro relacionado ao Canal Seguro"},
    {12175, "Um ou mais erros foram encontrados no certificado Secure Sockets Layer (SSL) enviado pelo servidor"},
    {12185,
     "O contexto para o certificado de cliente SSL não tem uma chave privada associada a ele. O certificado de cliente "
     "pode ter sido importado para o computador sem a chave privada"},
    {12186, "Falha ao obter a Chave Privada do Certificado para comunicação segura"},
};

}  // namespace

class TZeltWinReqResp::Trace : public platform::HttpObserver {
 public:
  Trace(const TZeltWinReqResp& owner, const platform::HttpRequest& request) : owner_(owner), request_(request) {}

  void Begins(HttpStep step) override {
    const char* secure = request_.address.secure ? "True" : "False";
    const bool new_session = owner_.redirections_ == 0;
    switch (step) {
      case HttpStep::OpenSession: break;
      case HttpStep::SetTimeOut:
        if (new_session) Log("  SetConnectionTimeOut {}", request_.timeout_ms);
        break;
      case HttpStep::SetProtocol:
        if (new_session) Log("  SetConnectionSSL, UseSSL: {}", secure);
        break;
      case HttpStep::OpenConnection:
        return Log("OpenConnection, Port: {}, Host: {}", request_.address.port, request_.address.host);
      case HttpStep::OpenRequest:
        return Log("OpenRequest, Method: {}, URI: {}, UseSSL: {}", request_.method, request_.address.target, secure);
      case HttpStep::SetCertificate: return Log("  SetConnectionCertificate, UseSSL: {}", secure);
      case HttpStep::SetSecurityFlags: return Log("  SetConnectionSecurityFlags, UseSSL: {}", secure);
      case HttpStep::SetProxyUser: return Log("  SetProxyUser, User: {}", request_.proxy.user);
      case HttpStep::SetProxyPassword: break;
      case HttpStep::SetHeaders: Log("Send"); return Log("  SetHeaderReq:\r\n{}", HeadersForLog(request_.headers));
      case HttpStep::Send: return Log("  SendData: {} bytes\r\n{}", request_.body.size(), request_.body);
      case HttpStep::Receive: Log("Receive"); return Log("  ReceiveResponse");
      case HttpStep::Read: return Log("  ReadData, BufferSize: {}", platform::kHttpReadSize);
    }
  }

  void HeadersArrived(const Strings& lines) override {
    const std::string text = JoinLines(lines);
    Log("  Response Header: {} bytes\r\n{}", TamanhoTexto(text), text);
  }

  void BodyArrived(std::size_t count) override { Log("  BytesRead: {}", count); }

 private:
  template <class... Values>
  void Log(fmt::format_string<const Values&...> format, const Values&... values) const {
    owner_.WriteLog(fmt::format(format, values...));
  }

  const TZeltWinReqResp& owner_;
  const platform::HttpRequest& request_;
};

std::string GetWinInetError(std::uint32_t ErrorCode, std::string_view fallback) {
  if (ErrorCode == 0) return {};
  std::string text = platform::HttpErrorText(ErrorCode);
  for (const auto& [code, ours] : kErrorTexts) {
    if (text.empty() && code == ErrorCode) text = ours;
  }
  return fmt::format("Erro: {} - {}", ErrorCode, text.empty() ? fallback : text);
}

void TZeltWinReqResp::Clear() {
  static_cast<WinRequestSettings&>(*this) = {};
  header_resp_ = {};
  redirections_ = http_result_code_ = internal_error_code_ = 0;
  error_description_.clear();
}

Bytes TZeltWinReqResp::Execute(BytesView DataToPost) {
  Data = DataToPost;
  Method = "POST";
  return Execute();
}

Bytes TZeltWinReqResp::Execute() {
  header_resp_ = {};
  redirections_ = internal_error_code_ = 0;
  error_description_.clear();
  Method = UpperCase(Method);
  WriteLog("OpenSession, URL: " + URL + ", Proxy: " + Proxy.HostAndPort());
  CheckProxyParams();
  for (;;) {
    platform::HttpResponse response = ExchangeOnce();
    const std::optional<Redirect> redirect = FindRedirect(URL, Method, response);
    if (!redirect || redirections_ >= kMaxRedirections) {
      header_resp_.Lines = std::move(response.headers);
      return std::move(response.body);
    }
    AdjustForRedirection(*redirect);
  }
}

void TZeltWinReqResp::CheckProxyParams() {
  if (Proxy.host.empty()) {
    const std::string list = platform::BrowserProxyList();
    WriteLog("  FindIEProxy: " + list);
    const platform::HttpProxy found = ProxyFromList(list, Url(URL).scheme);
    Proxy.host = found.host;
    if (!found.port.empty()) Proxy.port = found.port;
  }
  WriteLog("  CheckProxyParams: " + Proxy.HostAndPort());
}

Strings TZeltWinReqResp::HeaderLines(const Url& url) const {
  THttpHeader header = HeaderReq;
  std::erase_if(header.Lines, [](const std::string& line) { return SameText(Slice(line, 0, 5), "Host:"); });
  header.Lines.insert(header.Lines.begin(), "Host: " + url.HostHeader());
  if (!MimeType.empty())
    header.AddHeader("Content-Type", Charsets.empty() ? MimeType : MimeType + "; charset=" + Charsets);
  if (!Charsets.empty()) header.AddHeader("Accept-Charset", Charsets);
  if (!SOAPAction.empty()) header.AddHeader("SOAPAction", '"' + ReplaceAll(SOAPAction, "\"", "\"\"") + '"');
  return std::move(header.Lines);
}

platform::HttpResponse TZeltWinReqResp::ExchangeOnce() {
  const Url url(URL);
  const Bytes converted = EncodeDataToUTF8 ? DecodificarUTF8(Data) : Bytes();
  platform::HttpRequest request = {
      .method = Method,
      .headers = HeaderLines(url),
      .body = EncodeDataToUTF8 ? converted : Data,
      .user_agent = engine_ == platform::HttpEngine::kWinInet ? "WinINet Zelt/1.0" : "WinHTTP Zelt/1.0",
      .proxy = Proxy,
      .protocol = SSLType,
      .timeout_ms = TimeOut,
      .body_limit = kMaxHttpAnswerSize,
      .certificate = CertContext,
  };
  Trace trace(*this, request);
  if (!LogFile.empty()) request.observer = &trace;
  try {
    request.address = url.Address();
    platform::HttpResponse response = platform::Exchange(engine_, request, cancellation_);
    HeaderReq = {};
    http_result_code_ = response.status;
    if (!LogFile.empty() && !response.body.empty()) {
      WriteLog(fmt::format("  Response Data: {} bytes\r\n{}", response.body.size(), response.body));
    }
    return response;
  } catch (const platform::HttpFailure& failure) {
    http_result_code_ = failure.status;
    internal_error_code_ = static_cast<int>(failure.code);
    error_description_ = GetWinInetError(internal_error_code_, failure.text);
    if (failure.code == platform::http_error::kCancelled) throw EZeltWinReqResp("Conexão foi abortada");
    throw EZeltWinReqResp(kStepFailures[static_cast<int>(failure.at)] + error_description_);
  }
}

void TZeltWinReqResp::AdjustForRedirection(const Redirect& redirect) {
  WriteLog(fmt::format("AdjustForRedirection - {}", ++redirections_));
  WriteLog("  Location: " + redirect.location);
  URL = redirect.url;
  Method = redirect.method;
  Data.clear();
  MimeType = "text/html";
}

void TZeltWinReqResp::WriteLog(const std::string& message) const {
  if (LogFile.empty()) return;
  AcrescentarLinhaArquivo(LogFile, FormatarDataHora(DateTime::Now(), "hh:nn:ss:zzz") + " - " + message);
}

}  // namespace zelt
