/*
 * Runs the test authority as a program of its own and talks to it with curl over mutual TLS. The
 * temporary folder is the meeting point: the program leaves its address, certificates and password
 * there, and the test drops commands into it. Each step waits for the program's output before
 * relying on what it announces.
 */
#include "common/files.h"
#include "common/xml_text.h"
#include "nfe/authority/requests.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

TEST(TestAuthorityProgram, ServesOnlyAClientWithItsCertificateAndObeysCommands) {
  const TempFolder folder;
  // Without --ignore-input the program ends once its input is closed, as the last check of this
  // test shows.
  const Process program({CaminhoAplicacao() + "durvo_test_authority", folder.Path(), "--ignore-input"});
  program.WaitForOutput("ready https://");
  // curl gets the client certificate as PEM; -nodes leaves the key unencrypted, so that nothing
  // asks for a password.
  ToolOutput({"openssl", "pkcs12", "-legacy", "-nodes", "-in", folder / "client.pfx", "-passin",
              "file:" + folder / "password.txt", "-out", folder / "client.pem"});
  Command call = {"curl",
                  "-sS",
                  "--noproxy",
                  "*",
                  "--cacert",
                  folder / "root.pem",
                  "--data-binary",
                  "@-",
                  ReadFileText(folder / "ready") + "NFe_SP_H/NfeStatusServico"};
  // No client certificate is given yet, so the call must fail in curl itself, not with a status in
  // an answer.
  EXPECT_NE(RunTool(call, Envelope(StatusQuery())).exit_code, 0);

  call.insert(call.end(), {"--cert", folder / "client.pem"});
  folder.Write("command", "reject 108 Serviço Paralisado");
  program.WaitForOutput("ok reject");
  EXPECT_EQ(ExtrairTagXml(ToolOutput(call, Envelope(StatusQuery())), "xMotivo"), "Serviço Paralisado");
  // The rejection was spent on one request, so the second query gets the normal status.
  EXPECT_EQ(ExtrairTagXml(ToolOutput(call, Envelope(StatusQuery())), "cStat"), "107");

  folder.Write("command", "quit");
  EXPECT_EQ(program.Wait().exit_code, 0);
  EXPECT_EQ(RunTool({CaminhoAplicacao() + "durvo_test_authority", folder.Path()}).exit_code, 0);  // its input is closed
}

}  // namespace
}  // namespace zelt::test
