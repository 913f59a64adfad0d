/*
 * Sends an HTTP request built from public fields and keeps the answer, throwing EZeltHTTPError for
 * a status outside 200 to 299. HTTPGet and HTTPPost end in HTTPMethod, where CompleteRequest
 * settles url_ and the extra headers, SendFollowingRedirects talks to the platform layer, and the
 * answer is unpacked and stored. HTTPSend is used up by the request and then holds the answer's
 * headers, while url_ follows each redirect. URLPathParams and URLQueryParams stay set for the
 * next request until LimparHTTP. Proxy, TLS material and parameters must be set before the call.
 */
#include "common/http_client.h"

#include <fmt/core.h>

#include <utility>

#include "common/compression.h"
#include "common/date_text.h"
#include "common/encoding.h"
#include "common/files.h"
#include "common/text.h"
#include "common/url.h"
#include "common/xml_text.h"
#include "platform/certificate.h"
#include "platform/file_system.h"

namespace zelt {
namespace {

// Eleven redirects are followed, so at most twelve exchanges are made; the twelfth answer is
// returned as it is, and HTTPMethod judges it by its status.
constexpr int kMaxRedirects = 11;
constexpr const char* kEncodingNames[] = {"gzip", "compress", "deflate"};  // as in THttpContentEncodingCompress

std::string EncodeParameter(std::string_view text) { return EncodeUrlElement(TextoParaAnsi(text)); }

// What follows the version and the code in "HTTP/1.1 404 Not Found".
std::string ReasonOf(const Strings& headers) {
  if (headers.empty()) return {};
  // The code has three digits after a space, so the slice starts at 8 + 4 = 12 in the example, on
  // the space that Trim removes.
  const std::size_t code = headers[0].find(' ');
  return code == std::string::npos ? std::string() : Trim(Slice(headers[0], code + 4));
}

bool IsCompressed(const Strings& headers) {
  const std::string encoding = FindHeader(headers, "Content-Encoding");
  for (const char* name : kEncodingNames) {
    // A substring is enough, so "x-gzip" counts as gzip.
    if (Contains(encoding, name)) return true;
  }
  return false;
}

// A user named in the address goes before the client's own.
Strings HeadersFor(const Url& url, const THTTPSend& send) {
  Strings lines = send.Headers;
  // The media type goes only with a body, so it drops out once a redirect has cleared Document.
  if (!send.Document.empty() && !send.MimeType.empty()) lines.push_back("Content-Type: " + send.MimeType);
  const Bytes login = url.user.empty() ? send.UserName + ':' + send.Password : DecodeUrl(url.user + ':' + url.password);
  // A login that starts with ":" has no user name and is not sent. Clearing UserName is thus
  // enough to drop the client's login after a redirect, although Password stays.
  if (!login.starts_with(':')) lines.push_back("Authorization: Basic " + EncodeBase64(login));
  return lines;
}

}  // namespace

// Turns the steps of one exchange into level 4 log lines. Each turn of the redirect loop makes its
// own, so peer_ and connected_ start afresh for that address.
class TZeltHTTP::SocketLog : public platform::HttpObserver {
 public:
  SocketLog(const TZeltHTTP& owner, const Url& url) : owner_(owner), peer_(url.host + ':' + url.port) {}

  void Begins(platform::HttpStep step) override {
    if (step != platform::HttpStep::Send) return;
    Status("HR_ResolvingBegin", peer_);
    owner_.Log(4, "  Socket Created");
  }

  void Sent(std::size_t count) override {
    // The first bytes sent are taken as proof of the connection; exchange yields the old false
    // just once, so later calls log traffic only.
    if (!std::exchange(connected_, true)) {
      Status("HR_Connect", peer_);
      owner_.Log(4, "  Socket Connected");
    }
    Traffic(true, count);
  }

  void HeadersArrived(const Strings& lines) override { Traffic(false, JoinLines(lines).size()); }
  // A count of zero marks the end of the body and is logged as the close.
  void BodyArrived(std::size_t count) override { count > 0 ? Traffic(false, count) : Status("HR_SocketClose", {}); }

