/*
 * Runs the XML signers of TDFeSSL over the same documents and compares them with xmlsec, which
 * checks what they sign and signs what they must verify. The parameter of Signer picks the signing
 * library, and the constructor pairs it with a cryptographic library it can work with. Sign and
 * Verify wrap the facade for an invoice whose signed element is infNFe. Further tests cover schema
 * validation, signatures at a custom path and the tidying of signed text.
 */
#include "support/xml_signature.h"

#include "common/encoding.h"
#include "common/signature_text.h"
#include "common/xml_text.h"
#include "facade_fixture.h"
#include "platform/process.h"
#include "support/invoices/invoices.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

using enum TSSLXmlSignLib;
using enum TSSLDgst;

// Full of things canonical XML rewrites: single quotes, attributes out of order, an empty element.
// The accents and the euro sign check that the digest is taken over UTF-8.
const std::string kInfo = R"(<infNFe versao='4.00' Id="NFe1"><xNome>Açaí &amp; 東京 €</xNome><vazio/></infNFe>)";
// The signed element inherits this namespace, so its digest has to include a declaration that its
// own text lacks.
const std::string kOpen = R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe">)";
const std::string kInvoice = kOpen + kInfo + "</NFe>";

// Cuts from the first opening tag to the end of the first closing tag. For Signature that end is 9
// + 3 characters past the start of the closing tag. The opening is matched by prefix, and both
// tags must be present.
std::string ElementOf(std::string_view xml, const std::string& name) {
  const std::size_t start = xml.find('<' + name);
  return std::string(xml.substr(start, xml.find("</" + name + '>') + name.size() + 3 - start));
}

class Signer : public testing::TestWithParam<TSSLXmlSignLib> {
 protected:
  Signer() {
    UseCertificate(ssl_, GetParam() == xsLibXml2 ? TSSLCryptLib::cryOpenSSL
                         : GetParam() == xsMsXml ? TSSLCryptLib::cryWinCrypt
                                                 : TSSLCryptLib::cryCapicom);
    // DadosPFX() is evaluated before the setter runs, so the file gets the bytes given by
    // UseCertificate and then becomes the source.
    ssl_.SetArquivoPFX(folder_.Write("a1.pfx", ssl_.DadosPFX()));
    ssl_.SetSSLXmlSignLib(GetParam());
  }

  std::string Sign(std::string_view xml) { return ssl_.Assinar(xml, "NFe", "infNFe"); }
  XmlVerdict Verify(std::string_view xml) { return ssl_.VerificarAssinatura(xml, "infNFe"); }
  // The two MSXML variants share their messages, so one text serves both.
  const char* Either(const char* libxml2, const char* msxml) const { return GetParam() == xsLibXml2 ? libxml2 : msxml; }

  TempFolder folder_;
  TDFeSSL ssl_;
};

INSTANTIATE_TEST_SUITE_P(, Signer, testing::Values(xsLibXml2, xsMsXml, xsMsXmlCapicom));

TEST_P(Signer, SplicesASignatureThatXmlsecAccepts) {
  for (const TSSLDgst digest : {dgstMD5, dgstSHA256, dgstSHA512}) {
    ssl_.SSLDgst = digest;
    const std::string xml = Sign(kInvoice);
    // Outside the new Signature the document must come back byte for byte, with the signature
    // right before the closing tag.
    EXPECT_EQ(xml, kOpen + kInfo + ElementOf(xml, "Signature") + "</NFe>");
    // MD5 is not used for signing: the signer falls back to SHA-1, and the other digests are kept.
    EXPECT_EQ(TDFeSSLXmlSignClass::DigestDoMetodoAssinatura(xml), digest == dgstMD5 ? dgstSHA1 : digest);
    EXPECT_EQ(ExtrairTagXml(xml, "X509Certificate"), EncodeBase64(ClientCertificate().der));
    EXPECT_TRUE(XmlsecVerifies(xml));
  }
  EXPECT_FALSE(XmlsecVerifies(ReplaceFirst(Sign(kInvoice), "Açaí", "Acaí")));
}

