/*
 * Sends mail to a local SMTP server that records what arrives, or to a bare listening socket that
 * never speaks, and compares the received parts, the statuses and the error texts. A direct Send
 * clears the message afterwards, while a threaded one works on a copy and leaves the original as
 * it was. The events of a threaded send reach the owner's thread through WaitForSends,
 * DispatchEvents or the destructor, so tests call one of these before they look at statuses_ or
 * errors. Failures come either as a MailError or through OnMailException, whose flag decides
 * whether a direct Send still throws.
 */
#include "framework/mail/mail.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "common/url.h"
#include "support/certificates.h"
#include "support/errors.h"
#include "support/http_server.h"
#include "support/loopback.h"
#include "support/smtp_server.h"

namespace zelt::test {
namespace {

using enum TMailStatus;
using enum TMailAttachmentDisposition;

class Mail : public testing::Test {
 protected:
  Mail() {
    // owner is taken when the handler is made, on the thread of the test, so each status is
    // checked to arrive there even if another thread does the sending.
    mail_.OnMailProcess = [this, owner = std::this_thread::get_id()](TZeltMail&, TMailStatus status) {
      EXPECT_EQ(std::this_thread::get_id(), owner);
      statuses_.push_back(status);
    };
  }

  // Adds the recipient and the text anew on each call, because Send empties the message even when
  // it fails.
  std::string SendError(std::string_view to = "cliente@example.com") {
    mail_.AddAddress(to);
    mail_.AltBody = {"Olá"};
    return ErrorOf<MailError>([&] { mail_.Send(); });
  }