 private:
  void Status(std::string_view event, std::string_view text) const {
    owner_.Log(4, fmt::format("  Socket Status: {} - {}", event, text));
  }

  void Traffic(bool writing, std::size_t count) const {
    owner_.Log(4, fmt::format("  Socket Monitor, Writing:{}, Len:{}", writing ? "Yes" : "No", count));
    Status(writing ? "HR_WriteCount" : "HR_ReadCount", std::to_string(count));
  }

  const TZeltHTTP& owner_;
  const std::string peer_;
  bool connected_ = false;
};

std::string TZeltHTTPQueryParams::AsURL() const {
  Strings pairs;
  for (const std::string_view line : Lines) {
    const std::size_t equals = line.find('=');
    // A line without "=" or without a name is skipped. Only the first "=" divides, so "a=b=c" has
    // the value "b=c", and "a=" goes out with an empty value.
    if (equals == 0 || equals == line.npos) continue;
    pairs.push_back(EncodeParameter(line.substr(0, equals)) + '=' + EncodeParameter(line.substr(equals + 1)));
  }
  return Join(pairs, "&");
}

void TZeltHTTPQueryParams::SetAsURL(std::string_view url) {
  url = TrimView(url);
  // One leading "?" is dropped, so "?a=1&b=2" gives the lines "a=1" and "b=2".
  if (url.starts_with('?')) url.remove_prefix(1);
  Lines = Split(DecodificarUTF8(DecodeUrl(url)), '&');
}

// The login and SSLType stay for later requests, while the media type returns to its default and
// has to be set after this call.
void THTTPSend::Clear() {
  Headers.clear();
  ResponseHeaders.clear();
  Document.clear();
  MimeType = "text/html";
}

void TZeltHTTP::HTTPGet(std::string_view AURL) {
  HTTPSend.Clear();
  HTTPMethod("GET", AURL);
}

void TZeltHTTP::HTTPPost(std::string_view AURL, BytesView dados) {
  // Copied first, because `dados` may be a view of HTTPSend.Document, which Clear empties.
  Bytes body(dados);
  HTTPSend.Clear();
  HTTPSend.Document = std::move(body);
  Log(0, "Req.Body: " + HTTPSend.Document);
  HTTPPost(AURL);
}

void TZeltHTTP::CompleteRequest(std::string_view url) {
  url_ = url;
  Strings encodings;
  for (const auto encoding : ContentsEncodingCompress) encodings.push_back(kEncodingNames[static_cast<int>(encoding)]);
  if (!encodings.empty()) HTTPSend.Headers.push_back("Accept-Encoding:" + Join(encodings, ", "));
  for (std::string_view segment : URLPathParams) {
    while (segment.ends_with('/')) segment.remove_suffix(1);
    url_ += (url_.ends_with('/') ? "" : "/") + EncodeParameter(segment);
  }
  if (const std::string query = URLQueryParams.AsURL(); !query.empty()) url_ += '?' + query;
  HTTPSend.Headers.push_back("Accept-Charset: utf-8;q=*;q=0.7");
  if (OnAntesAbrirHTTP) OnAntesAbrirHTTP(url_);
}

void TZeltHTTP::HTTPMethod(std::string_view Method, std::string_view AURL) {
  // AURL may be a view of url_, as when a caller passes URL(), and CompleteRequest overwrites
  // that. The copy also gives the report the address without its parameters.
  const std::string given_url(AURL);
  response_.clear();
  result_code_ = 0;
  CompleteRequest(given_url);
  Log(0, fmt::format("HTTPMethod( {}, URL: {} )", Method, url_));
  Log(3, " - Req.Headers: " + HeadersForLog(HTTPSend.Headers));
  if (!HTTPSend.Document.empty()) Log(0, " - Req.Body: \r\n" + HTTPSend.Document);

  // HTTPSend is cleared before anything is sent, so a failed request uses it up too and its
  // headers do not reach the next one.
  THTTPSend send = HTTPSend;
  HTTPSend.Clear();
  platform::HttpResponse response;
  int socket_error = 0;
  std::string socket_text;
  try {
    response = SendFollowingRedirects(Method, std::move(send));
  } catch (const platform::Failure& failure) {
    // A transport failure is held back here so that the log and the report can show it beside the
    // status and the address.
    socket_error = SocketErrorCode(failure);
    socket_text = failure.text;
    Log(4, fmt::format("  Socket Status: HR_Error - {},{}", socket_error, socket_text));
  }

  result_code_ = response.status;
  HTTPSend.ResponseHeaders = std::move(response.headers);
  const std::string reason = ReasonOf(HTTPSend.ResponseHeaders);
  Log(2, fmt::format("  ResultCode: {} - {}", result_code_, reason));
  if (socket_error != 0) Log(4, fmt::format("  Sock.LastError: {} - {}", socket_error, socket_text));
  if (IsCompressed(HTTPSend.ResponseHeaders)) {
    Log(3, "    Decompress Content");
    // The header alone does not decide: a body in which no compression is recognised stays as it
    // came.
    if (DetectarCompressao(response.body) != CompressionKind::kNone) response.body = DescomprimirDados(response.body);
  }
  response_ = std::move(response.body);
  // Tested here as well as in Log, to spare a copy of the whole body when the line would be
  // dropped.
  if (NivelLog >= 3) Log(3, "  Resp.Body: \r\n" + response_);

  // The answer is already stored, so a caller that catches the error can still read HTTPResponse
  // and HTTPResultCode.
  if (result_code_ >= 200 && result_code_ <= 299) return;
  // Wrapped in its 8-bit form, so that no character is cut in two.
  const std::string body = AnsiParaTexto(QuebrarLinhasAnsi(TextoParaAnsi(DecodificarUTF8(response_)), 80, 20));
  const std::string report =
      fmt::format("Erro HTTP: {} {}\r\nSocket Error: {} {}\r\nURL: {}\r\n\r\nResposta HTTP:\r\n{}", result_code_,
                  reason, socket_error, socket_text, given_url, body);
  Log(0, report);
  throw EZeltHTTPError(report);
}

platform::HttpResponse TZeltHTTP::SendFollowingRedirects(std::string_view method, THTTPSend send) {
  platform::HttpRequest request = {
      .method = std::string(method),
      .user_agent = "Zelt/1.0",
      .proxy = {ProxyHost, ProxyPort, ProxyUser, ProxyPass},
      .protocol = send.SSLType,
      .timeout_ms = TimeOut,
  };
  // The request holds only a raw pointer to the certificate, so this owner must live until the
  // last exchange. The material is chosen once, by the first method and address.
  const std::shared_ptr<const platform::Certificate> certificate = ApplyTlsMaterial(request);
  platform::Cancellation never;
  for (int redirects = 0;; ++redirects) {
    const Url url(url_);
    SocketLog socket_log(*this, url);
    request.address = url.Address();
    request.headers = HeadersFor(url, send);
    request.body = send.Document;
    // The observer lives for one turn of the loop, so the pointer is set again each time. Below
    // level 4 there is none, as its lines would be dropped.
    request.observer = NivelLog >= 4 ? &socket_log : nullptr;
    platform::HttpResponse response = platform::Exchange(platform::HttpEngine::kCurl, request, never);

    const std::optional<Redirect> redirect = FindRedirect(url_, request.method, response);
    if (!redirect || redirects == kMaxRedirects) return response;
    url_ = redirect->url;
    request.method = redirect->method;
    send.Document.clear();
    if (!SameText(Url(url_).host, url.host)) send.UserName.clear();  // the login was for the first host
  }
}

// Data goes before a file, and neither gives empty bytes. The log gets the size or the path, not
// the content. A file is read again for each request, so a replaced one takes effect without a new
// call to the setter.
Bytes TZeltHTTP::LoadMaterial(const Material& material, std::string_view name, std::string_view file_name) const {
  if (!material.data.empty()) {
    Log(4, fmt::format("Http.Sock.SSL.{}: -- {} bytes --", name, material.data.size()));
    return material.data;
  }
  if (material.file.empty()) return {};
  Log(4, fmt::format("Http.Sock.SSL.{}: {}", file_name, material.file));
  return platform::ReadFile(material.file);
}

std::shared_ptr<const platform::Certificate> TZeltHTTP::ApplyTlsMaterial(platform::HttpRequest& request) const {
  // A PFX excludes the loose key and certificate, which are not even loaded. Without it, those two
  // are tested separately, so either may go alone.
  if (DeveUsarPFX(request.method, url_)) {
    platform::CertificatePtr certificate =
        platform::OpenSslCertificates().ImportPfx(LoadMaterial(pfx_, "PFX", "PFXfile"), SenhaPFX());
    request.certificate = certificate.get();
    return certificate;
  }
  if (DeveUsarChavePrivada(request.method, url_)) {
    request.loose_key = LoadMaterial(key_, "PrivateKey", "PrivateKeyFile");
    request.loose_key_password = SenhaPFX();
  }
  if (DeveUsarCertificado(request.method, url_)) {
    request.loose_certificate = LoadMaterial(certificate_, "Certificate", "CertificateFile");
  }
  return nullptr;
}

void TZeltHTTP::LimparHTTP() {
  Log(3, "LimparHTTP");
  // Unlike Clear, this also drops the login; only SSLType survives. Proxy, TLS material and log
  // settings lie outside HTTPSend and stay.
  HTTPSend = {.SSLType = HTTPSend.SSLType};
  URLPathParams.clear();
  URLQueryParams = {};
  response_.clear();
  result_code_ = 0;
}

void TZeltHTTP::LerConfiguracoesProxy() {
  const platform::HttpProxy system = platform::InternetProxyList();
  const platform::HttpProxy proxy = ProxyFromList(system.host, "http");
  ProxyHost = proxy.host;
  ProxyPort = proxy.port;
  ProxyUser = system.user;
  ProxyPass = system.password;
}

std::string TZeltHTTP::AjustaParam(std::string_view param) { return EncodeParameter(TrimView(param)); }

// Accepts three signs: the Content-Type header, the XML declaration of an XHTML body, or a quoted
// charset in the head of an HTML page. The page is lower-cased first, so the case of its tags does
// not matter.
bool TZeltHTTP::RespIsUTF8() const {
  if (response_.empty()) return false;
  const std::string type = LowerCase(FindHeader(HTTPSend.ResponseHeaders, "Content-Type"));
  if (Contains(type, "utf-8") || (Contains(type, "xhtml+xml") && XmlDeclaraUTF8(response_))) return true;
  return Contains(type, "html") &&
         Contains(ExtrairEntreMarcas(LowerCase(response_), "<head>", "</head>"), "charset=\"utf-8\"");
}

std::string TZeltHTTP::SenhaPFX() const {
  // The same function with the same key undoes the scrambling. An empty key means that no password
  // was set.
  return scrambling_key_.empty() ? std::string() : EmbaralharComChave(scrambled_password_, scrambling_key_);
}

void TZeltHTTP::SetSenhaPFX(std::string_view senha) {
  // Setting the same password again keeps the present key and scrambled form.
  if (!scrambling_key_.empty() && senha == SenhaPFX()) return;
  scrambling_key_ = FormatDateTime("hhnnsszzz", DateTime::Now());
  scrambled_password_ = EmbaralharComChave(senha, scrambling_key_);
}

// The hook sees each line that passes the level, even without a log file, and can keep it out of
// the file by setting `handled`.
void TZeltHTTP::Log(int level, const std::string& text) const {
  if (level > NivelLog) return;
  bool handled = false;
  if (OnQuandoGravarLog) OnQuandoGravarLog(text, handled);
  if (handled || ArqLOG.empty()) return;
  AcrescentarLinhaArquivo(ArqLOG, FormatDateTime("dd/mm/yy hh:nn:ss:zzz", DateTime::Now()) + " - " + text);
}

}  // namespace zelt