TEST_P(Signer, SignsAwkwardDocuments) {
  const std::string documents[] = {
      kOpen +
          "\r\n <infNFe\r\nId=\"NFe1\"\na='x\ny>'>\n<b>linha\numa</b><!-- <c> --><![CDATA[</NFe>]]></infNFe>\n</NFe>",
      "<lote xmlns:a='urn:a' xml:lang='pt'><meio xmlns:b='urn:b'>" + kInvoice + "</meio></lote>",
      "<?estilo a?><NFe><infNFe>sem identificação</infNFe></NFe>",
      "<NFe Id=\"tudo\"><infNFe>é</infNFe></NFe>",
  };
  for (const std::string& document : documents) {
    const std::string xml = Sign(document);
    const std::string signed_element = Contains(document, "tudo") ? "NFe" : "infNFe";
    // Matches either character of kCrLf, so neither a carriage return nor a line feed may be left.
    EXPECT_EQ(xml.find_first_of(kCrLf), xml.npos);
    EXPECT_TRUE(XmlsecVerifies(xml, signed_element)) << xml;
    EXPECT_TRUE(ssl_.VerificarAssinatura(xml, signed_element)) << xml;
  }
}

TEST_P(Signer, SignsAgainWithoutDoubling) {
  // The document already holds a signature, now stale. Signing again must replace it and give what
  // a fresh signing of the changed invoice gives.
  const std::string changed = ReplaceFirst(Sign(kInvoice), "Açaí", "Caju");
  EXPECT_EQ(Sign(changed), Sign(ReplaceFirst(kInvoice, "Açaí", "Caju")));
}

TEST_P(Signer, KeepsOnlyAUtf8Declaration) {
  const std::string declaration = "<?xml version='1.0' encoding='utf-8' ?>";
  // The declaration is kept as written, with its quotes and spacing, but the line break after it
  // goes.
  EXPECT_EQ(Sign(declaration + "\n" + kInvoice), declaration + Sign(kInvoice));
  // A declaration of another encoding is dropped and the content converted: the single byte E7
  // becomes the UTF-8 form of the same letter.
  EXPECT_EQ(Sign("<?xml version='1.0' encoding='ISO-8859-1'?><NFe><infNFe>\xE7</infNFe></NFe>"),
            Sign("<NFe><infNFe>ç</infNFe></NFe>"));
}

TEST_P(Signer, ExplainsWhatItCannotSign) {
  const char* unreadable =
      Either("Erro: Falha ao interpretar o XML \"xmlParseDoc\"", "Não foi possível carregar XML\r\n");
  EXPECT_TRUE(StartsWith(DFeError([&] { Sign("<NFe><a></NFe>"); }), unreadable));
  // A document type declaration is refused as unreadable, even with an entity defined inside the
  // document.
  EXPECT_TRUE(StartsWith(DFeError([&] { Sign("<!DOCTYPE NFe [<!ENTITY e 'x'>]><NFe>&e;</NFe>"); }), unreadable));
  EXPECT_EQ(DFeError([&] { Sign("<outro/>"); }),
            Either("Nenhum elemento encontrado", "Não encontrei final do elemento: </NFe>"));
}

TEST_P(Signer, VerifiesWhatXmlsecSigns) {
  // The signature is verified with the certificate inside the document, so one that was never
  // loaded will do. The loaded certificate must be unchanged afterwards.
  const TestCertificate stranger = MakeClientCertificate({.number = "45723174000110"});
  for (const TSSLDgst digest : {dgstSHA1, dgstSHA256}) {
    const std::string xml = XmlsecSign(
        kOpen + kInfo + '\n' + ModeloAssinaturaXml("NFe1", true, {}, digest) + "\n</NFe>", "infNFe", stranger);
    EXPECT_TRUE(Verify(xml)) << Verify(xml).MsgErro;
    const XmlVerdict altered = Verify(ReplaceFirst(xml, "vazio", "cheio"));
    EXPECT_FALSE(altered);
    EXPECT_TRUE(altered.MsgErro.ends_with("DigestValue não confere. Conteúdo de \"infNFe\" foi alterado"));
  }
  EXPECT_EQ(ssl_.CertCNPJ(), kTestCnpj);
}

