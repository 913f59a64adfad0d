#include "framework/http/http_class.h"

#include <fmt/core.h>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "framework/http/http_back_ends.h"

namespace zelt {

void TDFeSSLHttpClass::Clear() {
  PrepararRequisicao();
  HeaderReq = {};
  for (std::string* text : {&DataReq, &URL, &Method, &SoapAction, &MimeType}) text->clear();
}

void TDFeSSLHttpClass::PrepararRequisicao() {
  DataResp.clear();
  HeaderResp = {};
  http_result_code_ = internal_error_code_ = 0;
  last_error_desc_.clear();
}

void TDFeSSLHttpClass::Execute() {
  cancellation_.Rearm();
  PrepararRequisicao();
  Transmit();
}

void TDFeSSLHttpClass::HTTPMethod(std::string_view AMethod, std::string_view AURL) {
  Method = AMethod;
  URL = AURL;
  Execute();
}

Bytes TDFeSSLHttpClass::Enviar(BytesView ConteudoXML, std::string_view AURL, std::string_view ASoapAction,
                               std::string_view AMimeType, std::string_view AAuthorizationHeader,
                               bool AValidateReturnCode) {
  DataReq = ConteudoXML;
  HeaderReq = {};
  if (!AAuthorizationHeader.empty()) HeaderReq.AddHeader("Authorization", AAuthorizationHeader);
  SoapAction = ASoapAction;
  MimeType = AMimeType;
  try {
    HTTPMethod(DataReq.empty() ? "GET" : "POST", AURL);
    if (!AValidateReturnCode || (http_result_code_ >= 200 && http_result_code_ <= 202)) return DataResp;
  } catch (const std::exception& error) {
    if (last_error_desc_.empty()) last_error_desc_ = error.what();
  }
  // Whichever back end stopped it, the services say so in their own words, and nothing of it is kept.
  if (platform::IsAnswerTooLarge(internal_error_code_)) throw EZeltDFeException(AnswerTooLargeMessage());
  throw EZeltDFeException(ErrorReport() + kCrLf + DecodificarUTF8(DataResp));
}

std::string AnswerTooLargeMessage() {
  return fmt::format("Resposta do webservice excede o tamanho máximo de {} MB", kMaxHttpAnswerSize >> 20);
}

std::string TDFeSSLHttpClass::ErrorReport() const {
  return fmt::format("Erro Interno: {}\r\nErro HTTP: {}\r\nURL: {}\r\n{}", internal_error_code_, http_result_code_, URL,
                     last_error_desc_);
}

std::unique_ptr<TDFeSSLHttpClass> CreateHttpBackEnd(TSSLHttpLib kind, HttpSettingsSource settings) {
  switch (kind) {
    case TSSLHttpLib::httpWinINet:
    case TSSLHttpLib::httpWinHttp: return std::make_unique<TDFeHttpWinHttp>(kind, std::move(settings));
    case TSSLHttpLib::httpOpenSSL: return std::make_unique<TDFeHttpOpenSSL>(std::move(settings));
    case TSSLHttpLib::httpIndy: return std::make_unique<TDFeHttpIndy>(std::move(settings));
    default: return std::make_unique<TDFeSSLHttpClass>(std::move(settings));
  }
}

}  // namespace zelt
