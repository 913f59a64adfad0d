/*
 * Follows invoices through the component's list: created from the settings, signed, checked,
 * loaded, saved and converted, plus the naming of schemas and the contingency key. The list is
 * reached through one reference shared by the tests, and Add from the fixture puts invoices into
 * that same list. Signing must come after the last change to the fields, because the signature
 * covers the text generated from them. Files are read back from a temporary folder and compared
 * byte for byte where the signed text matters.
 */
#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "support/authority/issuer.h"
#include "support/errors.h"
#include "support/tools.h"
#include "support/xml_signature.h"

namespace zelt::test {
namespace {

class Invoice : public IssuerTest {
 protected:
  TNotasFiscais& invoices_ = nfe_.NotasFiscais;
};

TEST_F(Invoice, StartsFromTheSettings) {
  // Settings are read when an invoice is added, so they have to be in place before Add.
  settings_.Geral.ModeloDF = TqrmModeloDF::moNFCe;
  settings_.Geral.FormaEmissao = TZeltTipoEmissao::teOffLine;
  const TNFe& nfe = invoices_.Add().NFe;
  EXPECT_EQ(nfe.Ide.modelo, 65);
  EXPECT_EQ(nfe.infNFe.Versao, 4.00);
  EXPECT_EQ(nfe.Ide.tpEmis, TZeltTipoEmissao::teOffLine);
  EXPECT_EQ(nfe.Ide.tpAmb, TZeltTipoAmbiente::taHomologacao);
  EXPECT_EQ(nfe.Ide.tpNF, TTipoNFe::tnSaida);
  EXPECT_EQ(nfe.Emit.EnderEmit.nro, "SEM NUMERO");
  // The file name is derived from the ID, and an invoice that was only just added has none.
  EXPECT_EQ(ErrorOf([&] { invoices_[0].CalcularNomeArquivoCompleto(); }), "ID Inválido. Impossível Salvar XML");
}

// Changes the text before each signing, so the previous signature no longer fits and has to be
// made anew.
TEST_F(Invoice, ConsumerInvoiceVerifiesWithEveryQrCodeAndAfterEveryChange) {
  SKIP_WITHOUT_SCHEMAS();
  using enum TqrmVersaoQrCode;
  NotaFiscal& invoice = Add(PlainNFCe(2));
  for (const TqrmVersaoQrCode version : {veqr100, veqr200, veqr300}) {
    settings_.Geral.VersaoQRCode = version;
    invoice.NFe.InfAdic.infCpl += " e volte às 7h";
    invoice.Assinar();
    const std::string xml = invoice.XMLAssinado();
    EXPECT_EQ(Stored(invoice.NumID() + "-nfe.xml"), xml);
    // One signature and one supplement: signing again has to replace both, not add a second pair.
    EXPECT_EQ(ContarOcorrencias(xml, "<Signature ") + ContarOcorrencias(xml, "<infNFeSupl>"), 2);
    EXPECT_EQ(DecodificarConteudoXml(ExtrairTagXml(xml, "qrCode")), nfe_.GetURLQRCode(invoice.NFe));
    EXPECT_EQ(invoice.NFe.signature.URI, "#" + invoice.NFe.infNFe.ID);
    EXPECT_TRUE(MatchesSchema(xml, "nfe_v4.00.xsd"));
    EXPECT_TRUE(XmlsecVerifies(xml));
    // Generating the text again without a change must keep a signature that verifies.
    EXPECT_TRUE(XmlsecVerifies(invoice.GerarXML()));
  }

  // In layout 3.10 the address of the QR code is closed as a CDATA section.
  invoice.NFe.infNFe.Versao = 3.10;
  invoice.Assinar();
  EXPECT_TRUE(Contains(invoice.XMLAssinado(), "]]></qrCode></infNFeSupl>"));
}

TEST_F(Invoice, ReportsWhatFailsItsChecks) {
  SKIP_WITHOUT_SCHEMAS();
  std::string errors;
  EXPECT_FALSE(invoices_.VerificarAssinatura(errors));
  EXPECT_EQ(errors, "Nenhuma NFe carregada");

  NotaFiscal& invoice = Add();
  const std::string xml = invoice.XMLAssinado();
  EXPECT_TRUE(invoices_.VerificarAssinatura(errors)) << errors;
  EXPECT_TRUE(invoices_.ValidarRegrasdeNegocios(errors)) << errors;
  // Altered text still loads, as the item count shows, but it no longer matches the signed digest.
  invoice.SetXML(ReplaceAll(xml, "Açúcar", "Açaí"));
  EXPECT_EQ(invoice.NFe.Det.Count(), 1);
  EXPECT_FALSE(invoices_.VerificarAssinatura(errors));
  EXPECT_TRUE(errors.starts_with("Falha na validação da assinatura da nota: 123\r\n"));

  invoice.NFe.Total.ICMSTot.vNF = 99;
  // Two invoices now break the same rule with the same message, and the list reports that message
  // once.
  Add() = invoice;
  EXPECT_FALSE(invoices_.ValidarRegrasdeNegocios(errors));
  EXPECT_EQ(errors, invoice.ErroRegrasdeNegocios() + "\r\n");

  invoice.NFe.Ide.natOp.clear();
  // Enviar validates before sending, so the error is raised locally and the authority sees no
  // request, as checked below.
  EXPECT_EQ(ErrorOf<EZeltNFeException>([&] { nfe_.Enviar(1); }), invoice.ErroValidacaoCompleto());
  EXPECT_EQ(invoice.ErroValidacao(), "Falha na validação dos dados da nota: 123\r\n" + invoice.Alertas());
  EXPECT_TRUE(Contains(invoice.Alertas(), "natOp"));
  // Without schema details the exception carries the short message instead of the complete one.
  settings_.Geral.ExibirErroSchema = false;
  EXPECT_EQ(ErrorOf([&] { invoice.Validar(); }), invoice.ErroValidacao());
  EXPECT_TRUE(authority_.Requests().empty());

  invoice.NFe.Emit.CNPJCPF = kBuyerCnpj;
  EXPECT_TRUE(Contains(ErrorOf([&] { invoice.Assinar(); }), "CNPJ"));
}

// Joins three documents into one text: a byte order mark, a signed invoice, a line break, a
// processed one and an unsigned one without its declaration. Each must come out as its own invoice
// with its original bytes.
TEST_F(Invoice, LoadsAnyMixOfDocumentsByteForByte) {
  const std::string processed = Issue(PlainNFe(), 1).XMLOriginal();
  const std::string signed_only = Add(PlainNFe(), 2).XMLAssinado();
  const std::string unsigned_one = Trim(Add(PlainNFe(), 3).GerarXML());
  const std::string all = "\xEF\xBB\xBF" + signed_only + "\r\n" + processed + RemoverDeclaracaoXml(unsigned_one);
  const std::string file = folder_.Write("várias.xml", all);

  invoices_.Clear();
  EXPECT_FALSE(invoices_.LoadFromString(" \r\n"));
  ASSERT_TRUE(invoices_.LoadFromFile(file));
  ASSERT_EQ(invoices_.Count(), 3);
  EXPECT_EQ(invoices_[0].XMLOriginal(), signed_only);
  EXPECT_EQ(invoices_[1].XMLOriginal(), processed);
  EXPECT_EQ(invoices_[2].XMLOriginal(), unsigned_one);
  EXPECT_TRUE(invoices_[0].IsSigned() && invoices_[1].Confirmada() && !invoices_[2].IsSigned());
  invoices_.Assinar();
  // Signing the list must not write over the file that all three came from.
  EXPECT_EQ(Stored("várias.xml"), all);

  invoices_.Clear();
  // The same invoice in ISO-8859-1. Loading converts it, so the result equals the UTF-8 original,
  // to which the signature belongs.
  const std::string latin = R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + RemoverDeclaracaoXml(signed_only);
  invoices_.LoadFromFile(folder_.Write("uma.xml", TextoParaAnsi(latin)));
  EXPECT_EQ(invoices_[0].XMLOriginal(), signed_only);
  EXPECT_EQ(invoices_[0].NomeArq, folder_ / "uma.xml");
  // A new number changes the key, so after generating, the file name follows the key and no longer
  // the file that was loaded.
  invoices_[0].NFe.Ide.nNF = 4;
  invoices_.GerarNFe();
  EXPECT_EQ(invoices_[0].NomeArq, folder_ / (invoices_[0].NumID() + "-nfe.xml"));
}

TEST_F(Invoice, TravelsThroughIniJsonAndFiles) {
  EXPECT_EQ(invoices_.GerarIni() + invoices_.GerarJSON(), "");
  EXPECT_FALSE(invoices_.GravarTXT());
  NotaFiscal& first = Add();
  first.GerarXML();
  // Loading appends to the list. After JSON and INI it holds three invoices, the first and its two
  // copies, and this is the 3 written to NFe.TXT below.
  EXPECT_TRUE(invoices_.LoadFromJSON(invoices_.GerarJSON()));
  EXPECT_TRUE(invoices_.LoadFromIni(invoices_.GerarIni()));
  for (const NotaFiscal& invoice : invoices_) {
    EXPECT_EQ(ExtrairTagXml(invoice.XML(), "ide"), ExtrairTagXml(first.XML(), "ide"));
    EXPECT_EQ(ExtrairTagXml(invoice.XML(), "total"), ExtrairTagXml(first.XML(), "total"));
  }

  EXPECT_TRUE(invoices_.GravarTXT());
  EXPECT_EQ(Stored("NFe.TXT"), "NOTA FISCAL|3\r\n");
  // The extension given is replaced by .txt.
  EXPECT_TRUE(first.GravarTXT("cópia.xml"));
  EXPECT_EQ(Stored("cópia.txt"), "");
  // A path in the first argument wins over the folder in the second.
  EXPECT_TRUE(first.GravarXML(folder_ / "própria.xml", "ignorada"));
  EXPECT_EQ(Stored("própria.xml"), first.XML());
  const TempFolder other;
  EXPECT_TRUE(invoices_.GravarXML(other.Path()));
  EXPECT_TRUE(FileExists(other / (first.NumID() + "-nfe.xml")));
}

// The order of the checks shows in the rows: infNFe wins even when infEvento comes first, blanks
// around the event code are ignored, and an event without a code falls back to the correction
// letter's schema.
TEST_F(Invoice, ComponentKnowsSchemasAndContingencyKeys) {
  using enum TSchemaNFe;
  const std::pair<const char*, TSchemaNFe> documents[] = {{"<infEvento><infNFe", schNfe},
                                                          {"<infInut>", schInutNFe},
                                                          {"<infEvento><tpEvento> 110140 </tpEvento>", schEnvEPEC},
                                                          {"<infEvento><tpEvento>210240</tpEvento>", schEnvConfRecebto},
                                                          {"<infEvento>", schEnvCCe}};
  for (const auto& [xml, schema] : documents) EXPECT_EQ(TZeltNFe::IdentificaSchema(xml), schema) << xml;
  settings_.Geral.ModeloDF = TqrmModeloDF::moNFCe;
  EXPECT_EQ(ExtractFileName(nfe_.GerarNomeArqSchemaEvento(schEnvEPEC, 1)), "e110140NFCe_v1.00.xsd");
  EXPECT_EQ(nfe_.SchemaDoServico("URL-QRCode"), "");

  TNFe nfe = PlainNFe();
  nfe.Ide.tpEmis = TZeltTipoEmissao::teFSDA;
  // Read as 35 from the municipality, 5 for the emission type, the recipient's 14 digits, the
  // total 12.00 as 00000000001200, then 1210 and a modulo 11 check digit. Weights 2 to 9 from the
  // right give 274; 274 mod 11 is 10, and 11 - 10 is 1.
  EXPECT_EQ(TZeltNFe::GerarChaveContingencia(nfe), "355457231740001100000000000120012101");
  nfe.Ide.tpEmis = TZeltTipoEmissao::teOffLine;
  // A recipient abroad gets 99 as the state and zeros instead of the document number, even though
  // that number is still filled in.
  nfe.Dest.EnderDest.UF = "EX";
  EXPECT_EQ(TZeltNFe::GerarChaveContingencia(nfe), "990000000000000000000000000120012106");
}

// Punctuation is removed, and negative values turn into zeros of the same width: 00 for the
// municipality and 14 zeros for the total. The length stays 36, and the check digit is worked out
// from the digits really written, hence 6 and 4 at the end.
TEST_F(Invoice, AContingencyKeyHoldsDigitsOnly) {
  const struct {
    void (*change)(TNFe&);
    const char* key;
  } cases[] = {
      {[](TNFe& nfe) { nfe.Dest.CNPJCPF = "45.723.174/0001-10"; }, "355457231740001100000000000120012101"},
      {[](TNFe& nfe) { nfe.Dest.EnderDest.cMun = -5; }, "005457231740001100000000000120012106"},
      {[](TNFe& nfe) { nfe.Total.ICMSTot.vNF = -12; }, "355457231740001100000000000000012104"},
  };
  for (const auto& row : cases) {
    TNFe nfe = PlainNFe();
    nfe.Ide.tpEmis = TZeltTipoEmissao::teFSDA;
    nfe.Ide.tpNF = TTipoNFe::tnSaida;
    row.change(nfe);
    EXPECT_EQ(TZeltNFe::GerarChaveContingencia(nfe), row.key);
  }
}

}  // namespace
}  // namespace zelt::test
