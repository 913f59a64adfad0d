/*
 * Compares the addresses put into the QR code of an NFC-e, and the address for consulting one,
 * with exact texts. The fixture loads a small table of addresses by state, and Sale builds an
 * invoice whose key, date, amounts and digest are fixed, so that whole strings can be compared.
 * Versions before 3 end in a hash that needs the CSC, while version 3 needs no CSC and is signed
 * when the sale is offline. The version is read from the shared settings, so a test that depends
 * on one sets it before asking for an address.
 */
#include <fmt/core.h>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "support/authority/issuer.h"
#include "support/errors.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

using enum TqrmVersaoQrCode;

class QrCode : public IssuerTest {
 protected:
  // The three states differ in how the address ends, which decides how the parameters are joined:
  // 35 has no query yet, 33 already has a parameter and needs "&", and 43 already ends in "p=".
  QrCode() {
    settings_.WebServices.Params = {"[NFCe_SP_H]",
                                    "URL-QRCode=https://sp.example/qr",
                                    "URL-ConsultaNFCe_1.00=https://sp.example/antiga",
                                    "URL-ConsultaNFCe_2.00=https://sp.example/nova",
                                    "[NFCe_RJ_H]",
                                    "URL-QRCode=https://rj.example/qr?uf=33",
                                    "[NFCe_RS_H]",
                                    "URL-QRCode=https://rs.example/qr?p="};
  }

  // The key has 2 + 32 + 1 + 9 = 44 digits. The emission type goes into the key alone and not into
  // Ide, so the online or offline form has to be chosen from the key.
  static TNFe Sale(int state, int emission, const std::string& buyer) {
    TNFe nfe = PlainNFCe();
    nfe.infNFe.ID = fmt::format("NFe{}26031122233300018165001000000123{}481516230", state, emission);
    nfe.Ide.cUF = state;
    nfe.Ide.dEmi = DateTime(2026, 3, 5, 14, 30);
    nfe.Dest.CNPJCPF = buyer;
    nfe.Total.ICMSTot.vNF = Amount(1234.5);
    nfe.Total.ICMSTot.vICMS = Amount(22.21);
    nfe.signature.DigestValue = "yzGYhUx1/XYYzksWB+fPR3Qc50c=";
    return nfe;
  }
};

// The texts were worked out apart from the library, the hashes with Python's hashlib.
TEST_F(QrCode, MatchesIndependentValues) {
  // Versions 0 and 1 name their parameters, and version 2 joins values with bars. Offline, version
  // 2 adds the day, amount and digest: 05, 1234.50 and the digest in hexadecimal. The digest
  // starts with yzGY, which gives 797a4759 for state 35, while states 33 and 43 expect capital
  // letters. The hash covers the text as written, so a change of case changes it too.
  const struct {
    TqrmVersaoQrCode version;
    int state, emission;
    const char* buyer;
    const char* text;
  } cases[] = {
      {veqr000, 35, 1, "",
       "https://sp.example/qr?chNFe=35260311222333000181650010000001231481516230&nVersao=100&tpAmb=2&dhEmi=323032"
       "362d30332d30355431343a33303a30302d30333a3030&vNF=1234.50&vICMS=22.21&digVal=797a4759685578312f5859597a6b7"
       "357422b6650523351633530633d&cIdToken=000001&cHashQRCode=09AF29F855819A52F2BD707C69A4B5D718D5A11C"},
      {veqr100, 33, 9, "529.982.247-25",
       "https://rj.example/qr?uf=33&chNFe=33260311222333000181650010000001239481516230&nVersao=100&tpAmb=2&cDest="
       "52998224725&dhEmi=323032362D30332D30355431343A33303A30302D30333A3030&vNF=1234.50&vICMS=22.21&digVal=797A4"
       "759685578312F5859597A6B7357422B6650523351633530633D&cIdToken=000001&cHashQRCode=AC5F30285A43EDE27F18B8FC1"
       "40C5AF8FA21881F"},
      {veqr200, 35, 1, "",
       "https://sp.example/qr?p=35260311222333000181650010000001231481516230|2|2|1|F134E536983D963AB2DEA625325A20"
       "FA3F40FBE0"},
      {veqr200, 35, 9, "",
       "https://sp.example/qr?p=35260311222333000181650010000001239481516230|2|2|05|1234.50|797a4759685578312f585"
       "9597a6b7357422b6650523351633530633d|1|57B8F5F2C19067F36CEC6AA0218DB12746E50A38"},
      {veqr200, 43, 9, "",
       "https://rs.example/qr?p=43260311222333000181650010000001239481516230|2|2|05|1234.50|797A4759685578312F585"
       "9597A6B7357422B6650523351633530633D|1|EDE012C7D738D7BA6EEF529F245B755003E00351"},
      {veqr300, 43, 1, "", "https://rs.example/qr?p=43260311222333000181650010000001231481516230|3|2"},
  };
  for (const auto& one : cases) {
    settings_.Geral.VersaoQRCode = one.version;
    const TNFe nfe = Sale(one.state, one.emission, one.buyer);
    EXPECT_EQ(nfe_.GetURLQRCode(nfe), one.text);
    if (one.version == veqr300) continue;
    // The overload that takes loose values must give the same text. The buyer is passed with
    // spaces around it here and with punctuation in the invoice, and both must be cleaned to
    // 52998224725.
    EXPECT_EQ(nfe_.GetURLQRCode(one.state, nfe.Ide.tpAmb, nfe.infNFe.ID, *one.buyer ? " 52998224725 " : "",
                                nfe.Ide.dEmi, Amount(1234.5), Amount(22.21), nfe.signature.DigestValue, 4.00),
              one.text);
  }
}

