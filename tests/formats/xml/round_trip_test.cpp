/*
 * Reads back the XML that the writer made and writes it again, expecting the same text both times.
 * This finds fields the reader misses, but not ones the writer leaves out, as those are absent
 * from both texts.
 */
#include <gtest/gtest.h>

#include "common/strings.h"
#include "formats/xml/nfe_xml_reader.h"
#include "support/fake_clock.h"
#include "support/invoices/invoices.h"

namespace zelt {
namespace {

void ExpectSameXmlAfterReading(TNFe& nfe) {
  TNFe read;
  TNFeXmlReader reader(read);
  reader.Arquivo = test::WriteInvoice(nfe).xml;
  reader.LerXml();
  // One element to a line, so that a failure shows as a diff.
  EXPECT_EQ(ReplaceAll(test::WriteInvoice(read).xml, "><", ">\n<"), ReplaceAll(reader.Arquivo, "><", ">\n<"));
}

TEST(XmlRoundTrip, EveryGroupOfEveryLayout) {
  const test::FakeClock clock;
  auto invoices = test::AllGroupsInvoices();
  ASSERT_FALSE(invoices.empty());
  for (auto& [name, nfe] : invoices) {
    SCOPED_TRACE(name);
    ExpectSameXmlAfterReading(nfe);
  }
}

TEST(XmlRoundTrip, AnAuthorizedSaleWithTheMostItemsAllowed) {
  const test::FakeClock clock;
  TNFe nfe = test::PlainNFCe(990);
  // The ampersand in the address checks that escaping survives the trip.
  nfe.infNFeSupl = {.qrCode = "https://example.com/qrcode?p=" + std::string(100, '1') + "|2&x",
                    .urlChave = "https://example.com/consulta"};
  nfe.signature = {.DigestValue = "QUJD", .SignatureValue = "REVG", .X509Certificate = "R0hJ"};
  nfe.procNFe = {.verAplic = "SP_1",
                 .dhRecbto = nfe.Ide.dEmi,
                 .nProt = "135260000000001",
                 .digVal = "QUJD",
                 .cStat = 100,
                 .xMotivo = "Autorização concedida"};
  // Makes sure the protocol data reached the text; without the wrapper the comparison could pass
  // while testing less.
  ASSERT_TRUE(test::WriteInvoice(nfe).xml.starts_with("<nfeProc"));
  ExpectSameXmlAfterReading(nfe);
}

}  // namespace
}  // namespace zelt
