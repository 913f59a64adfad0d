/*
 * Drives the invoice writer from a filled model to finished XML and checks the text, the alerts
 * and what the writer puts back into the model. The fixture binds one writer to one invoice, and
 * the tests change that invoice and write again, so they also cover what a repeated run keeps and
 * what it resets. Bad values are expected to become alerts beside a document that is still
 * written. Some results are compared with those of external tools, xmllint and openssl.
 */
#include "document/writer/nfe_xml_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/access_key.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "support/fake_clock.h"
#include "support/invoices/invoices.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

class NFeXmlWriter : public testing::Test {
 protected:
  // GerarXml is expected to return false in all these tests, including those that raise alerts, so
  // problems have to be read from ListaDeAlertas.
  std::string Write() {
    EXPECT_FALSE(writer.GerarXml());
    return writer.Document.Xml();
  }

  FakeClock clock;
  // Declared before the writer because members are constructed in order and the writer is built on
  // this object. Later changes to it are seen by the next Write, and the access key arrives in its
  // infNFe.ID.
  TNFe nfe = PlainNFCe();
  TNFeXmlWriter writer{nfe};
};

TEST_F(NFeXmlWriter, WritesAConsumerSaleByteForByte) {
  // The identifier is NFe followed by the 44-digit key: state 35, year and month 2603, the
  // issuer's CNPJ 11222333000181, model 65, series 001, number 000000123, emission type 1, the
  // code 48151623 and the check digit 4. The last two come back as cNF and cDV.
  EXPECT_EQ(Write(),
            R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe">)"
            R"(<infNFe Id="NFe35260311222333000181650010000001231481516234" versao="4.00">)"
            "<ide><cUF>35</cUF><cNF>48151623</cNF><natOp>Venda de producao propria</natOp><mod>65</mod>"
            "<serie>1</serie><nNF>123</nNF><dhEmi>2026-03-10T14:30:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
            "<cMunFG>3550308</cMunFG><tpImp>4</tpImp><tpEmis>1</tpEmis><cDV>4</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe>"
            "<indFinal>1</indFinal><indPres>1</indPres><procEmi>0</procEmi><verProc>Caixa 1.0</verProc></ide>"
            "<emit><CNPJ>11222333000181</CNPJ><xNome>Armazem Sao Joao Ltda</xNome><xFant>Emporio Pao &amp; Cafe</xFant>"
            "<enderEmit><xLgr>Praca da Se</xLgr><nro>100</nro><xCpl>Terreo</xCpl><xBairro>Se</xBairro>"
            "<cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF><CEP>01001000</CEP><cPais>1058</cPais>"
            "<xPais>BRASIL</xPais><fone>1133334444</fone></enderEmit><IE>110042490114</IE><CRT>3</CRT></emit>"
            R"(<det nItem="1"><prod><cProd>P1</cProd><cEAN>7891234567895</cEAN>)"
            "<xProd>NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xProd><NCM>17019900</NCM>"
            "<CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>6.0000000000</vUnCom><vProd>12.00</vProd>"
            "<cEANTrib>7891234567895</cEANTrib><uTrib>UN</uTrib><qTrib>2.0000</qTrib><vUnTrib>6.0000000000</vUnTrib>"
            "<indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>"
            "<vBC>12.00</vBC><pICMS>18.0000</pICMS><vICMS>2.16</vICMS></ICMS00></ICMS>"
            "<PIS><PISAliq><CST>01</CST><vBC>12.00</vBC><pPIS>1.6500</pPIS><vPIS>0.20</vPIS></PISAliq></PIS>"
            "<COFINS><COFINSAliq><CST>01</CST><vBC>12.00</vBC><pCOFINS>7.6000</pCOFINS><vCOFINS>0.91</vCOFINS>"
            "</COFINSAliq></COFINS></imposto></det>"
            "<total><ICMSTot><vBC>12.00</vBC><vICMS>2.16</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP>"
            "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>12.00</vProd>"
            "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI>"
            "<vIPIDevol>0.00</vIPIDevol><vPIS>0.20</vPIS><vCOFINS>0.91</vCOFINS><vOutro>0.00</vOutro><vNF>12.00</vNF>"
            "</ICMSTot></total><transp><modFrete>9</modFrete></transp>"
            "<pag><detPag><tPag>01</tPag><vPag>12.00</vPag></detPag></pag>"
            "<infAdic><infCpl>Obrigado pela preferencia</infCpl></infAdic></infNFe></NFe>\n");
  EXPECT_EQ(writer.ListaDeAlertas, Strings{});
  EXPECT_EQ(writer.ObterNomeArquivo(), "35260311222333000181650010000001231481516234-nfe.xml");
}

TEST_F(NFeXmlWriter, KeepsTheKeyItDrewAndForgetsOldAlerts) {
  // Zero asks the writer to draw a code. It is stored in the invoice, so the second Write finds it
  // and produces the same key and text.
  nfe.Ide.cNF = 0;
  nfe.Ide.natOp.clear();
  const std::string first = Write();
  EXPECT_NE(nfe.Ide.cNF, 0);
  EXPECT_TRUE(ChaveAcessoCorreta(nfe.infNFe.ID));
  EXPECT_EQ(Write(), first);
  // The empty natOp raises one alert in each run; a list that was not cleared would hold two.
  EXPECT_EQ(writer.ListaDeAlertas.size(), 1u);
}