TEST_F(QrCode, OfflineVersion3IsSignedAsOpenSslSignsIt) {
  settings_.Geral.VersaoQRCode = veqr300;
  // Emptied to show that the signature takes the place of the CSC.
  settings_.Geral.SetCSC("");
  const std::string key_file = folder_.Write("chave.pem", ClientCertificate().key_pem);
  // The fields are the kind of buyer and the number: nothing, 1 for a CNPJ, 2 for a CPF and 3 for
  // a foreign document. The bar between them stays even when both are empty.
  const struct {
    const char *number, *foreign_id, *fields;
  } buyers[] = {{"", "", "|"},
                {kBuyerCnpj, "", "1|45723174000110"},
                {kConsumerCpf, "", "2|52998224725"},
                {"", "AB-123", "3|AB-123"}};
  for (const auto& buyer : buyers) {
    TNFe nfe = Sale(35, 9, buyer.number);
    nfe.Dest.idEstrangeiro = buyer.foreign_id;
    // The "NFe" prefix of the ID is dropped. The signature covers the text up to the last field,
    // without the bar that joins the two. Comparing with the tool works because the same key and
    // text give the same signature.
    const std::string fields = nfe.infNFe.ID.substr(3) + "|3|2|05|1234.50|" + buyer.fields;
    const Bytes signature = ToolOutput({"openssl", "dgst", "-sha1", "-sign", key_file}, fields);
    EXPECT_EQ(nfe_.GetURLQRCode(nfe), "https://sp.example/qr?p=" + fields + "|" + EncodeBase64(signature));
  }
}

// Signing stops with an exception when the CSC is missing. The invoice must not be left half
// signed, so its XML is built again and checked, and nothing may have been stored.
TEST_F(QrCode, WithoutCscTheDocumentStaysUnsigned) {
  settings_.Geral.SetCSC("");
  NotaFiscal& invoice = Add(PlainNFCe());
  for (const TqrmVersaoQrCode version : {veqr100, veqr200}) {
    settings_.Geral.VersaoQRCode = version;
    EXPECT_TRUE(ErrorOf<EZeltNFeException>([&] { invoice.Assinar(); }).starts_with("CSC não informado."));
    invoice.GerarXML();
    EXPECT_FALSE(invoice.IsSigned());
  }
  EXPECT_EQ(StoredNames(), Strings{});
}

TEST_F(QrCode, ConsultationAddressGoesByTheVersion) {
  EXPECT_EQ(nfe_.GetURLConsultaNFCe(35, TZeltTipoAmbiente::taHomologacao, 4.00), "https://sp.example/nova");
  // Version 0 takes the address listed under 1.00, while the fixture's own version takes the one
  // under 2.00.
  settings_.Geral.VersaoQRCode = veqr000;
  EXPECT_EQ(nfe_.GetURLConsultaNFCe(35, TZeltTipoAmbiente::taHomologacao, 4.00), "https://sp.example/antiga");
}

}  // namespace
}  // namespace zelt::test
