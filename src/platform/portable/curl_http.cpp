/*
 * Carries out one HTTP request over libcurl. Run sets the options in order and announces each step
 * to the HttpProgress, so that a failure names the step it happened in. Perform then drives the
 * transfer, while libcurl's callbacks pass on the headers, the body and the count of bytes sent.
 * An exception thrown inside a callback is stored, and thrown again once libcurl has returned.
 */
#include <fmt/core.h>

#include <chrono>
#include <exception>

#include "platform/certificate.h"
#include "platform/http_engines.h"
#include "platform/portable/curl.h"

namespace zelt::platform {
namespace {

// The network's own time, which a test's clock must not stop.
using SteadyClock = std::chrono::steady_clock;

constexpr int kDefaultTimeOutMs = 90000;

// Blanks, control characters and bytes from 0x7F up are escaped: a space becomes %20, and the
// UTF-8 bytes C3 A9 become %C3%A9. A "%" is left as it is, so escapes already in the target
// survive.
std::string UrlOf(const HttpAddress& address) {
  std::string url = fmt::format("{}://{}:{}", address.secure ? "https" : "http", address.BracketedHost(), address.port);
  for (const unsigned char c : address.target) {
    url += c <= ' ' || c >= 0x7F ? fmt::format("%{:02X}", c) : std::string(1, static_cast<char>(c));
  }
  return url;
}

// Good for one Run, since sent_, header_text_ and escaped_ are not reset. It refers to the request
// without copying it, so the request must outlive it.
class CurlExchange {
 public:
  CurlExchange(const HttpRequest& request, Cancellation& cancellation)
      : request_(request),
        cancellation_(cancellation),
        progress_(request, cancellation),
        timeout_(request.timeout_ms > 0 ? request.timeout_ms : kDefaultTimeOutMs) {}

  HttpResponse Run(bool default_proxy) {
    progress_.Begin(HttpStep::OpenSession);
    SetProxy(default_proxy);
    progress_.Begin(HttpStep::SetTimeOut);
    transfer_.Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout_.count()));
    progress_.Begin(HttpStep::SetProtocol);
    if (request_.address.secure && !transfer_.SetProtocol(request_.protocol)) {
      progress_.Fail(http_error::kSecureChannel, fmt::format("{} is not supported", SSLTypeName(request_.protocol)));
    }
    progress_.Begin(HttpStep::OpenConnection);
    // libcurl copies the strings given as options, so a temporary will do; the body in
    // SetMethodAndBody is the exception.
    transfer_.Set(CURLOPT_URL, UrlOf(request_.address).c_str());
    progress_.Begin(HttpStep::OpenRequest);
    SetMethodAndBody();
    progress_.Begin(HttpStep::SetCertificate);
    if (request_.address.secure) SetIdentity();
    // Nothing to set at this step: CurlTransfer's constructor has already turned the checks on.
    progress_.Begin(HttpStep::SetSecurityFlags);
    progress_.Begin(HttpStep::SetProxyUser);
    // The OpenSSL back end takes the login as it is given; the others leave out one of blanks.
    if (request_.proxy_login_as_given ? !request_.proxy.user.empty() : HasText(request_.proxy.user)) {
      SetText(CURLOPT_PROXYUSERNAME, request_.proxy.user);
      progress_.Begin(HttpStep::SetProxyPassword);
      if (request_.proxy_login_as_given || HasText(request_.proxy.password)) {
        SetText(CURLOPT_PROXYPASSWORD, request_.proxy.password);
      }
    }
    progress_.Begin(HttpStep::SetHeaders);
    SetHeaders();
    progress_.Begin(HttpStep::Send);
    Perform();
    // An answer without a body never reaches Arrive through OnBody, so this call takes its
    // headers. After a body it adds an empty piece.
    Arrive({});
    return progress_.Finish();
  }

 private:
  // libcurl refuses a text that it cannot take, such as one of more than 8 MB.
  void SetText(CURLoption option, const std::string& text) {
    if (const CURLcode result = curl_easy_setopt(transfer_.get(), option, text.c_str()); result != CURLE_OK) {
      Fail(transfer_.ErrorCode(result), curl_easy_strerror(result));
    }
  }

  // Without a proxy host there are two cases: with default_proxy libcurl looks at the environment
  // variables, and otherwise the empty string turns proxies off, those variables included.
  void SetProxy(bool default_proxy) {
    if (request_.proxy.host.empty() && default_proxy) return;
    transfer_.Set(CURLOPT_PROXY, request_.proxy.host.empty() ? "" : request_.proxy.HostAndPort().c_str());
    // Overrides the no_proxy variable, so that a proxy named in the request serves all hosts.
    transfer_.Set(CURLOPT_NOPROXY, "");
  }

