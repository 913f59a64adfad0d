/*
 * Walks one SMTP session from login to logout for a finished job. DeliverMail reports the statuses
 * and calls the Dialogue in the order the protocol needs; Login has to come first, as it opens the
 * connection that the later methods use. The exchanges run through Step, which repeats a failed
 * one up to the job's number of attempts and then throws a MailError with the replies gathered so
 * far.
 */
#include "framework/mail/smtp_dialogue.h"

#include <fmt/core.h>

#include "common/encoding.h"
#include "common/url.h"
#include "framework/mail/mail_message.h"

namespace zelt {
namespace {

class Dialogue {
 public:
  Dialogue(const SmtpJob& job, platform::Cancellation& cancellation) : job_(job), cancellation_(cancellation) {}

  void Login() {
    if (job_.server.host.empty()) throw MailError("SMTP Error: Server not informed");
    Step("Login", [&] {
      connection_.reset();  // before the next one listens for a stop
      connection_ = platform::OpenSmtp(job_.server, cancellation_);
      return true;
    });
    if (job_.delivery_confirmation && !connection_->Offers("DSN")) {
      throw MailError("SMTP Error: The SMTP Server does not support Delivery Status Notification");
    }
  }

  void Sender() {
    const std::string size = connection_->Offers("SIZE") ? fmt::format(" SIZE={}", job_.message.size()) : "";
    Step("send MailFrom", [&] { return Command(fmt::format("MAIL FROM:<{}>{}\r\n", job_.sender, size), 2); });
  }

  void Recipients(std::string_view step, const Strings& addresses) {
    const char* notify = job_.delivery_confirmation ? " NOTIFY=SUCCESS,FAILURE" : "";
    // Each address has its own attempts, but one that is refused every time ends the delivery
    // before Data, so no recipient gets the mail.
    for (const std::string& address : addresses) {
      Step(step, [&] { return Command(fmt::format("RCPT TO:<{}>{}\r\n", address, notify), 2); });
    }
  }

  void Data() {
    // A line with only a dot ends the data, so a dot that opens a line is doubled: "\r\n.x" goes
    // out as "\r\n..x". The end mark added here needs a message that ends with CR LF.
    const std::string text = ReplaceAll(job_.message, "\r\n.", "\r\n..") + ".\r\n";
    Step("send Mail data", [&] { return Command("DATA\r\n", 3) && Command(text, 2); });
  }

  void Logout() {
    Step("Logout", [&] { return Command("QUIT\r\n", 2); });
  }

 private:
  template <class Attempt>
  void Step(std::string_view name, Attempt attempt) {
    // A false result or an SmtpFailure uses up one attempt; any other exception leaves the loop at
    // once.
    for (int i = 0; i < job_.attempts; ++i) {
      try {
        if (attempt()) return;
      } catch (const platform::SmtpFailure& failure) {
        Collect(failure.reply);
        Collect(fmt::format("{} - {}", failure.code == 0 ? 0 : SocketErrorCode(failure), failure.text));
      }
    }
    throw MailError(fmt::format("SMTP Error: Unable to {}.\r\n{}", name, collected_));
  }

  bool Command(std::string_view text, int wanted_class) {
    const platform::SmtpReply reply = connection_->Command(text);
    if (reply.code / 100 == wanted_class) return true;
    Collect(reply.text);
    return false;
  }

  void Collect(BytesView bytes) {
    const std::string line = DecodificarUTF8(TrimView(bytes));
    // A reply that several attempts repeat is kept once.
    if (!Contains(collected_, line)) collected_ += collected_.empty() ? line : kCrLf + line;
  }

  const SmtpJob& job_;
  platform::Cancellation& cancellation_;
  std::unique_ptr<platform::SmtpConnection> connection_;
  std::string collected_;
};

}  // namespace

void DeliverMail(const SmtpJob& job, const std::function<void(TMailStatus)>& report,
                 platform::Cancellation& cancellation) {
  using enum TMailStatus;
  Dialogue dialogue(job, cancellation);
  report(pmsLoginSMTP);
  dialogue.Login();
  report(pmsStartSends);
  dialogue.Sender();
  report(pmsSendTo);
  dialogue.Recipients("send MailTo", job.to);
  if (!job.cc.empty()) report(pmsSendCC);
  dialogue.Recipients("send CC list", job.cc);
  if (!job.bcc.empty()) report(pmsSendBCC);
  dialogue.Recipients("send BCC list", job.bcc);
  report(pmsSendData);
  dialogue.Data();
  report(pmsLogoutSMTP);
  dialogue.Logout();
}

}  // namespace zelt
