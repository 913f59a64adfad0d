/*
 * Prints a receipt through a test CUPS server and looks for its protocol in the text of the
 * received job.
 */
#include "host_fixture.h"
#include "support/cups_server.h"

namespace zelt::test {
namespace {

TEST_F(Host, PrintsOnTheDefaultPrinter) {
  const CupsServer server({"caixa"});
  const std::string protocol = Issue(65).protocol;
  EXPECT_STREQ(api.ImprimirDANFE(0), "OK");
  EXPECT_TRUE(Contains(ToolOutput({"pdftotext", "-", "-"}, server.WaitForJob(1).data), protocol));
}

}  // namespace
}  // namespace zelt::test
