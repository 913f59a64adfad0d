// A general HTTP client: parameters, redirects, compressed answers, a levelled log, and an error outside 2xx.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>

#include "common/log_handler.h"
#include "common/strings.h"
#include "platform/http.h"

namespace zelt {

struct EZeltHTTPError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The values index kEncodingNames, so both must keep the same order.
enum class THttpContentEncodingCompress { ecGzip, ecCompress, ecDeflate };

using TZeltOnAntesAbrirHTTP = std::function<void(std::string& url)>;

struct TZeltHTTPQueryParams {
  std::string AsURL() const;
  void SetAsURL(std::string_view url);

  // Held as plain text; AsURL does the encoding.
  Strings Lines;  // "name=value"
};

// The request being put together, which a request uses up, and the headers of the last answer.
struct THTTPSend {
  void Clear();  // headers, body and media type

  Strings Headers;
  Bytes Document;
  std::string MimeType = "text/html";
  // While this is empty, Password is ignored and no login goes out unless the address names a
  // user.
  std::string UserName;
  std::string Password;
  TSSLType SSLType = TSSLType::LT_all;
  // Filled after the exchange, since HTTPMethod clears the whole structure before it.
  Strings ResponseHeaders;
};

// One object holds the state of one request at a time and takes no lock, so concurrent calls need
// an object each. The other send calls go through the virtual HTTPMethod, so a derived class can
// intercept them there.
class TZeltHTTP {
 public:
  virtual ~TZeltHTTP() = default;

  virtual void HTTPGet(std::string_view AURL);
  virtual void HTTPPost(std::string_view AURL) { HTTPMethod("POST", AURL); }  // sends HTTPSend.Document
  virtual void HTTPPost(std::string_view AURL, BytesView dados);
  void HTTPPut(std::string_view AURL) { HTTPMethod("PUT", AURL); }
  virtual void HTTPMethod(std::string_view Method, std::string_view AURL);

  void LimparHTTP();
  void LerConfiguracoesProxy();
  static std::string AjustaParam(std::string_view param);

  const Bytes& HTTPResponse() const { return response_; }
  // 0 before the first request and after LimparHTTP.
  int HTTPResultCode() const { return result_code_; }
  const std::string& URL() const { return url_; }  // after parameters and redirects
  virtual bool RespIsUTF8() const;

  // Each piece of TLS material is a file or data, whichever was set last.
  const std::string& ArquivoCertificado() const { return certificate_.file; }
  const std::string& ArquivoChavePrivada() const { return key_.file; }
  const std::string& ArquivoPFX() const { return pfx_.file; }
  const Bytes& Certificado() const { return certificate_.data; }
  const Bytes& ChavePrivada() const { return key_.data; }
  const Bytes& PFX() const { return pfx_.data; }
  // Assigning a whole Material empties its other form. A blank name leaves both empty, so IsSet
  // turns false and the material is no longer used.
  void SetArquivoCertificado(std::string_view arquivo) { certificate_ = {.file = Trim(arquivo)}; }
  void SetArquivoChavePrivada(std::string_view arquivo) { key_ = {.file = Trim(arquivo)}; }
  void SetArquivoPFX(std::string_view arquivo) { pfx_ = {.file = Trim(arquivo)}; }
  void SetCertificado(BytesView dados) { certificate_ = {.data = Bytes(dados)}; }
  void SetChavePrivada(BytesView dados) { key_ = {.data = Bytes(dados)}; }
  void SetPFX(BytesView dados) { pfx_ = {.data = Bytes(dados)}; }
  std::string SenhaPFX() const;
  void SetSenhaPFX(std::string_view senha);

  THTTPSend HTTPSend;
  Strings URLPathParams;
  TZeltHTTPQueryParams URLQueryParams;
  std::string ProxyHost;
  std::string ProxyPort;
  std::string ProxyUser;
  std::string ProxyPass;
  // In milliseconds, so 90 seconds, given to each exchange of a redirect chain rather than to the
  // chain as a whole.
  int TimeOut = 90000;
  std::set<THttpContentEncodingCompress> ContentsEncodingCompress;
  std::string ArqLOG;
  // A line is logged when its level is at most this: 0 gives the address, the sent body and
  // errors, 2 adds the result, 3 the headers and the answer, 4 the socket steps.
  int NivelLog = 0;
  TZeltGravarLog OnQuandoGravarLog;
  // Gets the finished address by reference; what it leaves there is what is sent.
  TZeltOnAntesAbrirHTTP OnAntesAbrirHTTP;

 protected:
  // The arguments are the method and the address, unused here, so that an override can choose per
  // request. Answering true with nothing set loads empty bytes.
  virtual bool DeveUsarPFX(std::string_view, std::string_view) const { return pfx_.IsSet(); }
  virtual bool DeveUsarCertificado(std::string_view, std::string_view) const { return certificate_.IsSet(); }
  virtual bool DeveUsarChavePrivada(std::string_view, std::string_view) const { return key_.IsSet(); }

  void Log(int level, const std::string& text) const;

 private:
  class SocketLog;

  struct Material {
    bool IsSet() const { return !file.empty() || !data.empty(); }

    std::string file;
    Bytes data;
  };

  void CompleteRequest(std::string_view url);
  Bytes LoadMaterial(const Material& material, std::string_view name, std::string_view file_name) const;
  std::shared_ptr<const platform::Certificate> ApplyTlsMaterial(platform::HttpRequest& request) const;
  platform::HttpResponse SendFollowingRedirects(std::string_view method, THTTPSend send);

  std::string url_;
  Bytes response_;
  int result_code_ = 0;
  Material certificate_;
  Material key_;
  Material pfx_;
  Bytes scrambled_password_;
  Bytes scrambling_key_;
};

}  // namespace zelt
