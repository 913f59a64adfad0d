/*
 * Requests, lists and revokes CSC codes for consumer invoices and checks that the caller can read
 * the codes in memory while the log and the stored files show asterisks. Call runs one operation,
 * codes_ shows what its answer held, and LogAndFiles gathers what was written so that one search
 * covers it. The folder and log are not emptied between calls, so a leak from an earlier call also
 * shows in later checks.
 */
#include <fmt/core.h>

#include "common/xml_text.h"
#include "nfe/services/csc_service.h"
#include "nfe/services/taxpayer_fixture.h"

namespace zelt::test {
namespace {

using enum TqrmIndOperacao;

class Csc : public TaxpayerTest {
 protected:
  Csc() {
    // The exchanges are stored as well, or the searches for leaked codes would have no files to
    // look through.
    settings_.Geral.ModeloDF = TqrmModeloDF::moNFCe;
    settings_.WebServices.Salvar = true;
  }

  bool Call(TqrmIndOperacao operation, int id = 0, const std::string& code = {}) {
    clock_.Sleep(std::chrono::seconds(1));  // or the stored files would replace each other
    return nfe_.AdministrarCSC("11222333", operation, id, code);
  }

  // Joins the log and the XML files in the folder as raw bytes, so a code is found even in an
  // answer that cannot be parsed.
  std::string LogAndFiles() const {
    std::string text = Log();
    for (const std::string& name : StoredNames("*.xml")) text += ReadFileBytes(folder_ / name);
    return text;
  }

  TAdministrarCSCNFCe& service_ = nfe_.WebServices.AdministrarCSCNFCe;
  // Must stay below service_: members are initialized in the order of their declaration, and this
  // one is reached through it.
  const TRetdadosCscCollection& codes_ = service_.retAdmCSCNFCe.dadosCsc;
};

TEST_F(Csc, RequestsListsAndRevokesCodesThatOnlyTheCallerSees) {
  ASSERT_TRUE(Call(ioNovoCSC));
  // A copy, because codes_ shows the answer of the latest call and the next one changes it.
  const std::string fresh = codes_[0].codigoCsc;
  EXPECT_TRUE(Contains(service_.EnvelopeSoap, "><cUF>35</cUF><versaoDados>1.00</versaoDados></nfeCabecMsg>"));
  EXPECT_FALSE(Contains(service_.DadosMsg, "dadosCsc"));

  ASSERT_TRUE(Call(ioConsultaCSC));
  ASSERT_EQ(codes_.Count(), 2);
  EXPECT_EQ(codes_[0].codigoCsc, kTestCsc);
  EXPECT_EQ(codes_[1].idCsc, 2);

  // The < and & must reach the authority as data, giving a plain mismatch. The search below looks
  // for "errado" alone, as escaping would alter the rest.
  EXPECT_TRUE(Contains(ErrorOf([&] { Call(ioRevogaCSC, 1, "<código & errado>"); }), "não possuem correspondência"));
  ASSERT_TRUE(Call(ioRevogaCSC, 1, kTestCsc));
  EXPECT_TRUE(Contains(authority_.LastRequest().document, "<idCsc>000001</idCsc>"));

  // Four calls were made, the failed revocation included, and each leaves four files: 4 x 4 = 16.
  EXPECT_EQ(StoredNames("*csc*.xml").size(), 16);
  const std::string kept = LogAndFiles();
  EXPECT_TRUE(Contains(kept, "<idCsc>000002</idCsc><codigoCsc>********</codigoCsc></dadosCsc>"));
  for (const std::string& secret : Strings{fresh, kTestCsc, "errado"}) EXPECT_FALSE(Contains(kept, secret)) << secret;
}

TEST_F(Csc, AWrongAnswerLeaksNoCode) {
  const std::string element = "<codigoCsc>SEGREDO</codigoCsc>";
  // Puts the code where a simple search for its element could miss it: escaped, under a prefix in
  // capitals, in CDATA, in a cut-off document or in the reason text.
  const Mishap mishaps[] = {
      Mishap::Text("<outro>" + element + "</outro>"),
      Mishap::Text("<erro>" + element + "</erro>", 500),
      Mishap::Text(EscapeXml(element)),
      Mishap::Text("<a:CODIGOCSC b='c'>SEGREDO"),
      Mishap::Text("<codigoCsc> <![CDATA[SEGREDO]]></codigoCsc>"),
      Mishap::Document("<retAdmCscNFCe><cStat>150</cStat>" + element),
      Mishap::Reject(154, "O código SEGREDO-REVOGADO não existe"),
      // The answer's own code, quoted in its reason as the XML escapes it.
      Mishap::Document("<retAdmCscNFCe><cStat>154</cStat><xMotivo>Rejeição: o código SEGREDO&amp;NOVO está ativo"
                       "</xMotivo><dadosCsc><idCsc>2</idCsc><codigoCsc>SEGREDO&amp;NOVO</codigoCsc></dadosCsc>"
                       "</retAdmCscNFCe>"),
  };
  for (const Mishap& mishap : mishaps) {
    authority_.Next(mishap);
    // The revoked code contains the same word as those in the answers, so the one search below
    // covers both request and answer.
    const std::string error = ErrorOf([&] { Call(ioRevogaCSC, 1, "SEGREDO-REVOGADO"); });
    EXPECT_NE(error, "(no exception)");
    EXPECT_FALSE(Contains(error + LogAndFiles(), "SEGREDO")) << error;
  }
}

TEST_F(Csc, AnAnswerWithManyCodesIsMaskedWhole) {
  constexpr int kCodes = 20000;
  std::string body = R"(<retAdmCscNFCe versao="1.00"><tpAmb>2</tpAmb><indOp>1</indOp><cStat>150</cStat>)"
                     "<xMotivo>Códigos ativos: SEGREDO-00001 e SEGREDO-19999</xMotivo>";
  // Five digits make entry 1 SEGREDO-00001 and the last one SEGREDO-19999, the two quoted in the
  // reason. The reason stands before the list, so masking it depends on codes that come later in
  // the answer.
  for (int i = 0; i < kCodes; ++i) {
    body += fmt::format("<dadosCsc><idCsc>{}</idCsc><codigoCsc>SEGREDO-{:05}</codigoCsc></dadosCsc>", i, i);
  }
  authority_.Next(Mishap::Document(body + "</retAdmCscNFCe>"));
  ASSERT_TRUE(Call(ioConsultaCSC));
  ASSERT_EQ(codes_.Count(), kCodes);
  EXPECT_EQ(codes_[kCodes - 1].codigoCsc, "SEGREDO-19999");
  const std::string kept = LogAndFiles();
  EXPECT_TRUE(Contains(kept, "Códigos ativos: ******** e ********"));
  EXPECT_FALSE(Contains(kept, "SEGREDO"));
}

}  // namespace
}  // namespace zelt::test
