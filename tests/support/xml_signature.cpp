/*
 * Passes XML to xmlsec1 on standard input, either to check a signature or to create one, with keys
 * and certificates in a temporary folder that lasts until the tool has ended.
 */
#include "support/xml_signature.h"

#include "support/tools.h"

namespace zelt::test {

testing::AssertionResult XmlsecVerifies(std::string_view xml, const std::string& signed_element) {
  const TempFolder folder;
  const std::string root = folder.Write("root.pem", RootCertificate().certificate_pem);
  const ToolResult result =
      RunTool({"xmlsec1", "--verify", "--trusted-pem", root, "--id-attr:Id", signed_element, "-"}, xml);
  if (result.exit_code == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << result.err;
}

std::string XmlsecSign(std::string_view xml, const std::string& signed_element, const TestCertificate& signer) {
  const TempFolder folder;
  // Converted here because the pair is one argument: RunTool would take
  // "C:\key.pem,C:\certificate.pem" for a single path.
  const std::string key_and_certificate = ToolPath(folder.Write("key.pem", signer.key_pem)) + ',' +
                                          ToolPath(folder.Write("certificate.pem", signer.certificate_pem));
  return ToolOutput({"xmlsec1", "--sign", "--privkey-pem", key_and_certificate, "--id-attr:Id", signed_element, "-"},
                    xml);
}

}  // namespace zelt::test
