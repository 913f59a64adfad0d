// Composes a mail and sends it over SMTP, directly or on a thread.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "framework/mail/mail_message.h"
#include "framework/mail/smtp_dialogue.h"

namespace zelt {

class TZeltMail;
class TZeltMailThread;

using TZeltOnMailProcess = std::function<void(TZeltMail& AMail, TMailStatus aStatus)>;
using TZeltOnMailException = std::function<void(TZeltMail& AMail, const std::exception& E, bool& ThrowIt)>;
using TZeltOnMailNotify = std::function<void(TZeltMail& AMail)>;

// Everything that a copy of the component takes with it, beside the message.
struct MailSettings {
  std::string Host;
  std::string Port = "25";
  std::string Username;
  std::string Password;
  bool SetSSL = false;  // TLS from the first byte
  bool SetTLS = false;  // STARTTLS, which the server must then offer
  TSSLType SSLType = TSSLType::LT_all;
  int TimeOut = 0;  // milliseconds; 0 is five minutes
  bool UseThread = false;
  std::intptr_t Tag = 0;

  int Attempts() const { return attempts_; }  // of each SMTP step
  void SetAttempts(int value) { attempts_ = std::clamp(value, 1, 255); }

  TZeltOnMailNotify OnBeforeMailProcess;
  TZeltOnMailProcess OnMailProcess;
  TZeltOnMailNotify OnAfterMailProcess;
  TZeltOnMailException OnMailException;

 private:
  int attempts_ = 3;
};

// Errors are MailError. When OnMailException clears ThrowIt, the operation just ends.
class TZeltMail : public MailSettings, public MailMessage {
 public:
  TZeltMail();
  TZeltMail(const TZeltMail& source);
  TZeltMail& operator=(const TZeltMail& source);
  // Aborts the threaded sends, then raises what they reported: their handlers may run from here, and any send they
  // ask for, on this component or on a copy, is refused.
  ~TZeltMail();

  // Without a name, the text may hold several addresses, separated by ";", "," or "|".
  // An address that holds a line break is refused when the message is built.
  void AddAddress(std::string_view aEmail, std::string_view aName = {}) { AddEntries(ToList, aEmail, aName); }
  void AddCC(std::string_view aEmail, std::string_view aName = {}) { AddEntries(CCList, aEmail, aName); }
  void AddReplyTo(std::string_view aEmail, std::string_view aName = {}) { AddEntries(ReplyTo, aEmail, aName); }
  void AddBCC(std::string_view aEmail) { AddEntries(BCC, aEmail, {}); }

  void AddAttachment(const std::string& aFileName, std::string_view aDescription = {},
                     TMailAttachmentDisposition aDisposition = TMailAttachmentDisposition::adInline);
  // The description is also the attachment's name.
  void AddAttachmentData(BytesView aStream, std::string_view aDescription = {},
                         TMailAttachmentDisposition aDisposition = TMailAttachmentDisposition::adInline);
  void ClearAttachments() { Attachments.Clear(); }
  void Clear();  // the sender, the server and the options stay

  void BuildMimeMess();
  void SaveToFile(const std::string& AFileName);           // builds first
  const Bytes& SaveToStream() const { return arq_mime_; }  // the last message built

  // A direct send clears the component, however it ends. A threaded one sends a copy and never throws: the copy is
  // built at once, and its later events wait until the owner calls DispatchEvents, WaitForSends or Send again, or
  // frees it. One that a handler asks of the copy is the owner's too: the copy is freed once its own send is raised.
  void Send() { Send(UseThread); }
  void Send(bool UseThreadNow);
  void DispatchEvents();
  void WaitForSends();

  void MailProcess(TMailStatus aStatus);
  const std::string& GetLastSmtpError() const { return last_smtp_error_; }

 private:
  friend class TZeltMailThread;

  static void AddEntries(Strings& list, std::string_view email, std::string_view name);
  SmtpJob Prepare();
  void Finish();
  void Fail(const MailError& error, bool throw_it);
  void Raise(const MailError& error, bool throw_it = true);

  Bytes arq_mime_;
  std::string last_smtp_error_;
  std::vector<std::shared_ptr<TZeltMailThread>> threads_;
  bool freeing_ = false;        // this component, or the one that it is the thread's copy of
  TZeltMail* owner_ = nullptr;  // of the thread's copy: the component that holds the thread
};

}  // namespace zelt