  void SetMethodAndBody() {
    transfer_.Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // Keeps libcurl from resolving "/../" and "/./" in the path.
    transfer_.Set(CURLOPT_PATH_AS_IS, 1L);
    // Changes just the word in the request line. How libcurl treats the bodies depends on the
    // options below: without CURLOPT_NOBODY it would wait for a body after HEAD.
    transfer_.Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    if (request_.method == "HEAD") {
      transfer_.Set(CURLOPT_NOBODY, 1L);
    } else if (!request_.body.empty() || request_.method == "POST" || request_.method == "PUT") {
      // The size is given because the body may contain zero bytes, at which libcurl would
      // otherwise stop counting.
      transfer_.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      // libcurl does not copy these bytes. An empty body still needs a pointer that is not null,
      // or libcurl would ask a read callback for the data.
      transfer_.Set(CURLOPT_POSTFIELDS, request_.body.empty() ? "" : request_.body.data());
    }
  }

  void SetBlob(CURLoption option, CURLoption type_option, BytesView data) {
    if (data.empty()) return;
    // Copied by libcurl, because the identity that owns the bytes is gone when SetIdentity
    // returns.
    curl_blob blob = {const_cast<char*>(data.data()), data.size(), CURL_BLOB_COPY};
    transfer_.Set(option, &blob);
    transfer_.Set(type_option, data.find("-----BEGIN") == data.npos ? "DER" : "PEM");
  }

  // A certificate object takes precedence over the loose certificate and key. If both parts are
  // empty, no client certificate is set.
  void SetIdentity() {
    PemIdentity identity = {request_.loose_certificate, request_.loose_key};
    try {
      if (request_.certificate) identity = request_.certificate->ExportPem();
    } catch (const Failure& failure) {
      progress_.Fail(http_error::kPrivateKeyDenied, failure.what());
    }
    SetBlob(CURLOPT_SSLCERT_BLOB, CURLOPT_SSLCERTTYPE, identity.certificates);
    SetBlob(CURLOPT_SSLKEY_BLOB, CURLOPT_SSLKEYTYPE, identity.key);
    // Even an empty one, or OpenSSL would ask for it on the terminal.
    transfer_.Set(CURLOPT_KEYPASSWD, request_.loose_key_password.c_str());
  }

  void SetHeaders() {
    const auto add = [&](const char* line) {
      curl_slist* list = curl_slist_append(headers_.get(), line);
      if (!list) throw std::bad_alloc();
      // Appending returns the head of the list, which stays the same after the first line.
      // Resetting the handle to it again would free the list still in use.
      if (!headers_) headers_.reset(list);
    };
    for (const std::string& line : request_.headers) add(line.c_str());
    // A name without a value keeps libcurl from adding a header of its own.
    for (const char* line : {"Accept:", "Content-Type:", "Expect:"}) add(line);
    transfer_.Set(CURLOPT_HTTPHEADER, headers_.get());
    transfer_.Set(CURLOPT_USERAGENT, request_.user_agent.c_str());
  }

  // No exception may cross libcurl, so it waits here until the transfer has stopped.
  template <class Action>
  bool Guarded(Action action) noexcept {
    try {
      // Each guarded callback restarts the time allowed for silence: with 90000 ms, a server that
      // sends something every 80 seconds does not time out.
      deadline_ = SteadyClock::now() + timeout_;
      // After one exception nothing more is processed, and the result stays false.
      if (!escaped_) action();
    } catch (...) {
      escaped_ = std::current_exception();
    }
    return !escaped_;
  }

