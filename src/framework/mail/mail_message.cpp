/*
 * Builds the complete MIME text of a mail. EncodeMime joins the header lines of one MimeWriter to
 * its content, which opens with the Content-Type header and the blank line that ends the headers.
 * Header values are flattened to one line, then quoted or encoded, so that a value stays within
 * its own header; addresses with line breaks are refused instead. Bodies and attachments go out as
 * Base64 parts, nested according to which bodies the message has.
 */
#include "framework/mail/mail_message.h"

#include <fmt/core.h>

#include <cstdlib>

#include "common/encoding.h"
#include "common/files.h"
#include "common/url.h"
#include "platform/clock.h"
#include "platform/code_page.h"

namespace zelt {
namespace {

constexpr std::string_view kLineBreakers("\r\n\0", 3);

struct Charset {
  const char* name;
  int code_page;

  Bytes Encode(std::string_view text) const { return platform::Encode(text, code_page); }
};

// In the order of TMimeChar.
constexpr Charset kCharsets[] = {
    {"UTF-8", platform::kUtf8CodePage},
    {"WINDOWS-1252", 1252},
    {"ISO-8859-1", 28591},
    {"ISO-8859-15", 28605},
    {"IBM850", 850},
};

// In the order of TMessPriority. The normal one goes without saying.
constexpr const char* kPriorityHeaders[] = {"", "X-Priority: 5\r\nPriority: non-urgent\r\n", "",
                                            "X-Priority: 1\r\nPriority: urgent\r\n"};

constexpr std::pair<const char*, const char*> kMediaTypes[] = {
    {".pdf", "application/pdf"},   {".xml", "application/xml"},    {".zip", "application/zip"},
    {".json", "application/json"}, {".doc", "application/msword"}, {".xls", "application/vnd.ms-excel"},
    {".rtf", "application/rtf"},   {".txt", "text/plain"},         {".csv", "text/csv"},
    {".htm", "text/html"},         {".html", "text/html"},         {".bmp", "image/bmp"},
    {".gif", "image/gif"},         {".jpg", "image/jpeg"},         {".jpeg", "image/jpeg"},
    {".png", "image/png"},         {".tif", "image/tiff"},         {".tiff", "image/tiff"},
};

const char* MediaType(std::string_view file) {
  const std::string name = LowerCase(file);
  for (const auto& [extension, type] : kMediaTypes) {
    if (name.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

// A CR LF pair becomes one space before lone breakers do, so "a\r\nb\nc" gives "a b c" and no
// double space.
std::string OneLine(std::string_view text) {
  std::string line = ReplaceAll(text, kCrLf, " ");
  std::replace_if(
      line.begin(), line.end(), [](char c) { return kLineBreakers.find(c) != kLineBreakers.npos; }, ' ');
  return line;
}

// Backslashes are doubled before quotes are escaped; the other way round, the backslash put before
// a quote would be doubled too and the quote would end the string.
std::string Quoted(std::string_view text) {
  return '"' + ReplaceAll(ReplaceAll(OneLine(text), "\\", "\\\\"), "\"", "\\\"") + '"';
}

std::string Unquoted(std::string_view text) {
  if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return std::string(text);
  std::string plain;
  // Undoes Quoted by taking the character after a backslash as it is. If the last inner character
  // is a backslash, the index stops at the closing quote, still in range.
  for (std::size_t i = 1; i + 1 < text.size(); ++i) plain += text[text[i] == '\\' ? ++i : i];
  return plain;
}

std::string DateHeader(DateTime local) {
  const DateTimeParts at = local.Parts();
  const int offset = platform::CurrentClock().UtcOffsetMinutes();
  // The sign is written apart because whole hours can lose it: an offset of -30 minutes has 0
  // hours and must give "-0030". Day 1 is Sunday.
  return fmt::format("Date: {}, {} {} {} {:02}:{:02}:{:02} {}{:02}{:02}\r\n",
                     Slice("SunMonTueWedThuFriSat", 3 * (local.DayOfWeek() - 1), 3), at.day,
                     Slice("JanFebMarAprMayJunJulAugSepOctNovDec", 3 * (at.month - 1), 3), at.year, at.hour, at.minute,
                     at.second, offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

// The end of a part's headers, and its content.
std::string Base64Content(BytesView content) {
  // 57 bytes make exactly 76 Base64 characters, the longest line that MIME allows. As a multiple
  // of 3 it also leaves any padding to the last line.
  constexpr std::size_t kLineBytes = 57;
  std::string text = "Content-Transfer-Encoding: base64\r\n\r\n";
  for (std::size_t at = 0; at < content.size(); at += kLineBytes)
    text += EncodeBase64(content.substr(at, kLineBytes)) + kCrLf;
  return text;
}

// A fixed boundary is safe: no line of a header or of Base64 begins with two hyphens.
std::string Multipart(std::string_view subtype, const Strings& parts) {
  // The subtype keeps nested multiparts apart: Content puts a related one inside an alternative
  // one, and with a shared boundary the inner end would close the outer.
  const std::string boundary = fmt::format("=_ZeltMail_{}", subtype);
  std::string text = fmt::format("Content-Type: multipart/{}; boundary=\"{}\"\r\n\r\n", subtype, boundary);
  for (const std::string& part : parts) text += "--" + boundary + kCrLf + part + kCrLf;
  return text + "--" + boundary + "--\r\n";
}

class MimeWriter {
 public:
  explicit MimeWriter(const MailMessage& message)
      : message_(message), charset_(kCharsets[static_cast<int>(message.DefaultCharset)]) {}

  std::string Headers() const {
    const Strings from = {MailEntry(message_.From, message_.FromName)};
    std::string text = Addresses("From", from) + Addresses("To", message_.ToList) + Addresses("CC", message_.CCList) +
                       Addresses("Reply-To", message_.ReplyTo) + Text("Subject", message_.Subject) +
                       DateHeader(message_.Date.IsZero() ? DateTime::Now() : message_.Date) +
                       Text("Organization", message_.Organization) +
                       kPriorityHeaders[static_cast<int>(message_.Priority)] +
                       "MIME-Version: 1.0\r\nX-Mailer: Synapse - ZeltMail\r\n";
    if (message_.DeliveryConfirmation) text += Addresses("Return-Receipt-To", from);
    if (message_.ReadingConfirmation) text += Addresses("Disposition-Notification-To", from);
    for (const std::string& line : message_.CustomHeaders) {
      // Blank entries are dropped because an empty line here would end the headers and turn the
      // rest into body.
      if (!IsBlank(line)) text += Trim(OneLine(line)) + kCrLf;
    }
    return text;
  }

  // Body counts only as HTML and is left out without IsHTML. HTML and AltBody together give
  // alternative(plain, related(HTML, attachments)), with the plain text first because readers show
  // the last alternative they can display. Either body alone gives a mixed multipart with the text
  // before the attachments.
  std::string Content() const {
    const std::string html = message_.IsHTML ? JoinLines(message_.Body) : std::string();
    Strings parts;
    if (!html.empty()) parts.push_back(TextPart("html", "HTML text", html));
    for (const TMailAttachment& attachment : message_.Attachments) parts.push_back(AttachmentPart(attachment, html));
    if (message_.AltBody.empty()) return Multipart("mixed", parts);

    const std::string plain = TextPart("plain", "Message text", JoinLines(message_.AltBody));
    if (!html.empty()) return Multipart("alternative", {plain, Multipart("related", parts)});
    parts.insert(parts.begin(), plain);
    return Multipart("mixed", parts);
  }

 private:
  // ASCII text with "=?" is encoded as well, since a reader could take it for an encoded word. The
  // 900 bytes leave room for the header name within the 998 characters of a mail line.
  static bool IsPlain(std::string_view text) { return IsAscii(text) && text.size() <= 900 && !Contains(text, "=?"); }

  // Encoded words of whole characters, each within the 75 columns allowed.
  std::string Words(std::string_view text) const {
    // The cut is made in the UTF-8 text, at the first character boundary at or past 36 bytes. At
    // worst, 35 bytes and a 4-byte character give 39 bytes, or 52 Base64 characters; with the 19
    // around them for WINDOWS-1252 that is 71.
    Strings words;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
      while (end < text.size() && end - start < 36) NextCodePoint(text, end);
      words.push_back(
          fmt::format("=?{}?B?{}?=", charset_.name, EncodeBase64(charset_.Encode(text.substr(start, end - start)))));
    }
    return Join(words, "\r\n ");
  }

  std::string Text(std::string_view header, std::string_view value) const {
    if (value.empty()) return {};
    const std::string line = OneLine(value);
    return fmt::format("{}: {}\r\n", header, IsPlain(line) ? line : Words(line));
  }

  std::string Addresses(std::string_view header, const Strings& entries) const {
    Strings texts;
    for (const std::string& entry : entries) {
      const std::string address = MailAddressOf(entry);
      const std::size_t bracket = entry.rfind('<');
      // The name is unquoted first, so that it can be tested and then quoted or encoded anew;
      // encoded words inside quotes would not be decoded.
      const std::string name = bracket == entry.npos ? "" : Unquoted(TrimView(Slice(entry, 0, bracket)));
      texts.push_back(name.empty() ? address : (IsPlain(name) ? Quoted(name) : Words(name)) + " <" + address + '>');
    }
    return texts.empty() ? std::string() : fmt::format("{}: {}\r\n", header, Join(texts, ",\r\n "));
  }

  std::string Parameter(std::string_view name, const std::string& value) const {
    if (IsPlain(value)) return fmt::format(";\r\n {}={}", name, Quoted(value));
    return fmt::format(";\r\n {}*={}''{}", name, charset_.name, EncodeUrlElement(charset_.Encode(OneLine(value))));
  }

  std::string TextPart(std::string_view subtype, std::string_view description, std::string_view text) const {
    return fmt::format(
        "Content-Type: text/{}; charset={}\r\nContent-Description: {}\r\nContent-Disposition: inline\r\n{}", subtype,
        charset_.name, description, Base64Content(charset_.Encode(text)));
  }

  std::string AttachmentPart(const TMailAttachment& attachment, std::string_view html) const {
    const std::string name = ExtractFileName(attachment.FileName);
    const bool is_inline = attachment.Disposition == TMailAttachmentDisposition::adInline;
    std::string text =
        fmt::format("Content-Type: {}{}\r\nContent-Disposition: {}{}\r\n", MediaType(name), Parameter("name", name),
                    is_inline ? "inline" : "attachment", Parameter("filename", name));
    text += Text("Content-Description", attachment.Description);
    // For the Description "logo" this looks for ":logo", as in "cid:logo". An empty one is
    // excluded because a lone colon would match almost any HTML.
    if (!attachment.Description.empty() && FindText(html, ':' + attachment.Description) != html.npos) {
      text += "Content-ID: <" + OneLine(attachment.Description) + ">\r\n";
    }
    return text + Base64Content(attachment.Stream);
  }

  const MailMessage& message_;
  const Charset& charset_;
};

}  // namespace

std::string MailEntry(std::string_view address, std::string_view name) {
  return IsBlank(name) ? std::string(address) : fmt::format("{} <{}>", Quoted(name), address);
}

std::string MailAddressOf(std::string_view entry) {
  std::string_view address = TrimView(entry);
  // The last "<" counts, so one inside a quoted name does no harm: `"a<b" <x@y>` gives x@y.
  if (const std::size_t open = address.rfind('<'); open != address.npos && address.ends_with('>')) {
    address = TrimView(address.substr(open + 1, address.size() - open - 2));
  }
  // Line breaks are searched for in the whole entry, because trimming may already have taken them
  // off the address and the name may hold one too.
  if (entry.find_first_of(kLineBreakers) != entry.npos || address.find_first_of("<>") != address.npos) {
    throw MailError("SMTP Error: Invalid address: " + OneLine(entry));
  }
  return std::string(address);
}

std::string EncodeMime(const MailMessage& message) {
  const MimeWriter writer(message);
  return writer.Headers() + writer.Content();
}

}  // namespace zelt
