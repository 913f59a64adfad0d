// What the HTTP engines share. For src/platform/ only.
#pragma once

#include "platform/http.h"

namespace zelt::platform {

// Tells the observer of each step, stops between steps when asked to, and names the step in a failure.
class HttpProgress {
 public:
  HttpProgress(const HttpRequest& request, Cancellation& cancellation);

  void Begin(HttpStep step);
  void Sent(std::size_t count);
  void TakeHeaders(int status, std::string_view lines);
  void TakeBody(BytesView piece);
  [[noreturn]] void Fail(std::int64_t code, std::string text) const;
  void CheckNotCancelled() const;

  HttpStep Step() const { return step_; }
  HttpResponse Finish() { return std::move(response_); }

 private:
  HttpObserver* observer_;
  Cancellation& cancellation_;
  std::size_t body_limit_;
  HttpStep step_ = HttpStep::OpenSession;
  HttpResponse response_;
};

// Each system supplies this one; Exchange has checked the request by then.
HttpResponse ExchangeOnEngine(HttpEngine engine, const HttpRequest& request, Cancellation& cancellation);

// With `default_proxy`, a request without a proxy goes by the environment's http_proxy, https_proxy and no_proxy.
HttpResponse ExchangeOverCurl(const HttpRequest& request, Cancellation& cancellation, bool default_proxy);

bool HasText(std::string_view text);  // anything but blanks

}  // namespace zelt::platform
