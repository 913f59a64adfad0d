// A real SMTP server on loopback (aiosmtpd), which demands a login and has Python parse what it receives.
#pragma once

#include <memory>

#include "common/strings.h"
#include "support/tools.h"

namespace zelt::test {

struct TestCertificate;

struct ReceivedPart {
  std::string name;  // the file name
  Strings headers;
  Bytes content;  // a text's is in UTF-8
};

// Header lines are decoded; read them with FindHeader.
struct ReceivedMail {
  std::string sender;
  Strings recipients;
  Strings headers;
  std::string structure;            // "multipart/mixed(text/plain,application/pdf)"
  std::vector<ReceivedPart> parts;  // those with content, in order
};

enum class SmtpSecurity { kNone, kStartTls, kTls };

struct SmtpOptions {
  SmtpSecurity security = SmtpSecurity::kStartTls;
  const TestCertificate* certificate = nullptr;  // the trusted one for localhost by default
  bool delivery_notices = false;
};

// It refuses a recipient that begins with "recusado", and, the first time only, one that begins with "ocupado".
class SmtpServer {
 public:
  static constexpr char kUser[] = "loja";
  static constexpr char kPassword[] = "senha-do-correio";

  explicit SmtpServer(SmtpOptions options = {});

  // Gives a TZeltMail this server, its login and a sender.
  template <class Mail>
  void Configure(Mail& mail) const {
    mail.Host = "localhost";
    mail.Port = port_;
    mail.Username = kUser;
    mail.Password = kPassword;
    mail.SetTLS = security_ == SmtpSecurity::kStartTls;
    mail.SetSSL = security_ == SmtpSecurity::kTls;
    mail.From = "loja@example.com";
  }

  std::vector<ReceivedMail> Mails() const;
  int LoginAttempts() const;

 private:
  Strings Lines(std::string_view file) const;

  SmtpSecurity security_;
  TempFolder folder_;
  std::unique_ptr<Process> process_;
  std::string port_;
};

}  // namespace zelt::test
