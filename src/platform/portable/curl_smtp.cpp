// libcurl logs in and carries the bytes. Its own way of sending a mail is not used, since it can neither repeat one
// step nor say which step failed.
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>

#include "platform/http.h"
#include "platform/portable/curl.h"
#include "platform/smtp.h"

namespace zelt::platform {
namespace {

constexpr int kDefaultTimeOutMs = 300000;
// 65536 bytes, the limit both for one whole reply and for the text received but not yet read.
constexpr std::size_t kMaxReplySize = 1 << 16;

std::string_view WithoutLineEnd(std::string_view line) { return line.substr(0, line.find_first_of("\r\n")); }

// The constructor lets libcurl connect, start TLS and log in. After that, Command writes raw text
// to the same connection and reads the reply itself. The first failure is kept in broken_ and ends
// the use of the connection: later commands throw it again.
class CurlSmtp : public SmtpConnection {
 public:
  CurlSmtp(const SmtpServer& server, Cancellation& cancellation)
      : timeout_ms_(server.timeout_ms > 0 ? server.timeout_ms : kDefaultTimeOutMs),
        cancellation_(cancellation),
        listener_(cancellation, [this] { curl_multi_wakeup(waiter_.get()); }) {
    const std::string host = HttpAddress{.host = server.host}.BracketedHost();
    transfer_.Set(CURLOPT_URL, fmt::format("{}://{}:{}", server.tls ? "smtps" : "smtp", host, server.port).c_str());
    // No proxy, not even one named in the environment variables.
    transfer_.Set(CURLOPT_PROXY, "");
    transfer_.Set(CURLOPT_CONNECT_ONLY, 1L);
    // Bounds connecting and logging in as a whole. Afterwards Retry gives each send or receive the
    // full time anew.
    transfer_.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_ms_));
    if (server.tls || server.start_tls) {
      // A server that does not offer STARTTLS makes the login fail; libcurl does not go on in
      // plain text.
      transfer_.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
      if (!transfer_.SetProtocol(server.protocol)) Fail(CURLE_SSL_CONNECT_ERROR);
    }
    if (!server.user.empty()) {
      transfer_.Set(CURLOPT_USERNAME, server.user.c_str());
      transfer_.Set(CURLOPT_PASSWORD, server.password.c_str());
    }
    transfer_.Set(CURLOPT_HEADERFUNCTION, OnLoginLine);
    transfer_.Set(CURLOPT_HEADERDATA, this);
    // Through the waiter, which a stop request wakes. The transfer stays in it afterwards, since only so does libcurl
    // lend its connection to curl_easy_send and curl_easy_recv.
    if (curl_multi_add_handle(waiter_.get(), transfer_.get()) != CURLM_OK) throw std::bad_alloc();
    try {
      LogIn();
    } catch (...) {
      // The destructor does not run when a constructor throws, so the transfer has to be taken out
      // of the waiter here.
      curl_multi_remove_handle(waiter_.get(), transfer_.get());
      throw;
    }
    // Otherwise a later failure would quote a line from the login.
    last_line_.clear();
  }

  ~CurlSmtp() override { curl_multi_remove_handle(waiter_.get(), transfer_.get()); }

  // The blanks on both sides make it match whole words: "8BIT" is not found in " 8BITMIME ". The
  // name must be in capitals, as OnLoginLine stores them.
  bool Offers(std::string_view extension) const override {
    return extensions_.find(fmt::format(" {} ", extension)) != std::string::npos;
  }

  // The text must bring its own line end, as none is added. An empty text sends nothing and just
  // reads a reply.
  SmtpReply Command(std::string_view text) override {
    if (broken_) throw *broken_;
    while (!text.empty()) {
      std::size_t count = 0;
      Retry(CURL_WAIT_POLLOUT, [&] { return curl_easy_send(transfer_.get(), text.data(), text.size(), &count); });
      // A send may take only part of the text, and the rest goes out in the next round.
      text.remove_prefix(count);
    }
    SmtpReply reply;
    // A "-" after the code announces another line: "250-SIZE" goes on, "250 OK" ends. The reply
    // keeps the last line alone.
    for (std::size_t total = 0; total == 0 || (reply.text.size() > 3 && reply.text[3] == '-');) {
      reply.text = ReadLine();
      // The 1 added for each line also makes total positive after an empty line, which therefore
      // ends the loop.
      if ((total += reply.text.size() + 1) > kMaxReplySize) Fail(CURLE_WEIRD_SERVER_REPLY);
    }
    // Reads at most three characters, so "250 OK" gives 250. A line that does not start with a
    // number leaves the code at its initial value.
    std::from_chars(reply.text.data(), reply.text.data() + std::min<std::size_t>(reply.text.size(), 3), reply.code);
    return reply;
  }

