// A logged-in SMTP connection, on which the caller runs each command itself.
#pragma once

#include <memory>
#include <string>

#include "platform/cancellation.h"
#include "platform/failure.h"
#include "platform/ssl_type.h"

namespace zelt::platform {

struct SmtpServer {
  std::string host;
  int port = 25;
  std::string user;  // empty for no login
  std::string password;
  bool tls = false;        // from the first byte
  bool start_tls = false;  // a server that does not offer it gets no password
  TSSLType protocol = TSSLType::LT_all;
  int timeout_ms = 0;  // of the login and of each silence; 0 or less is five minutes
};

struct SmtpReply {
  int code = 0;
  std::string text;  // its last line, code included
};

// The code is one of http_error, or 0 when the connection was sound and the server said no.
struct SmtpFailure : Failure {
  SmtpFailure(int code, std::string text, std::string reply)
      : Failure("SMTP", code, std::move(text)), reply(std::move(reply)) {}

  std::string reply;  // the server's last line
};

class SmtpConnection {
 public:
  virtual ~SmtpConnection() = default;
  virtual bool Offers(std::string_view extension) const = 0;  // named in upper case
  // Sends the text as it is and reads one reply. After an SmtpFailure the connection sends nothing more.
  virtual SmtpReply Command(std::string_view text) = 0;
};

// Connects, greets, starts TLS and logs in. Chain and host name are checked as for HTTPS. Throws SmtpFailure, with
// http_error::kCancelled once `cancellation`, which must outlive the connection, has been asked to stop.
std::unique_ptr<SmtpConnection> OpenSmtp(const SmtpServer& server, Cancellation& cancellation);

}  // namespace zelt::platform
