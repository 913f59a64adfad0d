// A request as the Windows engines run it: header text, proxy discovery, redirects, error texts and a trace log.
#pragma once

#include <stdexcept>

#include "common/http_header.h"
#include "common/url.h"

namespace zelt {

struct EZeltWinReqResp : std::runtime_error {
  using runtime_error::runtime_error;
};

// What Clear puts back.
struct WinRequestSettings {
  const platform::Certificate* CertContext = nullptr;
  THttpHeader HeaderReq;  // emptied once sent
  std::string Method = "GET";
  std::string SOAPAction;
  std::string MimeType = "text/html";
  std::string Charsets = "utf-8";
  Bytes Data;
  bool EncodeDataToUTF8 = false;
  TSSLType SSLType = TSSLType::LT_all;
  int TimeOut = 10000;
};

// `cancellation` is how another thread stops Execute; whoever owns it rearms it.
class TZeltWinReqResp : public WinRequestSettings {
 public:
  TZeltWinReqResp(platform::HttpEngine engine, platform::Cancellation& cancellation)
      : engine_(engine), cancellation_(cancellation) {}

  void Clear();  // the address, the proxy and the log file stay
  // The body of the last answer, whatever its status. A step that fails throws EZeltWinReqResp.
  Bytes Execute();
  Bytes Execute(BytesView DataToPost);

  const THttpHeader& HeaderResp() const { return header_resp_; }
  int HttpResultCode() const { return http_result_code_; }
  int InternalErrorCode() const { return internal_error_code_; }
  const std::string& ErrorDescription() const { return error_description_; }

  std::string URL;
  platform::HttpProxy Proxy;
  std::string LogFile;

 private:
  class Trace;

  void CheckProxyParams();
  Strings HeaderLines(const Url& url) const;
  platform::HttpResponse ExchangeOnce();
  void AdjustForRedirection(const Redirect& redirect);
  void WriteLog(const std::string& message) const;

  platform::HttpEngine engine_;
  platform::Cancellation& cancellation_;
  THttpHeader header_resp_;
  int redirections_ = 0;
  int http_result_code_ = 0;
  int internal_error_code_ = 0;
  std::string error_description_;
};

// "Erro: 12002 - ...", in the system's words, else in ours, else in those of `fallback`. Empty for 0.
std::string GetWinInetError(std::uint32_t ErrorCode, std::string_view fallback = {});

}  // namespace zelt
