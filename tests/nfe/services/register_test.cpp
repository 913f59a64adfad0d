/*
 * Looks up taxpayers in the state register, checking the request that goes out and how the answer
 * is read. The fixture tests set a state or an identifier on service_ and run it against the test
 * authority; the last test parses a fixed text with no exchange at all. service_ is run twice in
 * one test, so what must not carry over from one query to the next is checked as well.
 */
#include "nfe/services/register_service.h"
#include "nfe/services/taxpayer_fixture.h"

namespace zelt::test {
namespace {

class Register : public TaxpayerTest {
 protected:
  TNFeConsultaCadastro& service_ = nfe_.WebServices.ConsultaCadastro;
};

TEST_F(Register, FindsATaxpayerByTheLastIdentifierGiven) {
  service_.SetIE("123456789");
  service_.SetCNPJ(kTestCnpj);
  service_.SetIE("");
  ASSERT_TRUE(service_.Executar()) << service_.Msg;
  // The CNPJ is directly followed by the end of infCons, so the IE set first has been displaced
  // and is not sent along.
  EXPECT_TRUE(Contains(service_.DadosMsg, "<UF>SP</UF><CNPJ>11222333000181</CNPJ></infCons>"));
  ASSERT_EQ(service_.RetConsCad.InfCad.Count(), 1);
  const TInfCadCollectionItem& taxpayer = service_.RetConsCad.InfCad[0];
  EXPECT_EQ(taxpayer.xFant, "PÃO & CAFÉ");
  EXPECT_EQ(taxpayer.dIniAtiv, DateTime(2010, 5, 3));
  EXPECT_EQ(taxpayer.cMun, 3550308);
  EXPECT_TRUE(Contains(Log(), "UF: SP \r\nConsulta: 10/03/2026 14:30:00 \r\n")) << Log();
  ExpectValidExchange("consCad_v2.00.xsd", "retConsCad_v2.00.xsd");

  service_.SetCPF("52998224725");
  EXPECT_FALSE(service_.Executar());
  EXPECT_EQ(service_.cStat, 259);
  // A failed query must also drop the taxpayer found by the one before.
  EXPECT_TRUE(service_.RetConsCad.InfCad.Empty());
}

TEST_F(Register, MatoGrossoGetsItsWrapperForThatCallOnly) {
  service_.UF = "mt";
  // The markup in the value must arrive as text inside a single IE element, not as a second one.
  service_.SetIE("1</IE><IE>2");
  EXPECT_FALSE(service_.Executar());
  EXPECT_EQ(authority_.LastRequest().section, "NFe_MT_H");
  EXPECT_TRUE(Contains(service_.EnvelopeSoap, "<soap12:Body><consultaCadastro xmlns="));
  EXPECT_TRUE(
      Contains(service_.EnvelopeSoap, "<IE>1&lt;/IE&gt;&lt;IE&gt;2</IE></infCons></ConsCad></nfeDadosMsg></cons"));
  // The extra wrapper is not kept in the service, so a later query for another state gets the
  // usual body.
  EXPECT_EQ(service_.BodyElement, "nfeDadosMsg");
}

TEST(RegisterAnswer, RestoresLeadingZerosAndKeepsEachAddress) {
  TRetConsCad answer;
  // The CNPJ has 13 digits and the CPF 10, each one short, so a zero is put in front. The middle
  // taxpayer has no address and must not inherit Cuiabá from the first.
  answer.XmlRetorno =
      R"(<retConsCad versao="2.00"><infCons><cStat>112</cStat><CNPJ>1222333000181</CNPJ>)"
      "<infCad><CPF>2998224725</CPF><ender><xMun>Cuiabá</xMun></ender></infCad><infCad><IE>2</IE></infCad>"
      "<infCad><dBaixa>2020-01-31-04:00</dBaixa><ender><xMun>Poconé</xMun></ender></infCad></infCons></retConsCad>";
  ASSERT_TRUE(answer.LerXML());
  EXPECT_EQ(answer.versao, "2.00");
  EXPECT_EQ(answer.CNPJ, "01222333000181");
  // The CPF belongs to a taxpayer in the list and must not be taken for the one in the header.
  EXPECT_EQ(answer.CPF, "");
  ASSERT_EQ(answer.InfCad.Count(), 3);
  EXPECT_EQ(answer.InfCad[0].CPF, "02998224725");
  EXPECT_EQ(answer.InfCad[0].xMun + '|' + answer.InfCad[1].xMun + '|' + answer.InfCad[2].xMun, "Cuiabá||Poconé");
  // The offset after the date is ignored and does not move the day.
  EXPECT_EQ(answer.InfCad[2].dBaixa, DateTime(2020, 1, 31));
}

}  // namespace
}  // namespace zelt::test
