// The sample invoices, judged by xmllint and the authority's schemas.
#include <gtest/gtest.h>

#include <map>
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

using NamedTypes = std::map<std::string, TZeltXmlNode>;

// Collects "parent/child" for each element declared below a node of the schema.
void CollectDeclared(const NamedTypes& types, TZeltXmlNode node, const std::string& parent,
                     std::set<std::string>& paths) {
  for (const TZeltXmlNode child : node.Childrens()) {
    const std::string name = child.Name() == "element" ? child.Attribute("name").Content() : "";
    // The groups of the simplified "easy invoice" are filled by the authority's own application.
    if (IsOneOf(name, "infProdNFF", "infProdEmb", "infSolicNFF")) continue;
    if (!name.empty() && !parent.empty()) paths.insert(parent + "/" + name);
    const auto type = types.find(child.Attribute("type").Content());
    CollectDeclared(types, type == types.end() ? child : type->second, name.empty() ? parent : name, paths);
  }
}

void StrikeWritten(TZeltXmlNode node, std::set<std::string>& paths) {
  for (const TZeltXmlNode child : node.Childrens()) {
    paths.erase(std::string(node.Name()) + "/" + std::string(child.Name()));
    StrikeWritten(child, paths);
  }
}

TEST(Schema, HasNoElementThatTheSamplesLeaveOut) {
  SKIP_WITHOUT_SCHEMAS();
  TZeltXmlDocument layout, basic_types, document;
  layout.LoadFromFile(SchemasFolder() + "leiauteNFe_v4.00.xsd");
  basic_types.LoadFromFile(SchemasFolder() + "DFeTiposBasicos_v1.00.xsd");
  NamedTypes types;
  for (const TZeltXmlNode schema : {layout.Root(), basic_types.Root()}) {
    for (const TZeltXmlNode type : schema.FindAll("complexType")) types[type.Attribute("name").Content()] = type;
  }
  std::set<std::string> unused;
  CollectDeclared(types, types.at("TNFe"), "", unused);
  ASSERT_GT(unused.size(), 700u);

  for (NamedInvoice& sample : AllGroupsInvoices()) {
    if (sample.nfe.infNFe.Versao < 4) continue;
    document.LoadFromXml(WriteInvoice(sample.nfe).xml);
    StrikeWritten(document.Root(), unused);
  }
  const std::set<std::string> expected = {
      "ICMS53/adRemICMSDif", "ICMS53/qBCMonoDif",  // optional, and not in the model
      "entrega/CNPJ",        "retirada/CPF",       // the samples take the other side of the choice
      "infRespTec/hashCSRT", "infRespTec/idCSRT",  // from the writer's settings, not from the invoice
  };
  EXPECT_EQ(unused, expected);
}

}  // namespace
}  // namespace zelt::test
