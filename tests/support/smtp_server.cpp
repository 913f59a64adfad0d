/*
 * Runs a Python mail server as a child process and reads back what it saw through files in a
 * shared temporary folder. The constructor prepares trust, certificate and command line, then
 * waits until the server listens; afterwards each query reads its file afresh, so results grow as
 * mail arrives.
 */
#include "support/smtp_server.h"

#include "common/encoding.h"
#include "common/files.h"
#include "common/json.h"
#include "support/certificates.h"
#include "support/http_server.h"

namespace zelt::test {
namespace {

Strings Texts(const TZeltJSONArray& array) {
  Strings texts;
  for (int i = 0; i < array.Count(); ++i) texts.push_back(array.GetItems(i));
  return texts;
}

}  // namespace

SmtpServer::SmtpServer(SmtpOptions options) : security_(options.security) {
  // Indexed by the value of SmtpSecurity, so the order must match the enum: kStartTls is 1 and
  // gives "starttls".
  constexpr const char* kModes[] = {"plain", "starttls", "tls"};
  TrustTestRoot();
  const TestCertificate& own = options.certificate ? *options.certificate : ServerCertificate();
  folder_.Write("server.pem", own.certificate_pem + own.key_pem);
  Command command = {"/usr/bin/python3",
                     SourcePath("tests/support/smtp_server.py"),
                     folder_.Path(),
                     kModes[static_cast<int>(security_)],
                     kUser,
                     kPassword};
  if (options.delivery_notices) command.push_back("dsn");
  process_ = std::make_unique<Process>(command);
  // The port file is read only after this wait; at(0) throws if it is still missing or empty.
  process_->WaitForOutput("listening");
  port_ = Lines("port").at(0);
}

// A file that does not exist yet counts as no lines, so a server nobody has logged in to reports 0
// attempts.
Strings SmtpServer::Lines(std::string_view file) const {
  return FileExists(folder_ / file) ? SplitLines(ReadFileBytes(folder_ / file)) : Strings();
}

int SmtpServer::LoginAttempts() const { return static_cast<int>(Lines("logins").size()); }

std::vector<ReceivedMail> SmtpServer::Mails() const {
  std::vector<ReceivedMail> mails;
  // Each line is one JSON object describing one mail.
  for (const std::string& line : Lines("mails")) {
    const TZeltJSONObject json = TZeltJSONObject::Parse(line);
    mails.push_back({json.GetAsString("sender"), Texts(json.GetAsJSONArray("recipients")),
                     Texts(json.GetAsJSONArray("headers")), json.GetAsString("structure")});
    // Refers into json, which lives until the end of this iteration.
    const TZeltJSONArray& parts = json.GetAsJSONArray("parts");
    for (int i = 0; i < parts.Count(); ++i) {
      const TZeltJSONObject& part = parts.GetItemAsJSONObject(i);
      mails.back().parts.push_back(
          {part.GetAsString("name"), Texts(part.GetAsJSONArray("headers")), DecodeBase64(part.GetAsString("content"))});
    }
  }
  return mails;
}

}  // namespace zelt::test
