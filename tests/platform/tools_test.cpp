// Other tests trust the outside judges, so the way to them must be able to say no.
#include "support/tools.h"

namespace zelt::test {
namespace {

TEST(Tools, CarryArgumentsFilesInputAndResults) {
  const TempFolder folder;
  // The script joins the file and standard input, so "pão " and "de mel" meet in one output. The
  // second argument holds a quote and a dollar sign, which must arrive without being interpreted.
  const ToolResult result = RunTool(
      {"sh", "-c", R"(cat "$1" -; printf %s "$2" >&2; exit 3)", "sh", folder.Write("ação", "pão "), "d'água $x"},
      "de mel\r\n");
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_EQ(result.out, "pão de mel\r\n");
  EXPECT_EQ(result.err, "d'água $x");
  // A missing program gives the shell's usual code 127 instead of an exception.
  EXPECT_EQ(RunTool({"no-such-program"}).exit_code, 127);
  EXPECT_NO_THROW(ToolOutput({"test", "-f", SourcePath("tests/CMakeLists.txt")}));
}

TEST(Tools, StopAServer) {
  // With exec the sleep takes over the shell's process, so stopping the server leaves no child
  // behind.
  const Process server({"sh", "-c", "echo ready; exec sleep 500"});
  server.WaitForOutput("ready");
  EXPECT_TRUE(server.Running());
  server.Stop();
  EXPECT_FALSE(server.Running());
}

TEST(Tools, ValidateAgainstASchema) {
  SKIP_WITHOUT_SCHEMAS();
  const auto request = [](const std::string& state) {
    return R"(<consStatServ xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><tpAmb>2</tpAmb><cUF>)" + state +
           "</cUF><xServ>STATUS</xServ></consStatServ>";
  };
  EXPECT_TRUE(MatchesSchema(request("35"), "consStatServ_v4.00.xsd"));
  // The schema wants a numeric state code, so a name must be refused.
  EXPECT_FALSE(MatchesSchema(request("São Paulo"), "consStatServ_v4.00.xsd"));
}

}  // namespace
}  // namespace zelt::test
