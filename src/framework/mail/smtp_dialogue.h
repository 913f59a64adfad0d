// The SMTP steps that deliver one finished message.
#pragma once

#include <functional>

#include "common/strings.h"
#include "platform/smtp.h"

namespace zelt {

enum class TMailStatus {
  pmsStartProcess,
  pmsConfigHeaders,
  pmsAddingMimeParts,
  pmsLoginSMTP,
  pmsStartSends,
  pmsSendTo,
  pmsSendCC,
  pmsSendBCC,
  pmsSendReplyTo,
  pmsSendData,
  pmsLogoutSMTP,
  pmsDone,
  pmsError,
};

// Plain values, so that a thread can have it for itself.
struct SmtpJob {
  platform::SmtpServer server;
  int attempts = 1;  // of each step
  bool delivery_confirmation = false;
  std::string sender;
  Strings to, cc, bcc;  // bare addresses
  std::string message;
};

// Reports each status from pmsLoginSMTP to pmsLogoutSMTP. Throws MailError, at once when `cancellation` is asked to
// stop.
void DeliverMail(const SmtpJob& job, const std::function<void(TMailStatus)>& report,
                 platform::Cancellation& cancellation);

}  // namespace zelt