 private:
  static std::size_t OnLoginLine(char* data, std::size_t, std::size_t size, void* context) {
    auto& self = *static_cast<CurlSmtp*>(context);
    try {
      const std::string_view line = WithoutLineEnd({data, size});
      if (!line.starts_with("221")) self.last_line_ = line;  // the farewell would hide the reason
      if (line.starts_with("220")) self.extensions_ = " ";   // what was said before TLS does not count
      if (!line.starts_with("250") || line.size() <= 4) return size;
      // Takes the word after "250-" or "250 ", in capitals: "250-Size 1000" adds "SIZE " to the
      // list. Without a second blank the count is huge, and substr cuts it to the end of the line.
      for (const char c : line.substr(4, line.find(' ', 4) - 4)) self.extensions_ += c >= 'a' && c <= 'z' ? c - 32 : c;
      self.extensions_ += ' ';
      return size;
    } catch (const std::bad_alloc&) {
      // Differs from the size, so libcurl aborts the login; no exception may pass through its C
      // code.
      return 0;
    }
  }

  void LogIn() {
    for (int running = 1; running;) {
      CheckNotCancelled();
      CURLMcode state = curl_multi_perform(waiter_.get(), &running);
      // The wait may last the full time-out, but libcurl shortens it for its own timers, and a
      // stop request ends it.
      if (running && state == CURLM_OK) state = curl_multi_poll(waiter_.get(), nullptr, 0, timeout_ms_, nullptr);
      if (state != CURLM_OK) Fail(CURLE_RECV_ERROR);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(waiter_.get(), &queued);
    if (const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT; result != CURLE_OK) Fail(result);
  }

  [[noreturn]] void Fail(CURLcode result) {
    // A refused login gets the code 0, which leaves the server's own answer in last_line_ to
    // explain it.
    Break(result == CURLE_LOGIN_DENIED ? 0 : transfer_.ErrorCode(result), transfer_.ErrorText(result));
  }

  [[noreturn]] void Break(int code, std::string text) {
    // Stored before it is thrown, because the dialogue can no longer be trusted to be in step: a
    // late reply would be taken for the answer to the next command.
    broken_.emplace(code, std::move(text), last_line_);
    throw *broken_;
  }

  void CheckNotCancelled() {
    if (cancellation_.Requested()) Break(http_error::kCancelled, "cancelled");
  }

  template <class Operation>
  void Retry(short event, Operation operation) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms_);
    for (CURLcode result; (result = operation()) != CURLE_OK;) {
      // CURLE_AGAIN means that the socket is not ready yet; other errors are final.
      if (result != CURLE_AGAIN) Fail(result);
      CheckNotCancelled();
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) Fail(CURLE_OPERATION_TIMEDOUT);
      curl_waitfd socket = {CURL_SOCKET_BAD, event, 0};
      curl_easy_getinfo(transfer_.get(), CURLINFO_ACTIVESOCKET, &socket.fd);
      // In slices, because Windows signals room to write only once.
      const int slice = static_cast<int>(std::min<std::int64_t>(left, 250));
      if (curl_multi_poll(waiter_.get(), &socket, 1, slice, nullptr) != CURLM_OK) Fail(CURLE_RECV_ERROR);
    }
  }

  std::string ReadLine() {
    while (received_.find('\n') == std::string::npos) {
      char buffer[1024];
      std::size_t count = 0;
      Retry(CURL_WAIT_POLLIN, [&] { return curl_easy_recv(transfer_.get(), buffer, sizeof buffer, &count); });
      // Success with no bytes means that the server has closed the connection.
      if (count == 0) Fail(CURLE_GOT_NOTHING);
      if (received_.append(buffer, count).size() > kMaxReplySize) Fail(CURLE_WEIRD_SERVER_REPLY);
    }
    const std::string line(WithoutLineEnd(received_));
    // What follows the line end stays for the next call, since one read may bring several lines.
    received_.erase(0, received_.find('\n') + 1);
    return line;
  }

  const int timeout_ms_;
  std::string last_line_;
  // Starts with a blank so that the first word, too, has one on each side.
  std::string extensions_ = " ";
  std::string received_;
  std::optional<SmtpFailure> broken_;
  Cancellation& cancellation_;
  CurlTransfer transfer_;
  const Handle<CURLM, curl_multi_cleanup> waiter_{curl_multi_init()};
  const Cancellation::Listener listener_;  // last, since it wakes the waiter
};

}  // namespace

std::unique_ptr<SmtpConnection> OpenSmtp(const SmtpServer& server, Cancellation& cancellation) {
  return std::make_unique<CurlSmtp>(server, cancellation);
}

}  // namespace zelt::platform
