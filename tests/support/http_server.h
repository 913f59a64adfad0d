// An HTTP or HTTPS server on loopback, inside the test's own process.
#pragma once

#include <functional>
#include <memory>

#include "common/strings.h"
#include "platform/bytes.h"

namespace zelt::test {

struct ReceivedRequest {
  std::string Header(std::string_view name) const;  // in any case; empty when absent

  std::string method;
  std::string target;  // path and query
  Strings headers;
  Bytes body;
  std::string client_name;  // the common name of the client's certificate; empty without one
};

struct Reply {
  enum class Action { kAnswer, kStall, kDrop };

  static Reply Stall() { return {.action = Action::kStall}; }  // silent until the client leaves or the server ends
  static Reply Drop() { return {.action = Action::kDrop}; }    // closes the connection without a word

  Bytes body;
  int status = 200;
  Strings headers;  // Content-Length is added unless it is there
  Action action = Action::kAnswer;
};

enum class Security {
  kNone,
  kTls,
  kMutualTls,    // demands a client certificate issued under the test root
  kUnknownRoot,  // TLS under a root that nobody trusts
  kWrongHost,    // TLS under the test root, for another host's name
};

// Makes this process trust the test root, on either system, until it ends. A server with TLS calls it.
void TrustTestRoot();

class HttpServer {
 public:
  // Runs on the server's threads, one request at a time. An exception becomes a 500 with its message.
  using Handler = std::function<Reply(const ReceivedRequest&)>;

  explicit HttpServer(Handler handler, Security security = Security::kNone);
  ~HttpServer();

  int Port() const;
  std::string Url(std::string_view target = "/") const;  // the host is "localhost" with TLS, else "127.0.0.1"
  std::vector<ReceivedRequest> Requests() const;         // so far, in order
  bool WaitForRequests(std::size_t count) const;         // false after 20 seconds
  void StopRecording();                                  // later requests are served but not kept

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

// A loopback port on which nothing listens.
int ClosedPort();

}  // namespace zelt::test
