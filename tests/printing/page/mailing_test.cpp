// From the sale to the customer's mailbox, with nothing stood in for but the authority.
#include "common/url.h"
#include "fixture.h"
#include "framework/mail/mail.h"
#include "printing/page/danfce_report.h"
#include "support/authority/issuer.h"
#include "support/smtp_server.h"
#include "support/xml_signature.h"

namespace zelt::test {
namespace {

using Mailing = IssuerTest;

TEST_F(Mailing, TheInvoiceAndItsPdfArriveDirectlyAndOnTheThread) {
  const SmtpServer server({.security = SmtpSecurity::kStartTls});
  const auto sender = std::make_shared<TZeltMail>();
  server.Configure(*sender);
  sender->IsHTML = true;
  // The invoice sends through this same object, so changes made to sender later, such as
  // UseThread, apply to its next mail.
  nfe_.MAIL = sender;
  TZeltNFeDANFCeFortes report;
  report.SetPathPDF(folder_ / "impressões");
  nfe_.SetDANFE(&report);
  NotaFiscal& invoice = Issue(PlainNFCe());
  const std::string key = invoice.NumID();

  // The file is removed as soon as the send returns, which on the thread is before the mail has left.
  std::vector<Bytes> pdfs;
  // The hook runs while the PDF still exists and keeps its bytes, one entry for each mail, to
  // compare with the attachment that arrives.
  sender->OnBeforeMailProcess = [&](TZeltMail&) { pdfs.push_back(ReadFileBytes(report.ArquivoPDF())); };
  for (const bool threaded : {false, true}) {
    sender->UseThread = threaded;
    invoice.EnviarEmail(
        {.sPara = "cliente@example.com", .sAssunto = "Sua nota eletrônica", .sMensagem = {"<p>Olá, João</p>"}}, true,
        false);
    // Checked before the wait, so in the threaded round the file must be gone whether or not the
    // thread has finished.
    EXPECT_FALSE(FileExists(report.ArquivoPDF()));
    // Waiting here keeps the two mails in order: index 0 is the direct one and index 1 the
    // threaded one, in both mails and pdfs.
    sender->WaitForSends();
  }

  const std::vector<ReceivedMail> mails = server.Mails();
  ASSERT_EQ(mails.size(), 2u);
  ASSERT_EQ(pdfs.size(), 2u);
  EXPECT_EQ(server.LoginAttempts(), 2);
  for (const int i : {0, 1}) {
    const std::vector<ReceivedPart>& parts = mails[i].parts;
    EXPECT_EQ(FindHeader(mails[i].headers, "Subject"), "Sua nota eletrônica");
    // The parts are numbered as the leaves of this tree from left to right: 0 is the plain text, 1
    // the HTML, 2 the XML and 3 the PDF.
    ASSERT_EQ(mails[i].structure,
              "multipart/alternative(text/plain,multipart/related(text/html,application/xml,application/pdf))");
    // Only HTML was given as the message, so the plain text alternative is derived from it by
    // dropping the tags.
    EXPECT_EQ(parts[0].content, "Olá, João\r\n");
    EXPECT_EQ(parts[1].content, "<p>Olá, João</p>\r\n");
    EXPECT_EQ(parts[2].name, key + "-nfe.xml");
    EXPECT_EQ(parts[2].content, Stored(key + "-nfe.xml"));
    // The attachment equals the stored file byte for byte, and its signature still verifies after
    // the trip through the mail encoding.
    EXPECT_TRUE(XmlsecVerifies(parts[2].content));
    EXPECT_EQ(parts[3].name, key + "-nfe.pdf");
    EXPECT_TRUE(parts[3].content == pdfs[i]);
    EXPECT_TRUE(HasInOrder(PdfText(parts[3].content), {AgruparChaveAcesso(key), invoice.NFe.procNFe.nProt}));
  }
}

}  // namespace
}  // namespace zelt::test
