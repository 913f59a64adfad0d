#include "common/signature_text.h"

#include <gtest/gtest.h>

#include "common/exceptions.h"
#include "support/errors.h"

namespace zelt {
namespace {

TEST(SignatureText, TemplateCarriesItsArguments) {
  const std::string full = ModeloAssinaturaXml("NFe1", true, R"( Id="s")", TSSLDgst::dgstSHA256, R"( Id="v")");
  EXPECT_TRUE(XmlAssinado(full));
  EXPECT_EQ(ExtrairURI(full), "s");
  EXPECT_EQ(ExtrairURI(full, "SignatureValue"), "v");
  EXPECT_EQ(ExtrairURI(full, "Reference", "URI"), "#NFe1");
  EXPECT_EQ(ExtrairURI(full, "DigestMethod", "Algorithm"), "http://www.w3.org/2001/04/xmlenc#sha256");

  const std::string bare = ModeloAssinaturaXml("", false);
  EXPECT_EQ(ExtrairURI(bare, "Reference", "URI"), "");
  EXPECT_TRUE(bare.ends_with("<SignatureValue></SignatureValue><KeyInfo></KeyInfo></Signature>"));
}

TEST(SignatureText, ReferenceNeedsItsTagAndBothQuotes) {
  EXPECT_EQ(ExtrairURI(R"(<a Id="1"/>)", "b"), "");
  EXPECT_EQ(test::ErrorOf<EZeltDFeException>([] { ExtrairURI("<a Id="); }),
            "Não encontrei inicio do URI: aspas inicial");
  EXPECT_EQ(test::ErrorOf<EZeltDFeException>([] { ExtrairURI("<a Id=\"1"); }),
            "Não encontrei inicio do URI: aspas final");
}

TEST(SignatureText, NamespaceIsAddedOnlyWhereItLacks) {
  EXPECT_EQ(InserirNamespace(R"(<?xml version="1.0"?><p><NFe><x>é</x></NFe></p>)", "NFe", "u"),
            R"(<?xml version="1.0"?><NFe xmlns="u"><x>é</x></NFe>)");
  EXPECT_EQ(InserirNamespace(R"(<p><NFe xmlns="own">é</NFe></p>)", "NFe", "u"), R"(<NFe xmlns="own">é</NFe>)");
  EXPECT_EQ(InserirNamespace("<p>é</p>", "NFe", "u"), "");
}

// The worked example of the technical note that introduced the hash.
TEST(SignatureText, HashOfTheTechnicalResponsible) {
  EXPECT_EQ(HashSHA1Base64("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", "41180678393592000146558900000006041028190697"),
            "aWv6LeEM4X6u4+qBI2OYZ8grigw=");
}

}  // namespace
}  // namespace zelt
