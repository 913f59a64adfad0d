// The sample invoices, judged by xmllint and the authority's schemas.
#include <gtest/gtest.h>

#include <set>

#include "common/numbers.h"
#include "document/writer/nfe_xml_writer.h"
#include "support/fake_clock.h"
#include "support/invoices/invoices.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

// The schemas demand a signature, but cannot tell a true one.
WrittenInvoice WriteSigned(TNFe& nfe) {
  nfe.signature = {.DigestValue = "QUJD", .SignatureValue = "QUJD", .X509Certificate = "QUJD"};
  return WriteInvoice(nfe);
}

TEST(Schema, AcceptsEverySampleInvoice) {
  SKIP_WITHOUT_SCHEMAS();
  const FakeClock clock;
  for (NamedInvoice& sample : AllGroupsInvoices()) {
    SCOPED_TRACE(sample.name);
    const WrittenInvoice written = WriteSigned(sample.nfe);
    EXPECT_EQ(written.alerts, Strings{});
    EXPECT_TRUE(MatchesSchema(written.xml, "nfe_v" + FormatFixed(sample.nfe.infNFe.Versao, 2) + ".xsd"));
  }
}

TEST(Schema, AcceptsAnAuthorizedInvoice) {
  SKIP_WITHOUT_SCHEMAS();
  TNFe nfe = PlainNFe();
  WriteInvoice(nfe);
  nfe.procNFe = {.verAplic = "SP_1",
                 .chNFe = nfe.infNFe.ID.substr(3),
                 .dhRecbto = nfe.Ide.dEmi,
                 .nProt = "135260000000001",
                 .digVal = "QUJD",
                 .cStat = 100,
                 .xMotivo = "Autorizado o uso da NF-e"};
  EXPECT_TRUE(MatchesSchema(WriteSigned(nfe).xml, "procNFe_v4.00.xsd"));
}

// Collects "parent/child" for each element declared below a node of the schema.
void CollectDeclared(TZeltXmlNode node, const std::string& parent, std::set<std::string>& paths) {
  for (const TZeltXmlNode child : node.Childrens()) {
    const std::string name = child.Name() == "element" ? child.Attribute("name").Content() : "";
    // The groups of the simplified "easy invoice" are filled by the authority's own application.
    if (IsOneOf(name, "infProdNFF", "infProdEmb", "infSolicNFF")) continue;
    if (IsOneOf(name, "imposto", "impostoDevol", "gCred", "obsItem", "DFeReferenciado", "gCompraGov", "gPagAntecipado",
                "ISTot", "IBSCBSTot")) {
      continue;  // taxes
    }
    if (!name.empty() && !parent.empty()) paths.insert(parent + "/" + name);
    CollectDeclared(child, name.empty() ? parent : name, paths);
  }
}

void StrikeWritten(TZeltXmlNode node, std::set<std::string>& paths) {
  for (const TZeltXmlNode child : node.Childrens()) {
    paths.erase(std::string(node.Name()) + "/" + std::string(child.Name()));
    StrikeWritten(child, paths);
  }
}

TEST(Schema, HasNoElementOutsideTheTaxesThatTheSamplesLeaveOut) {
  SKIP_WITHOUT_SCHEMAS();
  TZeltXmlDocument document;
  document.LoadFromFile(SchemasFolder() + "leiauteNFe_v4.00.xsd");
  std::set<std::string> unused;
  for (const TZeltXmlNode type : document.Root().FindAll("complexType")) {
    if (type.Attribute("name").Content() == "TNFe") CollectDeclared(type, "", unused);
  }
  ASSERT_GT(unused.size(), 300u);

  for (NamedInvoice& sample : AllGroupsInvoices()) {
    if (sample.nfe.infNFe.Versao < 4) continue;
    document.LoadFromXml(WriteInvoice(sample.nfe).xml);
    StrikeWritten(document.Root(), unused);
  }
  EXPECT_EQ(Join({unused.begin(), unused.end()}, " "), "");
}

}  // namespace
}  // namespace zelt::test
