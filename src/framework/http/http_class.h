// The contract between the security facade and its HTTP back ends.
#pragma once

#include <functional>
#include <memory>

#include "common/compression.h"
#include "common/http_header.h"
#include "platform/http.h"

namespace zelt {

// As much as a packed document may grow to: no authority's answer comes near it. A longer one stops as it passes it.
inline constexpr std::size_t kMaxHttpAnswerSize = kMaxDecompressedSize;
// How the services refuse an answer past it.
std::string AnswerTooLargeMessage();

enum class TSSLHttpLib { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };

// What a back end needs of the facade.
struct HttpSettings {
  platform::HttpProxy proxy;
  TSSLType SSLType = TSSLType::LT_TLSv1_2;
  int TimeOut = 5000;
  std::shared_ptr<const platform::Certificate> certificate;  // null when the request goes without one
};

// Asked once before each request, on the thread that sends it. It may load the certificate, and may throw.
using HttpSettingsSource = std::function<HttpSettings()>;

// By itself it is the back end of httpNone, which sends nothing.
class TDFeSSLHttpClass {
 public:
  explicit TDFeSSLHttpClass(HttpSettingsSource settings) : settings_(std::move(settings)) {}
  virtual ~TDFeSSLHttpClass() = default;

  void Clear();
  // A POST, or a GET when there is no content. Every failure, and with `AValidateReturnCode` a status outside 200 to
  // 202, is an EZeltDFeException that begins "Erro Interno: ".
  Bytes Enviar(BytesView ConteudoXML, std::string_view AURL, std::string_view ASoapAction, std::string_view AMimeType,
               std::string_view AAuthorizationHeader = {}, bool AValidateReturnCode = true);
  void HTTPMethod(std::string_view AMethod, std::string_view AURL);
  void Execute();

  // These two may be called from any thread. Abortar stops the running request; Cancel also refuses every later one,
  // which is how to stop a sender that may not have begun yet.
  void Abortar() { cancellation_.Interrupt(); }
  void Cancel() { cancellation_.Cancel(); }

  int HTTPResultCode() const { return http_result_code_; }
  int InternalErrorCode() const { return internal_error_code_; }
  const std::string& LastErrorDesc() const { return last_error_desc_; }

  Bytes DataReq;
  Bytes DataResp;
  THttpHeader HeaderReq;
  THttpHeader HeaderResp;
  std::string URL;
  std::string Method;
  std::string MimeType;
  std::string SoapAction;

 protected:
  // Carries the request out, leaving the answer in DataResp and HeaderResp and its outcome in the members below.
  virtual void Transmit() {}
  std::string ErrorReport() const;

  HttpSettingsSource settings_;
  platform::Cancellation cancellation_;
  int http_result_code_ = 0;
  int internal_error_code_ = 0;
  std::string last_error_desc_;

 private:
  void PrepararRequisicao();
};

std::unique_ptr<TDFeSSLHttpClass> CreateHttpBackEnd(TSSLHttpLib kind, HttpSettingsSource settings);

}  // namespace zelt
