// The component's tasks that join several services, or a service and the report or the mail.
#include "framework/mail/mail.h"
#include "nfe/correction_letters.h"
#include "nfe/report/danfe_report.h"
#include "nfe/services/voiding_service.h"
#include "support/authority/issuer.h"
#include "support/errors.h"
#include "support/smtp_server.h"
#include "support/xml_signature.h"

namespace zelt::test {
namespace {

constexpr char kReason[] = "Cliente desistiu da compra após a emissão";
// The length is given because a NUL among the bytes would end a plain C string early: 9 + 2 + 1 +
// 2 + 1 + 2 = 17. In SMTP a line with a lone dot ends the message, so this content also shows
// whether an attachment survives the transfer.
const Bytes kPdf("%PDF-1.4\n\xE2\xE3\0\r\n.\r\n", 17);

// Takes the place of a real report: printing notes the invoice number, and the PDF methods write
// kPdf to a temporary folder and hand its path to SetArquivoPDF. The using line keeps the base's
// overloads of the two PDF names visible, which the overrides would otherwise hide.
class RecordingReport : public TZeltDFeDANFeReport {
 public:
  using TZeltDFeDANFeReport::ImprimirDANFEPDF, TZeltDFeDANFeReport::ImprimirEVENTOPDF;

  void ImprimirDANFE(const TNFe* nfe) override { printed.push_back(nfe->Ide.nNF); }
  void ImprimirDANFEPDF(const TNFe*) override { SetArquivoPDF(folder_.Write("cupom é.pdf", kPdf)); }
  void ImprimirEVENTOPDF(const TNFe*) override { SetArquivoPDF(folder_.Write("evento.pdf", kPdf)); }

  std::vector<int> printed;

