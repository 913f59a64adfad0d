// xmlsec1, as the outside judge and the outside maker of XML signatures.
#pragma once

#include <gtest/gtest.h>

#include "support/certificates.h"

namespace zelt::test {

// Whether the document's first signature holds, with a certificate that the test root issued. `signed_element` is the
// element whose Id the signature refers to: EXPECT_TRUE(XmlsecVerifies(xml, "infNFe")).
testing::AssertionResult XmlsecVerifies(std::string_view xml, const std::string& signed_element = "infNFe");

// Fills the empty Signature element that the document already holds (see ModeloAssinaturaXml, with X509Data).
std::string XmlsecSign(std::string_view xml, const std::string& signed_element = "infNFe",
                       const TestCertificate& signer = ClientCertificate());

}  // namespace zelt::test
