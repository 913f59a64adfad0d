#include "framework/http/http_back_ends.h"

#include <fmt/core.h>

#include "common/exceptions.h"

namespace zelt {

TDFeHttpWinHttp::TDFeHttpWinHttp(TSSLHttpLib kind, HttpSettingsSource settings)
    : TDFeSSLHttpClass(std::move(settings)),
      engine_(kind == TSSLHttpLib::httpWinINet ? platform::HttpEngine::kWinInet : platform::HttpEngine::kWinHttp,
              cancellation_) {}

void TDFeHttpWinHttp::Transmit() {
  const HttpSettings settings = settings_();
  engine_.Clear();
  engine_.Proxy = settings.proxy;
  engine_.URL = URL;
  engine_.Method = Method;
  engine_.MimeType = MimeType;
  engine_.SOAPAction = SoapAction;
  engine_.HeaderReq = HeaderReq;
  engine_.CertContext = settings.certificate.get();
  engine_.SSLType = settings.SSLType;
  engine_.TimeOut = settings.TimeOut;
  engine_.Data = DataReq;
  try {
    DataResp = engine_.Execute();
  } catch (const EZeltWinReqResp&) {
    http_result_code_ = engine_.HttpResultCode();
    internal_error_code_ = engine_.InternalErrorCode();
    last_error_desc_ = engine_.ErrorDescription();
    throw;
  }
  http_result_code_ = engine_.HttpResultCode();
  HeaderResp = engine_.HeaderResp();
}

void CurlBackEnd::Exchange(platform::HttpRequest request, const HttpSettings& settings) {
  request.address = Url(URL).Address();
  if (!SoapAction.empty()) request.headers.push_back("SOAPAction: \"" + SoapAction + '"');
  request.headers.insert(request.headers.end(), HeaderReq.Lines.begin(), HeaderReq.Lines.end());
  request.body = DataReq;
  request.proxy = settings.proxy;
  request.timeout_ms = settings.TimeOut;
  request.body_limit = kMaxHttpAnswerSize;
  request.certificate = settings.certificate.get();
  platform::HttpResponse response = platform::Exchange(platform::HttpEngine::kCurl, request, cancellation_);
  http_result_code_ = response.status;
  HeaderResp.Lines = std::move(response.headers);
  DataResp = std::move(response.body);
}

void TDFeHttpOpenSSL::Transmit() {
  const HttpSettings settings = settings_();
  if (!platform::TlsLibrarySupports(settings.SSLType)) {
    last_error_desc_ = fmt::format("{}, não suporta {}", platform::TlsLibraryVersion(), SSLTypeName(settings.SSLType));
    throw EZeltDFeException(last_error_desc_);
  }
  try {
    Strings headers = {"Host: " + Url(URL).Address().BracketedHost()};
    if (!DataReq.empty() && !MimeType.empty()) headers.push_back("Content-Type: " + MimeType);
    Exchange({.method = Method,
              .headers = headers,
              .user_agent = "Synapse OpenSSL Zelt/1.0",
              .proxy_login_as_given = true,  // with the user, whatever it holds
              .protocol = settings.SSLType},
             settings);
  } catch (const platform::HttpFailure& failure) {
    http_result_code_ = failure.status;
    internal_error_code_ = SocketErrorCode(failure);
    last_error_desc_ = failure.text;
    throw EZeltDFeException(ErrorReport());
  }
}

void TDFeHttpIndy::Transmit() {
  try {
    const std::string type = MimeType.empty() ? "text/xml; charset=\"utf-8\"" : MimeType;
    Exchange({.method = Method, .headers = {"Accept: */*", "Content-Type: " + type}, .user_agent = "SOAP Zelt/1.0"},
             settings_());
  } catch (const platform::HttpFailure& failure) {
    http_result_code_ = failure.status;
    internal_error_code_ = static_cast<int>(failure.code);
    last_error_desc_ = GetWinInetError(internal_error_code_, failure.text);
    constexpr std::pair<platform::HttpStep, const char*> kOptions[] = {
        {platform::HttpStep::SetCertificate, "CLIENT_CERT_CONTEXT"},
        {platform::HttpStep::SetProxyUser, "PROXY_USERNAME"},
        {platform::HttpStep::SetProxyPassword, "PROXY_PASSWORD"},
    };
    for (const auto& [step, option] : kOptions) {
      if (failure.at == step) {
        throw EZeltDFeException(fmt::format("Erro ao ajustar INTERNET_OPTION_{}: {}", option, failure.code));
      }
    }
    throw EZeltDFeException(last_error_desc_);
  }
}

}  // namespace zelt
