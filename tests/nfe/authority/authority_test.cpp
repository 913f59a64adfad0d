// The test authority judges the library, so it is itself judged without it: xmlsec1 signs what it receives
// and xmllint reads its answers.
#include "support/authority/authority.h"

#include <fmt/core.h>

#include "common/compression.h"
#include "common/encoding.h"
#include "common/signature_text.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "nfe/authority/requests.h"
#include "support/fake_clock.h"
#include "support/invoices/invoices.h"
#include "support/tools.h"
#include "support/xml_signature.h"

namespace zelt::test {
namespace {

// The signature template goes in before the last closing tag, so it becomes the last child of the
// root, and its URI points at the Id of `element`. xmlsec1 then fills in the digest and signature
// value. The declaration has to go, because the result is embedded in a batch, where a second
// declaration would be malformed.
std::string Signed(std::string xml, const std::string& element) {
  xml.insert(xml.rfind("</"), ModeloAssinaturaXml(ExtrairURI(xml, element), true));
  return Trim(RemoverDeclaracaoXml(XmlsecSign(xml, element)));
}

// `code` is part of the access key, so the same number with another code is an invoice with a
// different key.
std::string SignedInvoice(int number, int code = 13572468) {
  TNFe nfe = PlainNFe();
  nfe.Ide.nNF = number;
  nfe.Ide.cNF = code;
  return Signed(Trim(WriteInvoice(nfe).xml), "infNFe");
}

// The Id carries letters before the key; keeping the digits leaves the key alone.
std::string KeyOf(const std::string& invoice) { return FiltrarDigitos(ExtrairURI(invoice, "infNFe")); }

// With `synchronous` at 1 the answer brings the result itself; with 0 it brings a receipt to poll
// with.
std::string Batch(const std::string& invoices, int synchronous = 1) {
  return Message("enviNFe", "4.00", fmt::format("<idLote>1</idLote><indSinc>{}</indSinc>{}", synchronous, invoices));
}

// The Id is built from the event type, the key and the sequence as two digits, so it has to change
// along with tpEvento or nSeqEvento.
std::string Cancellation(const std::string& key, const std::string& protocol) {
  const std::string info = fmt::format(
      R"(<infEvento Id="ID110111{0}01"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>{1}</CNPJ><chNFe>{0}</chNFe>)"
      "<dhEvento>2026-03-10T14:30:00-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
      R"(<verEvento>1.00</verEvento><detEvento versao="1.00"><descEvento>Cancelamento</descEvento><nProt>{2}</nProt>)"
      "<xJust>Emissão em duplicidade</xJust></detEvento></infEvento>",
      key, kIssuerCnpj, protocol);
  // Signing comes before wrapping: Signed puts the signature at the end of the root it gets, which
  // must be evento and not envEvento.
  return Message("envEvento", "1.00", "<idLote>7</idLote>" + Signed(Message("evento", "1.00", info), "infEvento"));
}

// Calls the authority directly, without a socket, and reduces each answer to its status codes, so
// that a test reads as a list of questions and replies.
class TestAuthority : public testing::Test {
 protected:
  // The statuses of the answer, in order. The answer is held against its schema.
  std::string Statuses(const std::string& envelope) {
    authority_.Answer(envelope);
    answer_ = authority_.LastRequest().answer;
    // The schema is named after the root and its version: retEnviNFe with versao 4.00 gives
    // retEnviNFe_v4.00.xsd.
    const std::string schema = fmt::format("{}_v{}.xsd", ExtrairEntreMarcas(answer_, "<", " "),
                                           ExtrairEntreMarcas(answer_, "versao=\"", "\""));
    if (!SchemasFolder().empty()) {
      EXPECT_TRUE(MatchesSchema(answer_, schema));
    }
    Strings statuses;
    // Each piece starts with a tag name, and closing tags start with a slash, so only opening
    // cStat tags match; the value follows those six characters. A batch status precedes those of
    // its items, as in "104 100".
    for (const std::string& piece : Split(answer_, '<')) {
      if (piece.starts_with("cStat>")) statuses.push_back(piece.substr(6));
    }
    return Join(statuses, " ");
  }
  std::string Ask(const std::string& document) { return Statuses(Envelope(document)); }

