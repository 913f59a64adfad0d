// What a mail is made of, and its MIME text.
#pragma once

#include <stdexcept>

#include "common/date_time.h"
#include "common/object_list.h"
#include "common/strings.h"
#include "platform/bytes.h"

namespace zelt {

struct MailError : std::runtime_error {
  using runtime_error::runtime_error;
};

enum class TMailAttachmentDisposition { adAttachment, adInline };
enum class TMessPriority { MP_unknown, MP_low, MP_normal, MP_high };
enum class TMimeChar { UTF_8, CP1252, ISO_8859_1, ISO_8859_15, CP850 };

struct TMailAttachment {
  void Clear() { *this = {.Disposition = Disposition}; }

  std::string FileName;
  std::string Description;  // also the Content-ID when the HTML body refers to it
  Bytes Stream;
  TMailAttachmentDisposition Disposition = TMailAttachmentDisposition::adInline;
};

using TMailAttachments = TZeltObjectList<TMailAttachment>;

// An entry of an address list is a bare address or `"name" <address>`.
struct MailMessage {
  std::string From;
  std::string FromName;
  std::string Subject;
  Strings ToList;
  Strings CCList;
  Strings BCC;
  Strings ReplyTo;

  Strings Body;     // HTML; sent only when IsHTML
  Strings AltBody;  // plain text
  bool IsHTML = false;
  TMailAttachments Attachments;

  std::string Organization;
  Strings CustomHeaders;  // "Name: value"
  DateTime Date;          // local time; the time of building when unset
  TMessPriority Priority = TMessPriority::MP_normal;
  bool ReadingConfirmation = false;
  bool DeliveryConfirmation = false;

  TMimeChar DefaultCharset = TMimeChar::UTF_8;  // the one that the message declares
  TMimeChar IDECharset = TMimeChar::CP1252;     // without effect, since the texts above are always UTF-8
};

// `"name" <address>`, or the address alone for a blank name.
std::string MailEntry(std::string_view address, std::string_view name);
// Throws MailError for an entry that could break out of its header or command.
std::string MailAddressOf(std::string_view entry);

// Text with CR LF line ends. The blind copies do not appear in it.
std::string EncodeMime(const MailMessage& message);

}  // namespace zelt
