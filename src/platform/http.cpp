/*
 * Checks a request's texts before an engine gets it, and collects the answer that the engine
 * delivers in pieces. Begin records the step under way, which a later failure names, and
 * TakeHeaders and TakeBody fill the response that Finish moves out. A pending cancellation takes
 * precedence over whatever other error is being reported.
 */
#include "platform/http.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "platform/http_engines.h"

namespace zelt::platform {

void RequireOneLine(std::string_view text, HttpStep step) {
  // The length is given because the NUL would otherwise end the literal.
  if (text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos) return;
  const int code = step == HttpStep::SetHeaders ? http_error::kInvalidHeader : http_error::kInvalidUrl;
  throw HttpFailure(step, code, "CR, LF or NUL in the request");
}

// The unsigned parameter makes bytes from 0x80 up, as in UTF-8 letters, count as text.
bool HasText(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c > ' '; });
}

bool IsTimeOut(std::int64_t code) {
  constexpr std::int64_t kTimeOutCodes[] = {http_error::kTimeOut, http_error::kSocketTimeOut};
  return std::ranges::find(kTimeOutCodes, code) != std::end(kTimeOutCodes);
}

bool IsAnswerTooLarge(std::int64_t code) {
  return code == http_error::kAnswerTooLarge || code == http_error::kSocketMessageTooLong;
}

std::string HttpProxy::HostAndPort() const {
  int number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  // The number must take up the whole port: "8080" is appended, while "", "0" and "80a" leave the
  // host alone.
  return number != 0 && end == port.data() + port.size() ? host + ':' + port : host;
}

HttpResponse Exchange(HttpEngine engine, const HttpRequest& request, Cancellation& cancellation) {
  RequireOneLine(request.address.host, HttpStep::OpenConnection);
  RequireOneLine(request.method + request.address.target, HttpStep::OpenRequest);
  RequireOneLine(request.user_agent, HttpStep::SetHeaders);
  for (const std::string& line : request.headers) RequireOneLine(line, HttpStep::SetHeaders);
  return ExchangeOnEngine(engine, request, cancellation);
}

HttpProgress::HttpProgress(const HttpRequest& request, Cancellation& cancellation)
    : observer_(request.observer), cancellation_(cancellation), body_limit_(request.body_limit) {}

void HttpProgress::Begin(HttpStep step) {
  step_ = step;
  if (observer_) observer_->Begins(step);
  CheckNotCancelled();
}

void HttpProgress::Sent(std::size_t count) {
  if (observer_) observer_->Sent(count);
}

void HttpProgress::TakeHeaders(int status, std::string_view lines) {
  response_.status = status;
  while (!lines.empty()) {
    // Either character ends a line, so CR LF leaves an empty one between them, which is skipped:
    // "A\r\nB" gives "A" and "B".
    const std::size_t end = std::min(lines.find_first_of("\r\n"), lines.size());
    if (end > 0) response_.headers.emplace_back(lines.substr(0, end));
    lines.remove_prefix(std::min(end + 1, lines.size()));
  }
  if (observer_) observer_->HeadersArrived(response_.headers);
}

// The body never exceeds the limit, so the subtraction cannot wrap, whereas adding the sizes
// could. With a limit of 10 and 8 bytes held, 2 more fit and 3 fail.
void HttpProgress::TakeBody(BytesView piece) {
  // Checked before the piece is kept, so that no more than the limit is ever held.
  if (piece.size() > body_limit_ - response_.body.size()) {
    Fail(http_error::kAnswerTooLarge, fmt::format("the answer is larger than {} bytes", body_limit_));
  }
  response_.body += piece;
  if (observer_) observer_->BodyArrived(piece.size());
}

void HttpProgress::Fail(std::int64_t code, std::string text) const {
  // A stop request may itself make the engine's call fail; this reports kCancelled instead of that
  // error.
  CheckNotCancelled();
  throw HttpFailure(step_, code, std::move(text), response_.status);
}

void HttpProgress::CheckNotCancelled() const {
  if (cancellation_.Requested()) throw HttpFailure(step_, http_error::kCancelled, "cancelled", response_.status);
}

}  // namespace zelt::platform
