// One HTTP exchange, which another thread can cancel and which follows no redirect. The server's chain and host name
// are always checked, against the system's roots (outside Windows, SSL_CERT_FILE and SSL_CERT_DIR when they are set).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/cancellation.h"
#include "platform/failure.h"
#include "platform/ssl_type.h"

namespace zelt::platform {

class Certificate;

enum class HttpEngine { kCurl, kWinHttp, kWinInet };  // outside Windows, all three are libcurl

struct HttpProxy {
  std::string host;
  std::string port;
  std::string user;
  std::string password;

  std::string HostAndPort() const;  // the host alone unless the port is a number other than 0
};

struct HttpAddress {
  bool secure = false;
  std::string host;  // an IPv6 literal has no brackets
  int port = 80;
  std::string target = "/";  // path and query

  std::string BracketedHost() const { return host.find(':') == host.npos ? host : '[' + host + ']'; }
};

enum class HttpStep {
  OpenSession,
  SetTimeOut,
  SetProtocol,
  OpenConnection,
  OpenRequest,
  SetCertificate,
  SetSecurityFlags,
  SetProxyUser,
  SetProxyPassword,
  SetHeaders,
  Send,
  Receive,
  Read,
};

// Follows an exchange, on the thread that runs it.
class HttpObserver {
 public:
  virtual ~HttpObserver() = default;
  virtual void Begins(HttpStep) {}
  virtual void Sent(std::size_t) {}
  virtual void HeadersArrived(const std::vector<std::string>&) {}
  virtual void BodyArrived(std::size_t) {}  // 0 at its end
};

inline constexpr std::size_t kHttpReadSize = 32768;

struct HttpRequest {
  std::string method = "GET";
  HttpAddress address;
  std::vector<std::string> headers;  // "Name: value"
  BytesView body;
  std::string user_agent;
  HttpProxy proxy;  // without a host, the Windows engines take the system's default, and Curl takes none
  bool proxy_login_as_given = false;  // blanks only are sent too; for Curl only
  TSSLType protocol = TSSLType::LT_all;
  int timeout_ms = 0;                 // of each phase; 0 or less leaves the engine's own
  std::size_t body_limit = SIZE_MAX;  // a longer answer stops as soon as it passes it, failing with kAnswerTooLarge

  // The client's identity: a certificate with its key, which for the Windows engines is one of the system's provider,
  // or, for Curl only, the two apart, each in DER or PEM.
  const Certificate* certificate = nullptr;
  Bytes loose_certificate;
  Bytes loose_key;
  std::string loose_key_password;

  HttpObserver* observer = nullptr;
};

struct HttpResponse {
  int status = 0;
  std::vector<std::string> headers;  // the status line first
  Bytes body;
};

// Every engine reports its errors in the numbering of the Windows internet interfaces.
namespace http_error {
inline constexpr int kTimeOut = 12002;
inline constexpr int kInternal = 12004;
inline constexpr int kInvalidUrl = 12005;
inline constexpr int kNameNotResolved = 12007;
inline constexpr int kCancelled = 12017;
inline constexpr int kCannotConnect = 12029;
inline constexpr int kConnectionAborted = 12030;
inline constexpr int kConnectionReset = 12031;
inline constexpr int kUnknownRoot = 12045;
inline constexpr int kInvalidResponse = 12152;
inline constexpr int kInvalidHeader = 12153;
inline constexpr int kSecureChannel = 12157;
inline constexpr int kBadServerCertificate = 12175;
inline constexpr int kNoPrivateKey = 12185;
inline constexpr int kPrivateKeyDenied = 12186;
inline constexpr int kAnswerTooLarge = 12184;  // WinHTTP's own for an answer past its limit; ours for any engine
inline constexpr int kSocketTimeOut = 10060;   // of Windows Sockets, which some engines pass on
inline constexpr int kSocketMessageTooLong = 10040;
}  // namespace http_error

// Whether an exchange's error code, of either numbering above, says that the server kept silent too long. libcurl's
// time-out is reported as kTimeOut.
bool IsTimeOut(std::int64_t code);
// Likewise, whether it says that the answer passed the request's body_limit.
bool IsAnswerTooLarge(std::int64_t code);

struct HttpFailure : Failure {
  HttpFailure(HttpStep at, std::int64_t code, std::string text, int status = 0)
      : Failure("HTTP", code, std::move(text)), at(at), status(status) {}

  HttpStep at;
  int status;  // 0 unless the answer had begun
};

// Any status is an answer; everything else throws HttpFailure. That includes CR, LF or NUL in the request's texts.
HttpResponse Exchange(HttpEngine engine, const HttpRequest& request, Cancellation& cancellation);

// A line break would let a text add headers, or a second request, of its own. Throws HttpFailure.
void RequireOneLine(std::string_view text, HttpStep step);

// The system's text for an error code; empty when it has none.
std::string HttpErrorText(std::int64_t code);

// The system's proxy, with its host still as a list: "host:port" or "http=host:port;https=host:port".
std::string BrowserProxyList();
HttpProxy InternetProxyList();

// What libcurl's TLS library is called, and whether it speaks a protocol.
std::string TlsLibraryVersion();
bool TlsLibrarySupports(TSSLType protocol);

}  // namespace zelt::platform