TEST_P(Signer, RefusesForgeries) {
  const std::string genuine = Sign(kInvoice), signature = ElementOf(genuine, "Signature");
  const std::string fake_info = ReplaceFirst(kInfo, "Açaí", "Ouro");
  // The right digest of the fake content, under the genuine signature's value.
  const std::string fake = ReplaceFirst(ReplaceFirst(genuine, kInfo, fake_info), ElementOf(genuine, "DigestValue"),
                                        ElementOf(Sign(kOpen + fake_info + "</NFe>"), "DigestValue"));
  // Repeats the genuine SignedInfo in the signature namespace. A verifier that took the first one
  // it found, and not the one directly under Signature, would check the wrong text.
  const std::string decoy =
      "<x xmlns=\"" + std::string(kXmlDsigNamespace) + "\">" + ElementOf(genuine, "SignedInfo") + "</x>";
  const std::string forgeries[] = {
      fake,
      ReplaceFirst(fake, kOpen, kOpen + decoy),
      ReplaceFirst(fake, "<SignedInfo>", decoy + "<SignedInfo>"),
      kOpen + ReplaceFirst(fake_info, "NFe1", "NFe2") + "<x>" + kInfo + "</x>" + signature + "</NFe>",
      kOpen + kInfo + fake_info + signature + "</NFe>",
      ReplaceFirst(genuine, ExtrairTagXml(genuine, "X509Certificate"), "AAAA"),
      ReplaceFirst(genuine, ExtrairTagXml(genuine, "X509Certificate"), EncodeBase64(ServerCertificate().der)),
      ReplaceFirst(genuine, ElementOf(genuine, "KeyInfo"), ""),
      ReplaceFirst(genuine, ExtrairTagXml(genuine, "SignatureValue"), ""),
      ReplaceFirst(genuine, kXmlDsigNamespace, "urn:outro"),
      "<!DOCTYPE NFe [<!ENTITY e SYSTEM '" + folder_.Write("e.txt", "Açaí") + "'>]>" +
          ReplaceFirst(genuine, "Açaí", "&e;"),
      kInvoice,
      "",
  };
  // If the genuine document failed too, the refusals below would prove nothing.
  ASSERT_TRUE(Verify(genuine));
  for (const std::string& forgery : forgeries) {
    const XmlVerdict verdict = Verify(forgery);
    EXPECT_FALSE(verdict) << forgery;
    EXPECT_NE(verdict.MsgErro, "");
  }
}

std::string Schema(const std::string& content) {
  return "<schema xmlns='http://www.w3.org/2001/XMLSchema'>" + content + "</schema>";
}

TEST_P(Signer, ValidatesAgainstTheSchemaAsItIsNow) {
  folder_.Write("tipos.xsd", Schema("<element name='n' type='int'/>"));
  folder_.Write("Leiaute.xsd", Schema("<include schemaLocation='tipos.xsd'/>"));
  // Differs in case from the file on disk, which must be found even where file names are
  // case-sensitive.
  const std::string file = folder_ / "leiaute.XSD";
  EXPECT_TRUE(ssl_.Validar("<n>1</n>", file));
  EXPECT_TRUE(Contains(ssl_.Validar("<n>três</n>", file).MsgErro, "'três' is not a valid value"));
  EXPECT_TRUE(StartsWith(ssl_.Validar("<n>\n</m>", file).MsgErro,
                         Either("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> 76 - ",
                                "Não foi possível carregar o arquivo.\r\nErr: 76, Lin: 2, Pos: ")));
  // The file holds a valid integer, so this would pass if external entities were loaded.
  EXPECT_FALSE(ssl_.Validar("<!DOCTYPE n [<!ENTITY e SYSTEM '" + folder_.Write("e.txt", "1") + "'>]><n>&e;</n>", file));

  // Same path, new content: a schema kept from the calls above would still reject the text.
  folder_.Write("Leiaute.xsd", Schema("<element name='n' type='string'/>"));
  EXPECT_TRUE(ssl_.Validar("<n>três</n>", file));
  folder_.Write("Leiaute.xsd", "<schema");
  // A broken schema is reported in the verdict by libxml2 and thrown by the MSXML variants.
  if (GetParam() == xsLibXml2) {
    EXPECT_TRUE(StartsWith(ssl_.Validar("<n/>", file).MsgErro, "Erro: Schema inválido --> "));
  } else {
    EXPECT_THROW(ssl_.Validar("<n/>", file), EZeltDFeException);
  }
  EXPECT_EQ(DFeError([&] { ssl_.Validar("<n/>", ""); }), "Arquivo de Schema não especificado");
  EXPECT_EQ(DFeError([&] { ssl_.Validar("<n/>", "x.xsd"); }), "Arquivo \r\nx.xsd\r\nNão encontrado");
}