TEST_F(NFeXmlWriter, ReportsANegativeNumberAndKeepsItsSignOutOfTheKey) {
  nfe.Ide.modelo = -65;
  nfe.Ide.serie = -1;
  nfe.Ide.nNF = -123;
  Write();
  // Drops the NFe prefix, leaving the digits of the key.
  const std::string key = nfe.infNFe.ID.substr(3);
  EXPECT_TRUE(key.size() == kKeyLength && EhNumero(key)) << key;
  // Positions 20 to 33 hold model, series and number, 2 + 3 + 9 digits. Each negative value counts
  // as zero there, since a minus sign would break the digits and the length.
  EXPECT_EQ(key.substr(20, 14), "00000000000000");
  // The check digit is computed from the 43 digits actually used, so the key stays consistent even
  // with the zeros.
  EXPECT_EQ(CalcularDigitoChave(key.substr(0, 43)), DigitoDaChave(key));
  // Counts the alerts that carry both the row and the reason, so reporting the same field twice
  // fails as well.
  const auto invalid = [&](std::string_view row) {
    return std::ranges::count_if(writer.ListaDeAlertas, [&](std::string_view line) {
      return Contains(line, row) && Contains(line, "- Conteúdo inválido.");
    });
  };
  for (const char* row : {"ID:B06/mod(", "ID:B07/serie(", "ID:B08/nNF("}) EXPECT_EQ(invalid(row), 1) << row;
}

TEST_F(NFeXmlWriter, ReportsAVersionThatIsNoNumberAndWritesTheOneItLaysOut) {
  // The written version follows the limits of the model: NAN and negative infinity become 0.00,
  // and positive infinity stops at 1000.00.
  const std::pair<double, const char*> cases[] = {{NAN, "0.00"}, {-INFINITY, "0.00"}, {INFINITY, "1000.00"}};
  for (const auto& [number, written] : cases) {
    nfe.infNFe.Versao = number;
    // A protocol number makes the writer wrap the invoice as a processed document, which adds two
    // more places for the version.
    nfe.procNFe.nProt = "135";
    const std::string xml = Write();
    // The processed document, the invoice and its protocol all carry it.
    EXPECT_EQ(ContarOcorrencias(xml, "versao=\"" + std::string(written) + "\""), 3) << number << xml;
    // Together with the count above this shows that no version attribute holds a different value.
    EXPECT_EQ(ContarOcorrencias(xml, "versao=\""), 3) << number;
    EXPECT_EQ(std::ranges::count_if(writer.ListaDeAlertas,
                                    [](std::string_view line) {
                                      return Contains(line, "ID:A02/versao(") && Contains(line, "- Conteúdo inválido.");
                                    }),
              1)
        << number;
  }
  nfe.infNFe.Versao = 4;
  Write();
  EXPECT_FALSE(Contains(Join(writer.ListaDeAlertas, "\n"), "A02"));
}

TEST_F(NFeXmlWriter, PutsTheTaxOfficeInTheKey) {
  nfe.Avulsa.CNPJ = kBuyerCnpj;
  Write();
  // Skips NFe, the state and the year and month, 3 + 2 + 4 characters, to reach the 14 digits of
  // the CNPJ.
  EXPECT_EQ(nfe.infNFe.ID.substr(9, 14), kBuyerCnpj);
}

TEST_F(NFeXmlWriter, WritesTheSignatureWhenTheOptionSays) {
  using enum TZeltTagAssinatura;
  // The three are an empty signature, one with a digest alone, and one with all its values but no
  // URI.
  const TSignature signatures[] = {{}, {.DigestValue = "QQ=="}, {"", "QQ==", "Qg==", "Qw=="}};
  // Each letter answers for one signature, in the order above. The pattern nny shows that a digest
  // alone does not count as signed.
  const std::pair<TZeltTagAssinatura, std::string> cases[] = {
      {taSempre, "yyy"}, {taNunca, "nnn"}, {taSomenteSeAssinada, "nny"}, {taSomenteParaNaoAssinada, "ynn"}};
  for (const auto& [option, expected] : cases) {
    writer.Opcoes.GerarTagAssinatura = option;
    std::string written;
    for (const TSignature& signature : signatures) {
      nfe.signature = signature;
      const std::string xml = Write();
      // The reference is looked for with the invoice's own identifier, although none of the
      // signatures gives a URI.
      written += Contains(xml, "<Reference URI=\"#" + nfe.infNFe.ID + "\">") ? 'y' : 'n';
    }
    EXPECT_EQ(written, expected);
  }
}