  // Declared before mail_, whose destructor may still report statuses into it.
  std::vector<TMailStatus> statuses_;
  TZeltMail mail_;
};

Bytes EveryByte(int times) {
  Bytes bytes;
  // The cast keeps the low eight bits, so the values run from 0 to 255 again and again. With times
  // at 4000 that makes 1,024,000 bytes, nulls and line breaks included.
  for (int i = 0; i < 256 * times; ++i) bytes += static_cast<char>(i);
  return bytes;
}

TEST_F(Mail, ArrivesWholeOverStartTlsDirectlyAndOnTheThread) {
  const SmtpServer server;
  const TempFolder folder;
  // Holds a bare line feed and a line with a single dot, which would end the message in SMTP if it
  // went out as it is.
  const Bytes xml = "<NFe>São João\n.\r\n</NFe>";
  const Bytes pdf = EveryByte(4000);
  // With 135 characters and accents the subject cannot fit into one encoded word, which may have
  // 75 at most, so it has to be split and joined again without loss.
  const std::string subject = Repeat("Sua nota eletrônica — ", 6) + "fim";
  server.Configure(mail_);
  mail_.FromName = "Padaria São João";
  mail_.IsHTML = true;

  for (const bool threaded : {false, true}) {
    statuses_.clear();
    mail_.AddAddress("cliente@example.com", "José \"Zé\", o cliente");
    // One call may name several addresses, divided by a semicolon or, as below, by a bar. The
    // empty entry after the last semicolon is ignored.
    mail_.AddCC("a@example.com; b@example.com;");
    mail_.AddBCC("oculto@example.com|ocupado@example.com");
    mail_.AddReplyTo("vendas@example.com; suporte@example.com");
    mail_.Subject = subject;
    mail_.Body = {"<p>Olá</p><img src=\"cid:LOGO\">"};
    mail_.AltBody = {"Olá", "."};
    mail_.AddAttachmentData(xml, "1-nfe.xml", adAttachment);
    mail_.AddAttachment(folder.Write("nota eletrônica.pdf", pdf), "", adAttachment);
    mail_.AddAttachment(folder.Write("logo.png", "png"), "logo");
    mail_.Send(threaded);
    // The direct send has cleared the three attachments, while the threaded one still has them,
    // since it sends a copy.
    EXPECT_EQ(mail_.Attachments.Count(), threaded ? 3 : 0);
    mail_.WaitForSends();
    EXPECT_EQ(statuses_,
              (std::vector{pmsStartProcess, pmsConfigHeaders, pmsAddingMimeParts, pmsLoginSMTP, pmsStartSends,
                           pmsSendTo, pmsSendCC, pmsSendBCC, pmsSendData, pmsLogoutSMTP, pmsDone}));
  }

  ASSERT_EQ(server.Mails().size(), 2u);
  for (const ReceivedMail& mail : server.Mails()) {
    EXPECT_EQ(mail.sender, "loja@example.com");
    EXPECT_EQ(Join(mail.recipients, " "),
              "cliente@example.com a@example.com b@example.com oculto@example.com ocupado@example.com");
    EXPECT_EQ(FindHeader(mail.headers, "From"), "Padaria São João <loja@example.com>");
    EXPECT_EQ(FindHeader(mail.headers, "To"), R"("José \"Zé\", o cliente" <cliente@example.com>)");
    EXPECT_EQ(FindHeader(mail.headers, "Reply-To"), "vendas@example.com, suporte@example.com");
    EXPECT_EQ(FindHeader(mail.headers, "Subject"), subject);
    // Blind copies are among the recipients given to the server but must not appear in the headers
    // that everyone receives.
    EXPECT_FALSE(Contains(JoinLines(mail.headers), "oculto"));
    ASSERT_EQ(
        mail.structure,
        "multipart/alternative(text/plain,multipart/related(text/html,application/xml,application/pdf,image/png))");
    // The parts are numbered in the order of the structure above: 0 is the plain text, 1 the HTML,
    // 2 the XML, 3 the PDF and 4 the logo.
    EXPECT_EQ(mail.parts[0].content, "Olá\r\n.\r\n");
    EXPECT_EQ(mail.parts[2].content, xml);
    EXPECT_EQ(mail.parts[3].name, "nota eletrônica.pdf");
    EXPECT_TRUE(mail.parts[3].content == pdf);
    EXPECT_EQ(FindHeader(mail.parts[3].headers, "Content-ID"), "");
    // The logo was added without adAttachment and so gets an identifier that the HTML can refer
    // to, while the PDF has none.
    EXPECT_EQ(FindHeader(mail.parts[4].headers, "Content-ID"), "<logo>");
  }
}

TEST_F(Mail, AHandlerOfAThreadedSendSendsItsCopyAgainEitherWay) {
  const SmtpServer server;
  server.Configure(mail_);
  const std::vector<TMailStatus> one_send = {pmsStartProcess, pmsConfigHeaders, pmsAddingMimeParts,
                                             pmsLoginSMTP,    pmsStartSends,    pmsSendTo,
                                             pmsSendData,     pmsLogoutSMTP,    pmsDone};
  for (const bool threaded_again : {true, false}) {
    statuses_.clear();
    Strings finished;
    mail_.OnAfterMailProcess = [&](TZeltMail& copy) {
      EXPECT_NE(&copy, &mail_);
      finished.push_back(copy.Subject);
      // The copy carries this handler into the second send, so without the check each mail would
      // set off another one.
      if (finished.size() > 1) return;
      copy.Subject = "Segunda via da nota";
      copy.Send(threaded_again);
    };
    mail_.OnMailException = [](TZeltMail&, const std::exception& error, bool&) { ADD_FAILURE() << error.what(); };
    mail_.Clear();  // a threaded send leaves the message as it was
    mail_.AddAddress("cliente@example.com");
    mail_.Subject = "Nota eletrônica";
    mail_.AltBody = {"Olá"};
    mail_.Send(true);
    // Also waits for a send that the handler started from within the first one.
    mail_.WaitForSends();
    EXPECT_EQ(finished, (Strings{"Nota eletrônica", "Segunda via da nota"})) << threaded_again;
    std::vector<TMailStatus> two_sends = one_send;
    two_sends.insert(two_sends.end(), one_send.begin(), one_send.end());
    EXPECT_EQ(statuses_, two_sends) << threaded_again;
  }
  const std::vector<ReceivedMail> mails = server.Mails();
  ASSERT_EQ(mails.size(), 4u);
  for (size_t i = 0; i < mails.size(); ++i) {
    // Each round delivers the original and then the second copy, so even positions hold the first
    // subject.
    EXPECT_EQ(FindHeader(mails[i].headers, "Subject"), i % 2 == 0 ? "Nota eletrônica" : "Segunda via da nota");
    EXPECT_EQ(mails[i].recipients, Strings{"cliente@example.com"});
  }
}

TEST_F(Mail, AsksForReceiptsAndSpeaksAnotherCharsetOverFullTls) {
  const SmtpServer server({.security = SmtpSecurity::kTls, .delivery_notices = true});
  server.Configure(mail_);
  mail_.ReadingConfirmation = mail_.DeliveryConfirmation = true;
  // IsHTML is not set, so this body stays out and the mail has the plain text as its single part.
  mail_.Body = {"não vai, pois não é HTML"};
  for (const TMimeChar charset : {TMimeChar::CP1252, TMimeChar::ISO_8859_1, TMimeChar::ISO_8859_15, TMimeChar::CP850}) {
    mail_.DefaultCharset = charset;
    mail_.Subject = "Ação";
    EXPECT_EQ(SendError(), "(no exception)");
  }
  for (const ReceivedMail& mail : server.Mails()) {
    // The server records the notification options along with the address.
    EXPECT_EQ(mail.recipients, Strings{"cliente@example.com NOTIFY=SUCCESS,FAILURE"});
    EXPECT_TRUE(Contains(JoinLines(mail.headers),
                         "Return-Receipt-To: loja@example.com\r\nDisposition-Notification-To: loja@example.com\r\n"));
    EXPECT_EQ(FindHeader(mail.headers, "Subject"), "Ação");
    ASSERT_EQ(mail.structure, "multipart/mixed(text/plain)");
    EXPECT_EQ(mail.parts[0].content, "Olá\r\n");
  }
}

TEST_F(Mail, GivesNoPasswordWithoutTheTlsThatWasAskedFor) {
  const TestCertificate unknown_root = MakeServerCertificate("localhost", false);
  const TestCertificate wrong_host = MakeServerCertificate("outro.example");
  // The first server offers no TLS, the second has a certificate from an unknown root and the
  // third one for another host. Each must fail before the login.
  for (const SmtpOptions& options :
       {SmtpOptions{SmtpSecurity::kNone}, SmtpOptions{SmtpSecurity::kStartTls, &unknown_root},
        SmtpOptions{SmtpSecurity::kTls, &wrong_host}}) {
    const SmtpServer server(options);
    server.Configure(mail_);
    // Set after Configure, so that TLS is demanded even from the server that has none.
    mail_.SetTLS = true;
    const std::string error = SendError();
    EXPECT_TRUE(error.starts_with("SMTP Error: Unable to Login.\r\n") && Contains(error, "10091 - ")) << error;
    EXPECT_EQ(server.LoginAttempts(), 0);
  }
}

TEST_F(Mail, NamesTheStepThatFailedWithEachReplyOnce) {
  // No server has been configured yet, so this fails before any connection.
  EXPECT_EQ(SendError(), "SMTP Error: Server not informed");

  const SmtpServer server;
  server.Configure(mail_);
  mail_.AddCC("recusado@example.com");
  // One refused address fails the whole send, and the server's reply follows the step's name once.
  EXPECT_EQ(SendError(), "SMTP Error: Unable to send CC list.\r\n550 No such user");
  EXPECT_EQ(statuses_.back(), pmsError);
  EXPECT_TRUE(mail_.ToList.empty());

  mail_.SetAttempts(0);
  // Even 0 attempts still means one try, or the server's reply could not be here.
  EXPECT_EQ(SendError("ocupado@example.com"), "SMTP Error: Unable to send MailTo.\r\n451 Try again");

  mail_.DeliveryConfirmation = true;
  EXPECT_EQ(SendError(), "SMTP Error: The SMTP Server does not support Delivery Status Notification");

  mail_.SetAttempts(3);
  mail_.Password = "errada";
  const int logins = server.LoginAttempts();
  // Clearing the flag keeps Send from throwing, so GetLastSmtpError is then the way to learn of
  // the failure.
  mail_.OnMailException = [](TZeltMail&, const std::exception&, bool& throw_it) { throw_it = false; };
  EXPECT_EQ(SendError(), "(no exception)");
  EXPECT_EQ(mail_.GetLastSmtpError(),
            "SMTP Error: Unable to Login.\r\n535 5.7.8 Authentication credentials invalid\r\n0 - Login denied");
  // Each of the three attempts logs in once, and yet the text above holds the reply a single time.
  EXPECT_EQ(server.LoginAttempts(), logins + 3);
  EXPECT_TRUE(server.Mails().empty());
}

TEST_F(Mail, LetsNoTextAddAHeaderOrACommand) {
  const SmtpServer server({SmtpSecurity::kNone});
  server.Configure(mail_);
  for (const char* address : {"a@example.com\r\nRCPT TO:<b@example.com>", "a@example.com> NOTIFY=NEVER"}) {
    EXPECT_TRUE(SendError(address).starts_with("SMTP Error: Invalid address: ")) << address;
  }
  // The addresses are refused before the client logs in, so no part of them reaches the server as
  // a command.
  EXPECT_EQ(server.LoginAttempts(), 0);

  const std::string attack = "a\"\r\nX-Intruso: 1";
  mail_.FromName = mail_.Subject = mail_.Organization = attack;
  mail_.AddAttachmentData("x", "a\"\r\n\r\nb.txt");
  EXPECT_EQ(SendError(), "(no exception)");
  const ReceivedMail mail = server.Mails().at(0);
  EXPECT_EQ(FindHeader(mail.headers, "X-Intruso"), "");
  // A line break in a header value turns into one blank, so the would-be header stays part of the
  // name. The attachment's name has two breaks and therefore two blanks.
  EXPECT_EQ(FindHeader(mail.headers, "From"), R"("a\" X-Intruso: 1" <loja@example.com>)");
  EXPECT_EQ(mail.parts.at(1).name, "a\"  b.txt");
  EXPECT_EQ(mail.parts.at(1).content, "x");
}

TEST_F(Mail, ThreadedFailuresGoToTheHandlerAndNeverToTheCaller) {
  // Connecting works because the system accepts it on behalf of the listening socket, but no
  // greeting follows, so the client runs into its time-out.
  const Socket silent = Socket::Listen();
  Strings errors;
  mail_.OnMailException = [&](TZeltMail& copy, const std::exception& error, bool& throw_it) {
    EXPECT_NE(&copy, &mail_);
    // The flag comes in as false for a threaded send, and even setting it to true must not raise
    // anything in the caller.
    EXPECT_FALSE(std::exchange(throw_it, true));
    errors.push_back(error.what());
  };
  mail_.Host = "127.0.0.1";
  mail_.UseThread = true;
  mail_.SetAttempts(1);
  // The closed port refuses at once, which gives 10061, and the silent one uses up its 200 ms,
  // which gives 10060.
  for (const auto& [port, timeout, code] :
       {std::tuple(ClosedPort(), 0, "10061 - "), std::tuple(silent.Port(), 200, "10060 - ")}) {
    mail_.Port = std::to_string(port);
    mail_.TimeOut = timeout;
    mail_.Send();
    mail_.Send();
    mail_.WaitForSends();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[1].starts_with(std::string("SMTP Error: Unable to Login.\r\n") + code)) << errors[1];
    errors.clear();
  }
  // errors ends with this test while mail_ lives on in the fixture, so a handler left in place
  // would write to a list that is gone.
  mail_.OnMailException = nullptr;
  mail_.Send();  // left for the destructor to join
}

TEST_F(Mail, FreeingAbortsTheThreadedSendsAndRaisesWhatTheyReported) {
  const Socket silent = Socket::Listen();
  Strings errors;
  {
    TZeltMail mail;  // with its default time-out and attempts, 15 minutes
    mail.Host = "127.0.0.1";
    mail.Port = std::to_string(silent.Port());
    mail.AddAddress("cliente@example.com");
    // Lets the statuses of this local object end up in statuses_, which outlives it.
    mail.OnMailProcess = mail_.OnMailProcess;
    mail.OnMailException = [&](TZeltMail&, const std::exception& error, bool&) { errors.push_back(error.what()); };
    mail.Send(true);
    // Returns once the send has connected, so the destructor interrupts a login that is under way.
    const Socket connection = silent.Accept();
    ASSERT_TRUE(connection);
  }
  EXPECT_EQ(statuses_, (std::vector{pmsStartProcess, pmsConfigHeaders, pmsAddingMimeParts, pmsLoginSMTP, pmsError}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("SMTP Error: Unable to Login.\r\n")) << errors[0];
}

TEST_F(Mail, FreeingOneWaitsForNoThreadedSendOfAnother) {
  const Socket silent = Socket::Listen();
  std::vector<TMailStatus> others;
  TZeltMail other;  // holds the one send at a time, which a time-out would end only after 5 s
  other.Host = "127.0.0.1";
  other.Port = std::to_string(silent.Port());
  other.TimeOut = 5000;
  other.SetAttempts(1);
  other.AddAddress("outro@example.com");
  other.OnMailProcess = [&](TZeltMail&, TMailStatus status) { others.push_back(status); };
  other.Send(true);
  const Socket connection = silent.Accept();
  ASSERT_TRUE(connection);

  Strings errors;
  {
    TZeltMail mail;
    mail.Host = "127.0.0.1";
    mail.Port = std::to_string(ClosedPort());  // refused at once, had it tried
    mail.AddAddress("cliente@example.com");
    mail.OnMailProcess = mail_.OnMailProcess;
    mail.OnMailException = [&](TZeltMail&, const std::exception& error, bool&) { errors.push_back(error.what()); };
    mail.Send(true);
  }
  // The send never got its turn, yet it reports the same steps as one that was cut off during its
  // login.
  EXPECT_EQ(statuses_, (std::vector{pmsStartProcess, pmsConfigHeaders, pmsAddingMimeParts, pmsLoginSMTP, pmsError}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("SMTP Error: Unable to Login.\r\n") && errors[0].ends_with(" - cancelled"))
      << errors[0];
  // Delivers what the other send has reported so far. An error among it would mean that the send
  // had already ended.
  other.DispatchEvents();
  EXPECT_EQ(std::ranges::count(others, pmsError), 0) << "freeing waited for the other send to end";
}

TEST_F(Mail, HandlersRunFromTheFreeingThreadsDestructorSendNothingAndMayThrowAnything) {
  const Socket silent = Socket::Listen();
  Strings errors;
  {
    TZeltMail mail;
    mail.Host = "127.0.0.1";
    mail.Port = std::to_string(silent.Port());
    mail.AddAddress("cliente@example.com");
    mail.OnMailException = [&](TZeltMail& copy, const std::exception& error, bool&) {
      errors.push_back(error.what());
      // Only the first call retries. The two retries fail and call the handler again, which then
      // just records them, so there are three errors in all.
      if (errors.size() == 1) {
        for (TZeltMail* retried : {&copy, &mail}) {
          retried->TimeOut = 300;  // a retry that did go out would fail later, and otherwise
          retried->SetAttempts(1);
          retried->AddAddress("cliente@example.com");
          // Without the catch a throwing retry would leave the loop before the second object had
          // its turn.
          try {
            retried->Send(false);
          } catch (...) {
          }
        }
      }
      // An int is not a std::exception, and if it escaped from the destructor, the program would
      // terminate.
      throw 1;
    };
    mail.Send(true);
    const Socket connection = silent.Accept();
    ASSERT_TRUE(connection);
  }
  // Each retry fails at once, as an aborted send does, and reports it as any failed send.
  ASSERT_EQ(errors.size(), 3);
  for (const std::string& error : errors) EXPECT_TRUE(error.ends_with("- cancelled")) << error;
}

TEST_F(Mail, AMissingAttachmentRaisesWithoutClearing) {
  mail_.Subject = "Nota";
  EXPECT_EQ(ErrorOf([&] { mail_.AddAttachment("não existe.pdf"); }), "Add Attachment: File not Exists.");
  // The failure comes while the message is still being built, so what was set before has to
  // remain.
  EXPECT_EQ(mail_.Subject, "Nota");
}

}  // namespace
}  // namespace zelt::test