TEST_P(Signer, FindsTheIncludesWhateverTheFolderIsCalled) {
  // These names contain characters that have a meaning in a URI. In a%20b the percent sign is
  // literal and must not be decoded to a space.
  for (const char* name : {"Program Files (x86)", "Emissão São João", "Caixa#", "100% [a&b+c;d@e]", "a%20b", "店"}) {
    const TempFolder folder(name);
    folder.Write("tipos.xsd", Schema("<element name='n' type='int'/>"));
    // The second way to the same file must not load it twice.
    folder.Write("sub/meio.xsd", Schema("<include schemaLocation='../tipos.xsd'/>"));
    Strings spellings = {folder.Write(
        "topo.xsd", Schema("<include schemaLocation='sub/meio.xsd'/><include schemaLocation='tipos.xsd'/>"))};
    if (platform::kIsWindows) {
      // The last one begins as a network share does.
      spellings = {spellings[0], ReplaceAll(spellings[0], "\\", "/"), R"(\\.\)" + spellings[0]};
    }
    for (const std::string& file : spellings) {
      // The check sits inside EXPECT_NO_THROW, so the path is printed whether validation throws or
      // returns a failure.
      EXPECT_NO_THROW(EXPECT_TRUE(ssl_.Validar("<n>1</n>", file)) << file) << file;
    }
  }
}

TEST_P(Signer, ASignedInvoiceMatchesTheAuthoritysSchema) {
  SKIP_WITHOUT_SCHEMAS();
  TNFe nfe = PlainNFe(3);
  const std::string xml = Sign(WriteInvoice(nfe).xml);
  const XmlVerdict verdict = ssl_.Validar(xml, SchemasFolder() + "nfe_v4.00.xsd");
  EXPECT_TRUE(verdict) << verdict.MsgErro;
  EXPECT_TRUE(XmlsecVerifies(xml));
}

TEST(MsXmlSigner, ACustomPathAddsASecondSignature) {
  TDFeSSL ssl;
  UseCertificate(ssl, TSSLCryptLib::cryOpenSSL);
  ssl.SetSSLXmlSignLib(xsMsXml);
  const std::string inner = ssl.Assinar(kInvoice, "NFe", "infNFe");
  // The signature goes under lote, whose namespace the path reaches through the prefix l, and the
  // signed element is identified by num instead of Id.
  const SignatureOptions options{"/l:lote/ds:Signature", "xmlns:l='urn:l'", " Id=\"s\"", "num", " Id=\"v\""};
  const std::string xml =
      ssl.Assinar("<lote xmlns='urn:l'><notas num=\"7\">" + inner + "</notas></lote>", "lote", "notas", options);
  EXPECT_TRUE(Contains(xml, inner));
  EXPECT_TRUE(Contains(xml, "<SignatureValue Id=\"v\">"));
  EXPECT_TRUE(ssl.VerificarAssinatura(xml, "notas", options));
  // Signing the batch must leave the invoice's own signature valid.
  EXPECT_TRUE(ssl.VerificarAssinatura(xml, "infNFe"));

  ssl.SetSSLXmlSignLib(xsMsXmlCapicom);
  EXPECT_EQ(DFeError([&] { ssl.Assinar(kInvoice, "NFe", "infNFe"); }),
            "Erro de configuração. SSLCryptClass não é TDFeCapicom");
  // The handler supplies the finished text, so the same configuration that has just failed no
  // longer matters.
  ssl.AntesDeAssinar = [](std::string& text, auto...) { text = "assinado pelo aplicativo"; };
  EXPECT_EQ(ssl.Assinar(kInvoice, "NFe", "infNFe"), "assinado pelo aplicativo");
}

TEST(SignatureText, IsTidiedToOneLineAndOneCertificate) {
  const auto document = [](const std::string& value, const std::string& key_info) {
    return "<a>x y<SignatureValue>" + value + "</SignatureValue><KeyInfo>" + key_info + "</KeyInfo></a>";
  };
  const std::string chain =
      "<X509Data> <X509Certificate>1</X509Certificate>\n<X509Certificate>2</X509Certificate></X509Data>";
  // What the calls below must yield: no declaration, no white space in the value or between the
  // tags, the last certificate of a chain, and the space in ordinary text kept.
  const std::string tidy = document("AB", "<X509Data><X509Certificate>2</X509Certificate></X509Data>");
  EXPECT_EQ(TDFeSSLXmlSignClass::NormalizarXmlAssinado("<?xml version=\"1.0\"?>" + document("A\r\n B", chain), ""),
            tidy);
  // The certificate passed in fills the gap when the document has none, whether X509Data holds
  // something else or KeyInfo is empty.
  EXPECT_EQ(TDFeSSLXmlSignClass::NormalizarXmlAssinado(document("AB", "<X509Data>?</X509Data>"), "2"), tidy);
  EXPECT_EQ(TDFeSSLXmlSignClass::NormalizarXmlAssinado(document("AB", ""), "2"), tidy);
}

}  // namespace
}  // namespace zelt::test