  // Declared before the authority, so that it is in place when the authority is constructed and
  // outlives it.
  FakeClock clock_;
  Authority authority_{{.listen = false}};
  // Kept so that a test can look past the statuses, but the next question overwrites it.
  std::string answer_;
};

// The steps build on each other: the same query is put before authorization, after it and after
// the cancellation, and each reply depends on what was registered until then.
TEST_F(TestAuthority, FollowsAnInvoiceFromAuthorizationToCancellation) {
  const std::string invoice = SignedInvoice(1), key = KeyOf(invoice);
  const std::string query =
      Message("consSitNFe", "4.00", "<tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chNFe>" + key + "</chNFe>");
  EXPECT_EQ(Ask(StatusQuery()), "107");
  EXPECT_EQ(Ask(query), "217");
  EXPECT_EQ(Ask(Batch(invoice)), "104 100") << authority_.LastRequest().fault;
  EXPECT_EQ(Ask(Batch(invoice)), "104 204");
  // Same number under another key, which is told apart from the plain repetition above.
  EXPECT_EQ(Ask(Batch(SignedInvoice(1, 86427531))), "104 539");
  EXPECT_EQ(Ask(query), "100 100");

  EXPECT_EQ(Ask(Cancellation(key, "135269999999999")), "128 222");
  const std::string cancellation = Cancellation(key, authority_.ProtocolOf(key));
  // The text changes after signing, so the digest no longer fits. The untouched cancellation is
  // accepted next, which shows that a refused one leaves the invoice as it was.
  EXPECT_EQ(Ask(ReplaceAll(cancellation, "duplicidade", "triplicidade")), "128 297");
  EXPECT_EQ(Ask(cancellation), "128 135") << authority_.LastRequest().fault;
  EXPECT_EQ(Ask(cancellation), "128 573");
  // The query's own status comes first, then that of the stored authorization, then that of the
  // cancellation event.
  EXPECT_EQ(Ask(query), "101 100 135");
  EXPECT_TRUE(XmlsecVerifies(answer_, "infEvento"));
}

TEST_F(TestAuthority, GivesAReceiptForACompressedBatch) {
  const std::string batch = kXmlDeclaration + Batch(SignedInvoice(1) + SignedInvoice(2), 0);
  // Items count from zero, so 1 is the second invoice. The reason holds characters that must be
  // escaped for the answer to stay well formed.
  authority_.Next(Mishap::RejectItem(778, "NCM <inexistente> & inválido", 1));
  // One poll finds the batch still in process; the one after it gets the result.
  authority_.StayInProcess(1);
  EXPECT_EQ(Statuses(Envelope(EncodeBase64(ComprimirGzip(batch)), "nfeDadosMsgZip")), "103");
  // The receipt number is taken with its tags, ready to be pasted into the poll.
  const std::string poll = Message("consReciNFe", "4.00", "<tpAmb>2</tpAmb>" + ExtrairTagXml(answer_, "nRec", {true}));
  EXPECT_EQ(Ask(poll), "105");
  EXPECT_EQ(Ask(poll), "104 100 778");
}

TEST_F(TestAuthority, RefusesWhatIsAlteredOrMalformed) {
  const std::string invoice = SignedInvoice(1);
  const std::string other_value = ExtrairTagXml(SignedInvoice(2), "SignatureValue");
  EXPECT_EQ(Ask(Batch(ReplaceAll(invoice, "<nNF>1<", "<nNF>2<"))), "104 297");
  // Here the invoice still fits its digest and only the signature value is foreign, so this covers
  // the other half of the verification.
  EXPECT_EQ(Ask(Batch(ReplaceAll(invoice, ExtrairTagXml(invoice, "SignatureValue"), other_value))), "104 297");
  EXPECT_TRUE(Contains(authority_.Answer(Envelope("<consStatServ>")), "soap:Fault"));

  // The cases above need no schemas and have already run when this skips the rest.
  SKIP_WITHOUT_SCHEMAS();
  EXPECT_EQ(Ask(ReplaceAll(StatusQuery(), "STATUS", "ESTADO")), "215");
  // The edit also breaks the signature, yet the reply is 225 for the whole batch and not 297 for
  // the item: the schema is checked first.
  EXPECT_EQ(Ask(Batch(ReplaceAll(invoice, "<nNF>1<", "<nNF>um<"))), "225");
  EXPECT_EQ(Ask(Cancellation(KeyOf(invoice), "123")), "128 493");
}

}  // namespace
}  // namespace zelt::test
