#include "framework/mail/mail.h"

#include "common/date_text.h"
#include "common/files.h"
#include "common/text.h"
#include "framework/mail/mail_thread.h"
#include "platform/handle.h"

namespace zelt {
namespace {

Strings AddressesOf(const Strings& entries) {
  Strings addresses;
  for (const std::string& entry : entries) addresses.push_back(MailAddressOf(entry));
  return addresses;
}

}  // namespace

TZeltMail::TZeltMail() = default;
TZeltMail::TZeltMail(const TZeltMail& source) : MailSettings(source), MailMessage(source) {}

TZeltMail::~TZeltMail() {
  // However long their time-outs, the host is not kept waiting for them.
  freeing_ = true;
  for (const auto& thread : threads_) thread->Abort();
  WaitForSends();
}

TZeltMail& TZeltMail::operator=(const TZeltMail& source) {
  MailSettings::operator=(source);
  MailMessage::operator=(source);
  return *this;
}

void TZeltMail::AddEntries(Strings& list, std::string_view email, std::string_view name) {
  if (!IsBlank(name)) return list.push_back(MailEntry(email, name));
  email = TrimView(email);
  Strings entries;
  if (const char separator = DetectarSeparador(email); separator == ' ') {
    entries.emplace_back(email);
  } else {
    SepararDelimitado(email, separator, entries);
  }
  for (std::string& entry : entries) {
    if (!IsBlank(entry)) list.push_back(std::move(entry));
  }
}

void TZeltMail::AddAttachment(const std::string& aFileName, std::string_view aDescription,
                              TMailAttachmentDisposition aDisposition) {
  if (!FileExists(aFileName)) return Raise(MailError("Add Attachment: File not Exists."));
  const std::string description = IsBlank(aDescription) ? ExtractFileName(aFileName) : std::string(aDescription);
  Attachments.New(TMailAttachment{aFileName, description, ReadFileBytes(aFileName), aDisposition});
}

void TZeltMail::AddAttachmentData(BytesView aStream, std::string_view aDescription,
                                  TMailAttachmentDisposition aDisposition) {
  const std::string name =
      IsBlank(aDescription) ? "file_" + FormatDateTime("hhnnsszzz", DateTime::Now()) : std::string(aDescription);
  Attachments.New(TMailAttachment{name, name, Bytes(aStream), aDisposition});
}

void TZeltMail::Clear() {
  ClearAttachments();
  for (Strings* list : {&ToList, &CCList, &BCC, &ReplyTo, &Body, &AltBody, &CustomHeaders}) list->clear();
  Subject.clear();
  Organization.clear();
  Date = {};
}

void TZeltMail::MailProcess(TMailStatus aStatus) {
  if (OnMailProcess) OnMailProcess(*this, aStatus);
}

void TZeltMail::BuildMimeMess() {
  if (OnBeforeMailProcess) OnBeforeMailProcess(*this);
  MailProcess(TMailStatus::pmsStartProcess);
  MailProcess(TMailStatus::pmsConfigHeaders);
  MailProcess(TMailStatus::pmsAddingMimeParts);
  arq_mime_ = EncodeMime(*this);
}

void TZeltMail::SaveToFile(const std::string& AFileName) {
  BuildMimeMess();
  GravarArquivoTexto(AFileName, arq_mime_, false);
}

SmtpJob TZeltMail::Prepare() {
  BuildMimeMess();
  return {
      .server = {Trim(Host), StrToIntDef(Trim(Port), 25), Username, Password, SetSSL, SetTLS, SSLType, TimeOut},
      .attempts = Attempts(),
      .delivery_confirmation = DeliveryConfirmation,
      .sender = MailAddressOf(From),
      .to = AddressesOf(ToList),
      .cc = AddressesOf(CCList),
      .bcc = AddressesOf(BCC),
      .message = arq_mime_,
  };
}

void TZeltMail::Send(bool UseThreadNow) {
  if (UseThreadNow) {
    // A copy is freed, and would abort its sends, as soon as its own send is raised: what it starts is the owner's.
    TZeltMail& owner = owner_ ? *owner_ : *this;
    if (freeing_ || owner.freeing_) return;  // asked for by a handler while freed: it would only be aborted
    owner.threads_.push_back(std::make_shared<TZeltMailThread>(*this, owner));
    return owner.DispatchEvents();
  }
  {
    const ScopeExit clear([this] { Clear(); });
    try {
      // The caller's own thread is the one that waits. Asked for by a handler while the component is freed, the send
      // would keep the host waiting: it fails as an aborted one does, before it connects.
      platform::Cancellation stop;
      if (freeing_) stop.Cancel();
      const auto report = [this](TMailStatus status) { MailProcess(status); };
      DeliverMail(Prepare(), report, stop);
    } catch (const MailError& error) {
      return Fail(error, true);
    }
    Finish();
  }
  DispatchEvents();
}

void TZeltMail::Finish() {
  MailProcess(TMailStatus::pmsDone);
  if (OnAfterMailProcess) OnAfterMailProcess(*this);
}

void TZeltMail::Fail(const MailError& error, bool throw_it) {
  last_smtp_error_ = error.what();
  MailProcess(TMailStatus::pmsError);
  Raise(error, throw_it);
}

void TZeltMail::Raise(const MailError& error, bool throw_it) {
  if (OnMailException) OnMailException(*this, error, throw_it);
  if (throw_it) throw error;
}

void TZeltMail::DispatchEvents() {
  // Over a copy of the list, since a handler may send again.
  for (const auto& thread : std::vector(threads_)) {
    if (thread->DispatchEvents()) std::erase(threads_, thread);
  }
}

void TZeltMail::WaitForSends() {
  while (!threads_.empty()) {
    threads_.front()->Join();
    DispatchEvents();
  }
}

}  // namespace zelt