 private:
  TempFolder folder_;
};

class Operations : public IssuerTest {
 protected:
  // Leaves the key of the invoice unset, since the component has to fill it in from the loaded
  // document. The returned reference points into the batch, so a caller can still change the event
  // before it is sent.
  static TInfEvento& AddLetter(TEventoNFe& batch, const std::string& text) {
    TInfEvento& event = batch.Evento.New().InfEvento;
    event.tpEvento = TZeltTipoEvento::teCCe;
    event.dhEvento = DateTime::Now();
    event.detEvento.xCorrecao = text;
    return event;
  }
};

TEST_F(Operations, PrintsOnlyWhatWasConfirmed) {
  RecordingReport report;
  nfe_.SetDANFE(&report);
  for (const int number : {1, 2, 3}) Add(PlainNFe(), number);
  // The last argument is a position counted from 0, so the refused document is number 2 and the
  // report sees 1 and 3.
  authority_.Next(Mishap::RejectItem(778, "Rejeição: NCM inexistente", 1));
  nfe_.Enviar(1);
  EXPECT_EQ(report.printed, (std::vector{1, 3}));
}

TEST_F(Operations, CancelsEveryDocumentAndKeepsTheReasonOfAFailure) {
  EXPECT_EQ(ErrorOf([&] { nfe_.Cancelamento(kReason); }), "ERRO: Nenhuma Nota Fiscal Eletrônica Informada!");
  EXPECT_EQ(ErrorOf([&] { nfe_.Consultar(); }), "ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!");
  // The XML is built but not sent, so the authority has no record of these invoices when the
  // cancellation asks about them.
  for (const int number : {1, 2}) Add(PlainNFe(), number).GerarXML();
  EXPECT_TRUE(Contains(ErrorOf([&] { nfe_.Cancelamento(kReason); }), "não consta na base"));
  nfe_.Enviar(1);

  // The mishap is tied to the event service because a cancellation also calls the situation
  // service, which must succeed here for the event to be reached.
  authority_.Next(Service::kEvent, Mishap::Reject(656, "Rejeição: Consumo indevido"));
  EXPECT_EQ(ErrorOf([&] { nfe_.Cancelamento(kReason); }), "Rejeição: Consumo indevido");
  authority_.Next(Service::kEvent, Mishap::Text("fora do ar"));
  EXPECT_EQ(ErrorOf([&] { nfe_.Cancelamento(kReason); }), "Erro ao obter resposta do webservice.\r\nfora do ar");
  authority_.Next(Service::kEvent, Mishap::RejectItem(501, "Rejeição: Prazo de Cancelamento Superior ao Previsto"));
  EXPECT_EQ(ErrorOf([&] { nfe_.Cancelamento(kReason); }), "Rejeição: Prazo de Cancelamento Superior ao Previsto");
  authority_.Next(Service::kEvent, Mishap::RejectItem(501, ""));  // a refusal that gives no reason
  // Without a reason to show, the error falls back on the general text and has no second line,
  // unlike the plain text reply above.
  EXPECT_EQ(ErrorOf([&] { nfe_.Cancelamento(kReason); }), "Erro ao obter resposta do webservice.");

  EXPECT_TRUE(nfe_.Cancelamento(kReason, 9));
  settings_.Geral.AtualizarXMLCancelado = true;
  EXPECT_TRUE(nfe_.Consultar());
  for (const NotaFiscal& invoice : nfe_.NotasFiscais) {
    EXPECT_TRUE(authority_.IsCancelled(invoice.NumID()) && invoice.Cancelada());
    EXPECT_TRUE(XmlsecVerifies(Stored(invoice.NumID() + "-nfe.xml")));
  }
  // A query by key leaves the list empty, even when the key belongs to an invoice that was loaded.
  EXPECT_TRUE(nfe_.Consultar(nfe_.NotasFiscais[0].NFe.procNFe.chNFe));
  EXPECT_TRUE(nfe_.NotasFiscais.Empty());
}

// When the log takes errors, a failed cancellation is written there instead of being thrown, and
// the call returns false after trying the remaining documents.
TEST_F(Operations, AFailureThatTheLogTakesLeavesTheOtherDocumentsToBeCancelled) {
  struct Case {
    Service service;
    Mishap mishap;
    int failing;  // documents, from the first
  };
  const Case cases[] = {
      {Service::kSituation, Mishap::Reject(656, "Rejeição: Consumo indevido"), 1},
      {Service::kEvent, Mishap::Reject(656, "Rejeição: Consumo indevido"), 1},
      // The batch is processed, but the event of each document is refused.
      {Service::kEvent, Mishap::RejectItem(501, "Rejeição: Prazo de Cancelamento Superior ao Previsto"), 2},
  };
  log_takes_errors_ = true;
  int number = 0;  // each case its own documents, since the authority remembers what it cancelled
  for (const auto& [service, mishap, failing] : cases) {
    // A mishap carries its reason either for the whole request or for the item. Both must reach
    // the log in the same form, as in "ERRO: Rejeição: Consumo indevido".
    const std::string reason = "ERRO: " + (mishap.rejection ? mishap.rejection : mishap.item_rejection)->xMotivo;
    nfe_.NotasFiscais.Clear();
    for (int i = 0; i < 2; ++i) Add(PlainNFe(), ++number);
    ASSERT_TRUE(nfe_.Enviar(1));
    // Here the mishap is repeated for a number of calls. Documents are cancelled in separate
    // requests, so with failing at 1 the first stays valid and the second is cancelled, and with 2
    // both stay valid.
    authority_.Next(service, mishap, failing);
    // Emptied after the sending, so that the count below covers the cancellation alone.
    log_.clear();
    EXPECT_FALSE(nfe_.Cancelamento(kReason));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(authority_.IsCancelled(nfe_.NotasFiscais[i].NumID()), i >= failing) << i;
    EXPECT_EQ(std::ranges::count(log_, reason), failing) << reason;
  }
}

TEST_F(Operations, EventsAreCompletedFromTheirDocument) {
  EXPECT_EQ(ErrorOf([&] { nfe_.EnviarEvento(1); }), "ERRO: Nenhum Evento adicionado ao Lote");
  NotaFiscal& invoice = Issue();
  // The event type is deliberately wrong: sending a correction letter must set it, which shows in
  // the 110110 of the id below. The id also holds the invoice key and the sequence 01, neither of
  // which was given.
  AddLetter(nfe_.CartaCorrecao.CCe, "O endereço correto é Praça da Sé, 101").tpEvento = TZeltTipoEvento::teNaoMapeado;
  EXPECT_TRUE(nfe_.EnviarCartaCorrecao(1));
  TInfEventoCollection& events = nfe_.EventoNFe.Evento;
  EXPECT_EQ(events[0].InfEvento.id, "ID110110" + invoice.NumID() + "01");
  EXPECT_EQ(events[0].RetInfEvento.cStat, 135);

  invoice.NFe.procNFe = {};  // so that the protocol must be asked for
  events[0].InfEvento.tpEvento = TZeltTipoEvento::teCancelamento;
  events[0].InfEvento.detEvento.xJust = kReason;
  EXPECT_TRUE(nfe_.EnviarEvento(2));
  EXPECT_TRUE(authority_.IsCancelled(invoice.NumID()));

  // Punctuation is dropped before the search, so the error names the key as 3526.
  events[0].InfEvento.chNFe = "35.26";
  EXPECT_EQ(ErrorOf([&] { nfe_.EnviarEvento(3); }), "Não existe NFe com a chave [3526] carregada");
  // One event plus 20 makes 21. The event with the unknown key is still in the batch, so this also
  // shows that the size is checked before the keys.
  for (int i = 0; i < 20; ++i) events.New();
  EXPECT_TRUE(ErrorOf([&] { nfe_.EnviarEvento(3); }).ends_with("(máximo de 20) excedido. Quantidade atual: 21"));
}

TEST_F(Operations, AVoidingThatFailsItsChecksLeavesNoResults) {
  const TNFeInutilizacao& service = nfe_.WebServices.Inutilizacao;
  EXPECT_TRUE(nfe_.Inutilizar("11.222.333/0001-81", kReason, 2026, 1, 10, 12));
  EXPECT_EQ(service.cStat, 102);
  // The CNPJ is refused before anything is sent. The results of the successful call above must be
  // gone by then, or a caller would read its 102 as the outcome of this one.
  EXPECT_EQ(ErrorOf([&] { nfe_.Inutilizar("11.222", kReason, 2026, 1, 20, 22); }), "CNPJ: 11222, inválido.");
  EXPECT_EQ(service.cStat, 0);
  EXPECT_EQ(service.Protocolo + service.NomeArquivo, "");
}

TEST_F(Operations, MailsAnInvoiceAndAnEventWithTheirPdfs) {
  const DocumentMail letter{.sPara = "cliente@example.com",
                            .sAssunto = "Sua nota eletrônica",
                            .sMensagem = {"Olá"},
                            .sBCC = {"contador@example.com"}};
  NotaFiscal& invoice = Issue(PlainNFCe());
  EXPECT_EQ(ErrorOf([&] { invoice.EnviarEmail(letter); }), "Componente ZeltMail não associado");
  EXPECT_EQ(ErrorOf([&] { invoice.Imprimir(); }), "Componente DANFCe não associado.");
  EXPECT_EQ(ErrorOf([&] { nfe_.ImprimirEvento(); }), "Componente DANFE não associado.");

  const SmtpServer server;
  const auto mail = std::make_shared<TZeltMail>();
  server.Configure(*mail);
  mail->OnBeforeMailProcess = [&](TZeltMail&) { EXPECT_EQ(nfe_.Status(), TStatusZeltNFe::stNFeEmail); };
  nfe_.MAIL = mail;
  RecordingReport report;
  nfe_.SetDANFE(&report);
  invoice.EnviarEmail(letter, true, false);
  // The file is removed once the mail is sent, while the attachment checked further down still has
  // its bytes.
  EXPECT_FALSE(FileExists(report.ArquivoPDF()));

  AddLetter(nfe_.EventoNFe, "Primeira correção, já enviada");
  nfe_.EnviarEvento(1);
  // Changed after the sending, so the mailed XML must be made from the event as it stands now and
  // not from the one already sent.
  nfe_.EventoNFe.Evento[0].InfEvento.detEvento.xCorrecao = "Segunda correção, ainda por enviar";
  nfe_.EnviarEmailEvento(letter);

  const std::vector<ReceivedMail> mails = server.Mails();
  ASSERT_EQ(mails.size(), 2u);
  // A missing part gives empty bytes, so the comparison fails instead of the test crashing. The
  // index must be valid, which the assertion on the size ensures.
  const auto attachment = [&](int index, const std::string& name) {
    for (const ReceivedPart& part : mails[index].parts) {
      if (part.name == name) return part.content;
    }
    return Bytes();
  };
  EXPECT_EQ(mails[0].recipients.size(), 2u);
  EXPECT_EQ(attachment(0, invoice.NumID() + "-nfe.xml"), invoice.XMLOriginal());
  EXPECT_EQ(attachment(0, "cupom é.pdf"), kPdf);
  // The mail of an event goes to the main address alone, although the same letter names a blind
  // copy that the invoice mail did use.
  EXPECT_EQ(mails[1].recipients, Strings{"cliente@example.com"});
  EXPECT_TRUE(Contains(attachment(1, "110110" + invoice.NumID() + "01-procEventoNFe.xml"), "Segunda correção"));
  EXPECT_EQ(attachment(1, "evento.pdf"), kPdf);

  // The server refuses this recipient. The status must return to idle after a failure too, not
  // just after a delivery.
  EXPECT_THROW(invoice.EnviarEmail({.sPara = "recusado@example.com"}), std::exception);
  EXPECT_EQ(nfe_.Status(), TStatusZeltNFe::stIdle);
}

}  // namespace
}  // namespace zelt::test
