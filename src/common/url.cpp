#include "common/url.h"

#include <algorithm>
#include <tuple>

#include "common/encoding.h"
#include "common/strings.h"
#include "common/text.h"

namespace zelt {
namespace {

// The text before and after the first separator; without one, all of it is before.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  return {text.substr(0, at), at == kNotFound ? std::string_view() : text.substr(at + 1)};
}

// Where the host begins. A "://" inside the path or the query belongs to another address.
std::size_t AuthorityStart(std::string_view url) {
  const std::size_t mark = url.find("://");
  return mark != kNotFound && mark < url.find_first_of("/?") ? mark + 3 : 0;
}

std::size_t AuthorityEnd(std::string_view url) {
  return std::min(url.find_first_of("/?", AuthorityStart(url)), url.size());
}

std::string Resolve(std::string_view url, const std::string& location) {
  if (location.starts_with("//")) return Url(url).scheme + ':' + location;
  if (AuthorityStart(location) > 0 || location.starts_with("www.")) return location;
  const std::string origin(url.substr(0, AuthorityEnd(url)));
  if (location.starts_with('/')) return origin + location;
  const std::string uri = Url(url).uri;
  return origin + uri.substr(0, Cut(uri, '?').first.rfind('/') + 1) + location;
}

}  // namespace

Url::Url(std::string_view text) {
  const std::size_t start = AuthorityStart(text);
  const std::size_t end = AuthorityEnd(text);
  scheme = start > 0 ? text.substr(0, start - 3) : "http";
  uri = text.substr(end);
  if (!uri.starts_with('/')) uri.insert(0, 1, '/');

  std::string_view authority = text.substr(start, end - start);
  if (const std::size_t at = authority.rfind('@'); at != kNotFound) {
    std::tie(user, password) = Cut(authority.substr(0, at), ':');
    authority.remove_prefix(at + 1);
  }
  if (authority.starts_with('[')) {
    const auto [literal, rest] = Cut(authority.substr(1), ']');
    host = literal;
    port = Cut(rest, ':').second;
  } else {
    std::tie(host, port) = Cut(authority, ':');
  }
  if (host.empty()) host = "localhost";
  if (port.empty()) port = Secure() ? "443" : SameText(scheme, "ftp") ? "21" : "80";
}

int Url::PortNumber() const {
  const int number = StrToIntDef(port, 0) & 0xFFFF;
  return number != 0 ? number : Secure() ? 443 : 80;
}

std::string Url::HostHeader() const {
  const std::string name = platform::HttpAddress{.host = host}.BracketedHost();
  return port == (Secure() ? "443" : "80") ? name : name + ':' + port;
}

platform::HttpAddress Url::Address() const {
  platform::RequireOneLine(scheme + user + password + host + port + uri, platform::HttpStep::OpenConnection);
  return {Secure(), host, PortNumber(), uri};
}

std::string EncodeUrlElement(BytesView bytes) {
  std::string text;
  for (const char c : bytes) {
    if (EhLetraOuDigito(c) || IsOneOf(c, '-', '.', '_', '~')) {
      text += c;
    } else {
      text += '%' + BytesParaHex({&c, 1});
    }
  }
  return text;
}

Bytes DecodeUrl(std::string_view text) {
  Bytes bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && EhHexadecimal(text.substr(i + 1, 2))) {
      bytes += HexParaBytes(text.substr(i + 1, 2));
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

std::string FindHeader(const Strings& headers, std::string_view name) {
  for (const std::string& line : headers) {
    if (const auto [key, value] = Cut(line, ':'); SameText(key, name)) return Trim(value);
  }
  return {};
}

std::string HeadersForLog(const Strings& headers) {
  std::string text;
  for (const std::string& line : headers) {
    const std::string_view name = Cut(line, ':').first;
    text += (FindText(name, "Authorization") == kNotFound ? line : std::string(name) + ':') + kCrLf;
  }
  return text;
}

std::optional<Redirect> FindRedirect(std::string_view url, std::string_view method,
                                     const platform::HttpResponse& response) {
  if (!IsOneOf(response.status, 301, 302, 303, 307)) return std::nullopt;
  const std::string location = Trim(Cut(FindHeader(response.headers, "Location"), ';').first);
  if (location.empty()) return std::nullopt;
  const bool to_get = response.status == 303 || (response.status != 307 && SameText(method, "POST"));
  return Redirect{location, Resolve(url, location), std::string(to_get ? "GET" : method)};
}

platform::HttpProxy ProxyFromList(std::string_view list, std::string_view scheme) {
  if (Contains(list, "=")) {
    const std::size_t entry = FindText(list, std::string(scheme) + '=');
    list = entry == kNotFound ? std::string_view() : Cut(list.substr(entry + scheme.size() + 1), ';').first;
  }
  const auto [host, port] = Cut(list.substr(AuthorityStart(list)), ':');
  return {Trim(host), Trim(port)};
}

int SocketErrorCode(const platform::Failure& failure) {
  using namespace platform::http_error;
  constexpr std::pair<int, int> kCodes[] = {
      {kTimeOut, 10060},           {kNameNotResolved, 11001},
      {kCannotConnect, 10061},     {kCancelled, 10053},
      {kConnectionAborted, 10054}, {kConnectionReset, 10054},
      {kInvalidResponse, 10054},   {kInvalidUrl, 10022},
      {kInvalidHeader, 10022},     {kAnswerTooLarge, kSocketMessageTooLong},
  };
  for (const auto& [code, socket_code] : kCodes) {
    if (code == failure.code) return socket_code;
  }
  return 10091;  // "the network subsystem is unusable", which stands for every TLS error
}

}  // namespace zelt
