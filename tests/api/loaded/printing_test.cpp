/*
 * Sends issued receipts to PDF files and to thermal printer ports, and searches the output for the
 * protocol or for an encoded word. A file in the till's folder serves as the printer's port, so
 * the bytes sent can be read back.
 */
#include "common/encoding.h"
#include "common/files.h"
#include "host_fixture.h"
#include "platform/code_page.h"
#include "platform/process.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

TEST_F(Host, SavesTheReceiptAsPdf) {
  const auto [key, protocol] = Issue(65);
  EXPECT_STREQ(api.SalvarDANFE(HostText(till.folder / "cupão.pdf")), "OK");
  EXPECT_TRUE(Contains(ToolOutput({"pdftotext", till.folder / "cupão.pdf", "-"}), protocol));

  // The name of the first call does not carry over.
  EXPECT_STREQ(api.SalvarDANFE(HostText(till.folder / "cupões")), "OK");
  // A name without .pdf is taken as a folder, and the file in it is named after the key.
  EXPECT_EQ(ListarArquivos(CaminhoComBarra(till.folder / "cupões") + key + "*.pdf").size(), 1u);

  // A plain file stands where a folder is needed, so saving fails whatever the permissions are.
  const std::string blocked = CaminhoComBarra(till.folder.Write("não é pasta", "x")) + "cupom.pdf";
  const std::string error = platform::FromHostText(api.SalvarDANFE(HostText(blocked)));
  EXPECT_TRUE(Contains(error, "não é pasta")) << error;
}

TEST_F(Host, PrintsOnAThermalPrinterAndChangesPortAfterAFailure) {
  const std::string protocol = Issue(65).protocol;
  const auto print = [&](const char* model, const std::string& port, const char* baud, const char* page) {
    return platform::FromHostText(api.ImprimirNFCeESCPOS(model, HostText(port), HostText(baud), page));
  };
  const auto printed = [&](const char* page) {
    const std::string file = till.folder / "impressão.txt";
    EXPECT_EQ(print("ppEscPosEpson", file, "9600", page), "OK");
    return ReadFileBytes(file);
  };

  const Bytes receipt = printed("pc860");
  EXPECT_TRUE(Contains(receipt, protocol));
  EXPECT_TRUE(Contains(receipt, "\x1D(k"));  // the QR code's command
  const Bytes word = TextoParaPaginaCodigo("Eletrônica", 860);
  // An empty page name must give code page 860, where "ô" is one byte, 93, and not the two of
  // UTF-8.
  EXPECT_TRUE(Contains(printed(""), word));
  EXPECT_TRUE(Contains(printed("pcUTF8"), "Eletrônica"));

  EXPECT_EQ(print("ppOutra", "COM1", "9600", ""), R"(ER|Valor inválido para o argumento modelo: "ppOutra")");
  EXPECT_TRUE(print("ppEscElgin", "COM1", "rápido", "").starts_with("ER|'rápido'"));

  // /dev/full opens, and then takes nothing.
  const std::string broken = platform::kIsWindows ? "TCP:127.0.0.1:" + std::to_string(ClosedPort()) : "/dev/full";
  EXPECT_TRUE(print("ppEscPosEpson", broken, "9600", "").starts_with("ER|"));
  // The failed port must not stay in use, so printing to the file works again.
  EXPECT_TRUE(Contains(printed("pc860"), word));
}

}  // namespace
}  // namespace zelt::test
