// Web addresses, redirects and proxy lists, as the HTTP clients read them.
#pragma once

#include <optional>

#include "common/strings.h"
#include "platform/http.h"

namespace zelt {

struct Url {
  Url() = default;
  explicit Url(std::string_view text);  // never fails: the scheme defaults to "http" and the host to "localhost"

  bool Secure() const { return SameText(scheme, "https"); }
  int PortNumber() const;
  std::string HostHeader() const;  // with the port, unless it is the scheme's own
  // Throws platform::HttpFailure when the text held CR, LF or NUL.
  platform::HttpAddress Address() const;

  std::string scheme;
  std::string user;
  std::string password;
  std::string host;
  std::string port;
  std::string uri;  // path and query
};

std::string EncodeUrlElement(BytesView bytes);
Bytes DecodeUrl(std::string_view text);

// The value of the first header of that name, in any case.
std::string FindHeader(const Strings& headers, std::string_view name);

// The lines, without the value of any Authorization header.
std::string HeadersForLog(const Strings& headers);

struct Redirect {
  std::string location;  // as the server gave it
  std::string url;
  std::string method;
};

// Where an answer sends the request next; nothing unless it is a 301, 302, 303 or 307 with a location.
std::optional<Redirect> FindRedirect(std::string_view url, std::string_view method,
                                     const platform::HttpResponse& response);

// Host and port out of "host:port", or out of the scheme's entry in "http=host:port;https=host:port".
platform::HttpProxy ProxyFromList(std::string_view list, std::string_view scheme);

// The Windows Sockets code for an exchange's error, such as 10060 for a time-out.
int SocketErrorCode(const platform::Failure& failure);

}  // namespace zelt
