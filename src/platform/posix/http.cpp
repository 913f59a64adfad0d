#include "platform/http_engines.h"
#include "platform/portable/curl.h"
#include "platform/process.h"

namespace zelt::platform {

HttpResponse ExchangeOnEngine(HttpEngine engine, const HttpRequest& request, Cancellation& cancellation) {
  return ExchangeOverCurl(request, cancellation, engine != HttpEngine::kCurl);
}

void UseSystemRoots(CurlTransfer& transfer) {
  const std::string file = EnvironmentValue("SSL_CERT_FILE");
  const std::string folder = EnvironmentValue("SSL_CERT_DIR");
  if (!file.empty()) transfer.Set(CURLOPT_CAINFO, file.c_str());
  if (!folder.empty()) transfer.Set(CURLOPT_CAPATH, folder.c_str());
}

std::string HttpErrorText(std::int64_t) { return {}; }

// There is no browser setting here. libcurl reads the environment's proxy itself, with its exceptions.
std::string BrowserProxyList() { return {}; }

HttpProxy InternetProxyList() {
  const Handle<CURLU, curl_url_cleanup> url(curl_url());
  if (curl_url_set(url.get(), CURLUPART_URL, EnvironmentValue("http_proxy").c_str(), CURLU_GUESS_SCHEME)) return {};
  const auto part = [&](CURLUPart which, unsigned flags) {
    char* text = nullptr;
    curl_url_get(url.get(), which, &text, flags);
    const Handle<char, curl_free> owner(text);
    return std::string(text ? text : "");
  };
  return {.host = part(CURLUPART_HOST, 0) + ':' + part(CURLUPART_PORT, CURLU_DEFAULT_PORT),
          .user = part(CURLUPART_USER, CURLU_URLDECODE),
          .password = part(CURLUPART_PASSWORD, CURLU_URLDECODE)};
}

}  // namespace zelt::platform