TEST_F(NFeXmlWriter, WrapsAnAuthorizedInvoiceWithoutChangingIt) {
  // The line feed at the end is cut because the wrapped form continues directly with the protocol.
  const std::string bare = Trim(Write());
  nfe.procNFe = {.verAplic = "SP_1",
                 .chNFe = "35",
                 .dhRecbto = DateTime(2026, 3, 10, 14, 31),
                 .nProt = "135",
                 .cStat = 100,
                 .xMotivo = "Autorizado  & válido"};
  // The invoice must reappear byte for byte, as any change inside it would invalidate a signature.
  // The reason text keeps its double blank and accent, and only the ampersand is escaped.
  EXPECT_EQ(Write(),
            R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00">)" + bare +
                R"(<protNFe versao="4.00"><infProt><tpAmb>1</tpAmb><verAplic>SP_1</verAplic><chNFe>35</chNFe>)"
                "<dhRecbto>2026-03-10T14:31:00-03:00</dhRecbto><nProt>135</nProt><digVal></digVal>"
                "<cStat>100</cStat><xMotivo>Autorizado  &amp; válido</xMotivo></infProt></protNFe></nfeProc>\n");
  // Under version 3.00 the receipt time is written without its offset from UTC.
  nfe.infNFe.Versao = 3.00;
  EXPECT_EQ(ExtrairTagXml(Write(), "dhRecbto"), "2026-03-10T14:31:00");
}

TEST_F(NFeXmlWriter, UsesCdataOnlyForTheOlderQrCode) {
  nfe.infNFeSupl = {.qrCode = "http://q?p=1|2&x", .urlChave = "http://c"};
  EXPECT_EQ(ExtrairTagXml(Write(), "infNFeSupl"), "<qrCode>http://q?p=1|2&amp;x</qrCode><urlChave>http://c</urlChave>");
  // What is spliced into a signed invoice is what the whole invoice would hold, an empty element included.
  nfe.infNFeSupl.urlChave.clear();
  EXPECT_EQ(writer.SupplementXml(),
            "<infNFeSupl><qrCode>http://q?p=1|2&amp;x</qrCode><urlChave></urlChave></infNFeSupl>");
  // SupplementXml has to match this part of the full document exactly, or splicing it in would
  // give another text than writing the invoice anew.
  EXPECT_TRUE(Contains(Write(), writer.SupplementXml()));
  nfe.infNFe.Versao = 3.10;
  nfe.infNFeSupl.qrCode = "http://q?chNFe=1&tpAmb=2";
  EXPECT_EQ(ExtrairTagXml(Write(), "infNFeSupl"), "<qrCode><![CDATA[http://q?chNFe=1&tpAmb=2]]></qrCode>");
}

TEST_F(NFeXmlWriter, WritesOnlyTheHashOfTheSecurityCode) {
  // These values are decoys: the number and hash written come from the writer's own IdCSRT and
  // CSRT.
  nfe.infRespTec = {.CNPJ = kBuyerCnpj, .idCSRT = 9, .hashCSRT = "stale"};
  writer.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  // A code without its number is not enough, so neither element appears.
  EXPECT_FALSE(Contains(Write(), "CSRT"));
  writer.IdCSRT = 1;
  const std::string xml = Write();
  // openssl repeats the calculation independently: SHA-1 over the code followed by the 44 digits
  // of the key, kept as raw bytes and then encoded in base64. Trim removes the line end that the
  // tool adds.
  const Bytes digest = ToolOutput({"openssl", "sha1", "-binary"}, writer.CSRT + nfe.infNFe.ID.substr(3));
  EXPECT_EQ(ExtrairTagXml(xml, "hashCSRT"), Trim(ToolOutput({"openssl", "base64"}, digest)));
  EXPECT_EQ(ExtrairTagXml(xml, "idCSRT"), "01");
  EXPECT_FALSE(Contains(xml, writer.CSRT));
}

TEST_F(NFeXmlWriter, StaysWellFormedWhateverTheTextsHold) {
  // Mixes markup, an end of CDATA outside any section, control characters and U+FFFF, which XML
  // 1.0 forbids, and the byte FF, which never occurs in UTF-8.
  const std::string hostile = "<a b=\"&\x01\x08\xFF]]> ação <![CDATA[ \xEF\xBF\xBF";
  nfe.Emit.xNome = nfe.infNFeSupl.qrCode = nfe.procNFe.nProt = hostile;
  nfe.InfAdic.obsCont.New() = {hostile, hostile};
  // Both settings are tried because the text must be cleaned whether or not its accents are
  // removed.
  for (const bool plain : {true, false}) {
    writer.Opcoes.RetirarAcentos = plain;
    const ToolResult verdict = RunTool({"xmllint", "--noout", "-"}, Write());
    EXPECT_EQ(verdict.exit_code, 0) << verdict.err;
  }
}

TEST_F(NFeXmlWriter, WritesAnInvoiceThatNobodyFilled) {
  // Assigning replaces the contents of the object the writer already works on, so no new writer is
  // needed.
  nfe = TNFe();
  EXPECT_TRUE(Contains(Write(), R"(versao="0.00")"));
  // The bound is loose on purpose: many required fields are empty, and their exact number is not
  // the point.
  EXPECT_GT(writer.ListaDeAlertas.size(), 10u);
}

}  // namespace
}  // namespace zelt::test
