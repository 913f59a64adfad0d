/*
 * Joins a signed document and its protocol into one processed document and checks where the
 * builder takes each part from. Both may be given as text or read from files, and the protocol may
 * also be written from the builder's own fields. The tests set fields on builder_ and compare the
 * XML from GerarXML; fields set earlier in a test stay in force unless Assign replaces them.
 */
#include "nfe/services/processed_document.h"

#include <gtest/gtest.h>

#include "nfe/services/messages.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

constexpr char kDocument[] = R"(<NFe xmlns="urn:n"><infNFe Id="NFe3526">Pão</infNFe></NFe>)";

class ProcessedDocument : public testing::Test {
 protected:
  ProcessedDocument() { builder_.PathDFe = folder_.Write("nota.xml", kDocument); }

  static std::string Wrapped(const std::string& protocol) {
    return R"(<nfeProc xmlns="urn:n" versao="4.00">)" + (kDocument + protocol) + "</nfeProc>";
  }

  TempFolder folder_;
  TProcDFe builder_{"4.00", R"(xmlns="urn:n")", "nfeProc", "NFe"};
};

TEST_F(ProcessedDocument, NeedsBothParts) {
  builder_.XML_prot = "<protNFe/>";
  // The protocol is given as text but the document just as a path, and the result is empty rather
  // than an exception.
  EXPECT_EQ(builder_.GerarXML(), "");
  // The XML declaration must be removed, since it may not stand inside another element.
  builder_.XML_DFe = std::string("<?xml version='1.0'?>") + kDocument;
  EXPECT_EQ(builder_.GerarXML(), Wrapped("<protNFe/>"));

  builder_.Assign({.PathDFe = folder_ / "não existe.xml"});
  EXPECT_EQ(ErrorOf([&] { builder_.GerarXML(); }), "Arquivo não encontrado");
}

TEST_F(ProcessedDocument, TakesOnlyItsOwnProtocolFromAReceipt) {
  const std::string other = "<protNFe><infProt><chNFe>3326</chNFe><nProt>1</nProt></infProt></protNFe>";
  const std::string own = "<chNFe>3526</chNFe><nProt>2</nProt><x a='>'></x><!-- </protNFe> --></infProt></protNFe>";
  // Matches the other document's protocol on purpose: the choice must follow the key 3526 in the
  // document's Id, not this number.
  builder_.nProt = "1";
  builder_.PathRetConsReciDFe = folder_.Write("outro.xml", "<ret>" + other + "</ret>");
  EXPECT_EQ(builder_.GerarXML(), "");
  // The > in an attribute and the </protNFe> in a comment would end the protocol too early in a
  // plain text search. The missing Id is filled in from nProt 2, giving ID2.
  builder_.PathRetConsReciDFe = folder_.Write("recibo.xml", "<ret>" + other + "<protNFe><infProt>" + own + "</ret>");
  EXPECT_EQ(builder_.GerarXML(), Wrapped(R"(<protNFe><infProt Id="ID2">)" + own));
}

TEST_F(ProcessedDocument, WritesTheProtocolFromASituationOrFromItsFields) {
  builder_.xMotivo = "Autorizado & válido";
  // Works on a copy, so builder_ keeps its plain fields for the steps below.
  TProcDFe from_fields = builder_;
  EXPECT_TRUE(Contains(from_fields.GerarXML(), R"(<infProt Id="ID"><tpAmb>)"));
  builder_.nProt = "135";
  from_fields = builder_;
  EXPECT_TRUE(Contains(from_fields.GerarXML(), "<xMotivo>Autorizado &amp; válido</xMotivo>"));

  // The file wins over the field value 135. With status 101 the number comes from infCanc, 2, and
  // not from infProt, 1.
  builder_.PathRetConsSitDFe = folder_.Write(
      "situação.xml", "<cStat>101</cStat><infProt><nProt>1</nProt></infProt><infCanc><nProt>2</nProt></infCanc>");
  EXPECT_TRUE(Contains(builder_.GerarXML(), R"(<protNFe versao="4.00"><infProt Id="ID2">)"));
}

}  // namespace
}  // namespace zelt::test