  // libcurl calls this once per header line, with the length in the third argument. Returning
  // anything but that length makes it abort the transfer.
  static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* context) {
    auto& self = *static_cast<CurlExchange*>(context);
    const std::string_view line(data, size);
    const auto keep = [&] {
      if (line.starts_with("HTTP/")) self.header_text_.clear();  // after a "100 Continue" or a proxy's answer
      self.header_text_ += line;
    };
    return self.Guarded(keep) ? size : 0;
  }

  static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* context) {
    auto& self = *static_cast<CurlExchange*>(context);
    return size == 0 || self.Guarded([&] { self.Arrive({data, size}); }) ? size : 0;
  }

  // Called because CURLOPT_VERBOSE is on. Encrypted TLS records come as another kind, so a
  // handshake alone does not set sent_. The return value cannot stop the transfer; Perform finds a
  // stored exception after curl_multi_perform.
  static int OnTraffic(CURL*, curl_infotype kind, char*, std::size_t size, void* context) {
    auto& self = *static_cast<CurlExchange*>(context);
    if (kind == CURLINFO_HEADER_OUT || kind == CURLINFO_DATA_OUT) {
      self.sent_ = true;
      self.Guarded([&] { self.progress_.Sent(size); });
    }
    return 0;
  }

  void Arrive(BytesView piece) {
    // True for the first piece only, as the step is Read from then on. By that time header_text_
    // holds the final answer's headers.
    if (progress_.Step() == HttpStep::Send) {
      progress_.Begin(HttpStep::Receive);
      progress_.TakeHeaders(static_cast<int>(transfer_.Number(CURLINFO_RESPONSE_CODE)), header_text_);
    }
    progress_.Begin(HttpStep::Read);
    progress_.TakeBody(piece);
  }

  [[noreturn]] void Fail(int code, std::string text) {
    // Once bytes of the request have gone out, a failure counts as one of receiving, even if no
    // answer has begun.
    if (sent_ && progress_.Step() == HttpStep::Send) progress_.Begin(HttpStep::Receive);
    progress_.Fail(code, std::move(text));
  }

  void Perform() {
    transfer_.Set(CURLOPT_BUFFERSIZE, static_cast<long>(kHttpReadSize));
    transfer_.Set(CURLOPT_HEADERFUNCTION, OnHeader);
    transfer_.Set(CURLOPT_WRITEFUNCTION, OnBody);
    transfer_.Set(CURLOPT_DEBUGFUNCTION, OnTraffic);
    for (const CURLoption option : {CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_DEBUGDATA})
      transfer_.Set(option, this);
    transfer_.Set(CURLOPT_VERBOSE, 1L);

    // The multi interface is used for a single transfer because its poll can be woken from another
    // thread when a stop is requested.
    const Handle<CURLM, curl_multi_cleanup> loop(curl_multi_init());
    if (!loop || curl_multi_add_handle(loop.get(), transfer_.get()) != CURLM_OK) throw std::bad_alloc();
    const ScopeExit detach([&] { curl_multi_remove_handle(loop.get(), transfer_.get()); });
    // Destroyed before detach and loop, so the listener is gone before the transfer is removed and
    // the loop cleaned up.
    const Cancellation::Listener listener(cancellation_, [&] { curl_multi_wakeup(loop.get()); });

    for (int running = 1; running;) {
      progress_.CheckNotCancelled();
      CURLMcode state = curl_multi_perform(loop.get(), &running);
      // Comes before the other checks, or the caller would see libcurl's write error in place of
      // the exception that caused it.
      if (escaped_) std::rethrow_exception(escaped_);
      if (running && state == CURLM_OK) state = curl_multi_poll(loop.get(), nullptr, 0, MillisecondsLeft(), nullptr);
      if (state != CURLM_OK) Fail(http_error::kInternal, curl_multi_strerror(state));
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(loop.get(), &queued);
    // CURLE_FAILED_INIT stands in for a missing message and ends up as kInternal.
    const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
    if (result != CURLE_OK) Fail(transfer_.ErrorCode(result), transfer_.ErrorText(result));
  }

  // libcurl bounds the connection; from the first byte on, what is bounded is silence.
  int MillisecondsLeft() {
    if (!sent_) return static_cast<int>(timeout_.count());
    // Rounded up, so 0.4 ms left gives a wait of 1 ms and not a busy loop with 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - SteadyClock::now()).count();
    if (left <= 0) Fail(http_error::kTimeOut, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    return static_cast<int>(left);
  }

  const HttpRequest& request_;
  Cancellation& cancellation_;
  HttpProgress progress_;
  const std::chrono::milliseconds timeout_;
  // Has no meaning until sent_ is true; OnTraffic sets both.
  SteadyClock::time_point deadline_;
  bool sent_ = false;
  std::string header_text_;
  std::exception_ptr escaped_;
  Handle<curl_slist, curl_slist_free_all> headers_;
  CurlTransfer transfer_;  // last, since it points at the others
};

}  // namespace

HttpResponse ExchangeOverCurl(const HttpRequest& request, Cancellation& cancellation, bool default_proxy) {
  return CurlExchange(request, cancellation).Run(default_proxy);
}

}  // namespace zelt::platform
