/*
 * Prints fiscal documents to a CUPS server that the test runs with two queues, then reads back
 * each job's queue, title, copies and PDF text. Jobs are awaited by number, so the order of the
 * print calls matters. The last part makes a queue reject jobs and names one that does not exist,
 * and checks both messages.
 */
#include "fixture.h"
#include "printing/page/danfce_report.h"
#include "support/cups_server.h"
#include "support/errors.h"

namespace zelt::test {
namespace {

TEST(PagePrinting, JobsReachTheirCupsQueue) {
  const CupsServer server({"balcão", "caixa"});
  const TNFe nfe = AuthorizedSale();
  TZeltNFeDANFCeFortes report;
  report.Impressora = "balcão";
  report.SetNumCopias(2);
  report.ImprimirDANFE(&nfe);
  const CupsServer::Job sale = server.WaitForJob(1);
  EXPECT_EQ(sale.printer, "balcão");
  EXPECT_EQ(sale.title, std::string(kKey) + "-nfe.xml");
  EXPECT_EQ(sale.copies, 2);
  EXPECT_TRUE(HasInOrder(PdfText(sale.data), {"Açúcar orgânico 1", "VALOR TOTAL R$ 12,00"}));

  report.SetNumCopias(0);  // which also leaves the choice of printer alone
  report.ImprimirEVENTO(&nfe);
  const CupsServer::Job cancellation = server.WaitForJob(2);
  // With zero copies set, the job goes out as a single copy to "caixa", although "balcão" was
  // assigned above.
  EXPECT_EQ(cancellation.printer, "caixa");
  EXPECT_EQ(cancellation.title, std::string(kKey) + "-cancelado-nfe.xml");
  EXPECT_EQ(cancellation.copies, 1);
  EXPECT_TRUE(HasInOrder(PdfText(cancellation.data), {"DOCUMENTO CANCELADO"}));

  const auto error = [&] { return ErrorOf([&] { report.ImprimirDANFEResumido(&nfe); }); };
  server.RejectJobs("caixa");
  EXPECT_TRUE(error().starts_with("Erro ao enviar dados para a impressora [caixa]: "));
  // The count goes back to one before a queue is named, since the zero set earlier leaves
  // Impressora out of the choice.
  report.SetNumCopias(1);
  report.Impressora = "depósito";
  EXPECT_EQ(error(), "Impressora não encontrada [depósito]");
}

}  // namespace
}  // namespace zelt::test
