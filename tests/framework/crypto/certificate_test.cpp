/*
 * Tests loading of certificates, hashing, signing and verification through TDFeSSL. The
 * CryptBackEnd cases hold cryOpenSSL and cryWinCrypt to largely the same expectations, in part
 * against the output of the openssl command. The Facade cases cover which settings displace one
 * another and which changes discard a loaded certificate. A certificate is loaded when first
 * needed, so tests set the source and the password and then ask a question. The smart card case
 * puts CardReader beneath TDFeWinCrypt and looks at the PINs it has recorded.
 */
#include "common/encoding.h"
#include "common/files.h"
#include "facade_fixture.h"
#include "framework/crypto/win_crypt.h"
#include "platform/failure.h"
#include "support/fake_clock.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

using enum TSSLCryptLib;
using enum TSSLDgst;
using enum TSSLHashOutput;

class CryptBackEnd : public testing::TestWithParam<TSSLCryptLib> {
 protected:
  TDFeSSL ssl_;
};

// With an empty prefix the cases are named like CryptBackEnd.Hashes/0, for cryOpenSSL, and /1, for
// cryWinCrypt.
INSTANTIATE_TEST_SUITE_P(, CryptBackEnd, testing::Values(cryOpenSSL, cryWinCrypt));

TEST_P(CryptBackEnd, ReadsTheCertificateOnDemand) {
  // The clock must be fixed before the certificate is made, because days_left becomes the expiry
  // date expected below.
  const FakeClock clock;
  const TestCertificate certificate = MakeClientCertificate({.days_left = 30});
  for (const PfxCipher cipher : {PfxCipher::kLegacy, PfxCipher::kAes}) {
    UseCertificate(ssl_, GetParam());
    ssl_.SetSenha(GetParam() == cryOpenSSL ? "coração" : kPfxPassword);
    // The PFX is encrypted with the password just set. New bytes leave the facade without a
    // certificate until the next question, which loads it.
    ssl_.SetDadosPFX(certificate.Pfx(ssl_.Senha(), cipher));
    EXPECT_FALSE(ssl_.CertificadoLido());
    EXPECT_EQ(ssl_.CertSubjectName(), "C=BR, O=ICP-Brasil, CN=PADARIA SÃO JOÃO LTDA:11222333000181");
    EXPECT_TRUE(ssl_.CertificadoLido());
  }
  EXPECT_EQ(ssl_.CertCNPJ(), kTestCnpj);
  EXPECT_EQ(ssl_.CertRazaoSocial(), "PADARIA SÃO JOÃO LTDA");
  EXPECT_EQ(ssl_.CertCertificadora(), "AC Certificação de Teste");
  EXPECT_EQ(ssl_.CertNumeroSerie(), certificate.serial);
  EXPECT_EQ(ssl_.CertTipo(), TSSLTipoCertificado::tpcA1);
  EXPECT_EQ(ssl_.CertDataVenc(), DateTime(2026, 4, 9, 14, 30));
  EXPECT_EQ(ssl_.DadosCertificado().DataInicioValidade, DateTime(2020, 1, 1, 9));
  EXPECT_EQ(ssl_.DadosCertificado().DERBase64, EncodeBase64(certificate.der));
  EXPECT_EQ(ssl_.DadosCertificado().ThumbPrint,
            BytesParaHex(ToolOutput({"openssl", "sha1", "-binary"}, certificate.der)));
}

TEST_P(CryptBackEnd, FindsTheNumberInTheAlternativeNames) {
  // A number of 14 digits and one of 11 are both found although the subject lacks them.
  for (const char* number : {kTestCnpj, "52998224725"}) {
    UseCertificate(ssl_, GetParam(), MakeClientCertificate({.number = number, .number_in_subject = false}));
    EXPECT_EQ(ssl_.CertCNPJ(), number);
  }
}

TEST_P(CryptBackEnd, ExplainsWhatCannotBeLoaded) {
  const bool open_ssl = GetParam() == cryOpenSSL;
  const char* unreadable = "Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\nError: ";
  ssl_.SetSSLCryptLib(GetParam());
  EXPECT_EQ(LoadError(ssl_), "DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
  ssl_.SetArquivoPFX("não existe.pfx");
  EXPECT_EQ(LoadError(ssl_), "Arquivo: não existe.pfx não encontrado");
  // Setting the serial number displaces the file, so the error is no longer about the missing
  // file.
  ssl_.SetNumeroSerie(" 0a 1b ");
  EXPECT_EQ(LoadError(ssl_), open_ssl ? "\"CarregarCertificadoDeNumeroSerie\" não suportado em: TDFeOpenSSL"
                                      : "Certificado Série: \"0A1B\", não encontrado!");
  // A PFX cut to 900 bytes. The OpenSSL back end reports it with the same text as a wrong
  // password, the Windows one tells the two apart.
  ssl_.SetDadosPFX(ClientCertificate().Pfx().substr(0, 900));
  EXPECT_TRUE(StartsWith(LoadError(ssl_),
                         open_ssl ? unreadable : "PFXDataToCertContextWinApi: DadosPFX informado não são válidos"));

  ssl_.SetDadosPFX(ClientCertificate().Pfx());
  ssl_.SetSenha("outro-segredo");
  const std::string error = LoadError(ssl_);
  EXPECT_TRUE(StartsWith(error, open_ssl ? unreadable : "PFXDataToCertContextWinApi: Senha informada está errada"));
  // The password holds the word segredo, so a message that quoted it would be caught.
  EXPECT_FALSE(Contains(error, "segredo"));
  EXPECT_FALSE(ssl_.CertificadoLido());
}

TEST_P(CryptBackEnd, SignsAsOpenSslDoes) {
  const TempFolder folder;
  const TestCertificate certificate = MakeClientCertificate({.key_bits = 2560});
  const std::string key = folder.Write("key.pem", certificate.key_pem);
  UseCertificate(ssl_, GetParam(), certificate);
  for (const auto& [digest, option] :
       {std::pair(dgstSHA1, "-sha1"), {dgstSHA256, "-sha256"}, {dgstSHA512, "-sha512"}}) {
    const Bytes signature = ssl_.CalcHash("ação", digest, outBinary, true);
    // RSA signing with PKCS #1 v1.5 padding has no random part, so both signatures must agree byte
    // for byte.
    EXPECT_EQ(signature, ToolOutput({"openssl", "dgst", option, "-sign", key}, "ação")) << option;
    EXPECT_TRUE(ssl_.ValidarHash("ação", digest, signature, true));
    EXPECT_FALSE(ssl_.ValidarHash("acão", digest, signature, true));
  }

  // One signature in 256 begins with a zero byte, which must stay.
  for (int text = 0;; ++text) {
    const Bytes signature = ssl_.CalcHash(std::to_string(text), dgstSHA1, outBinary, true);
    // 2560 bits make 320 bytes; a dropped leading zero would leave 319.
    ASSERT_EQ(signature.size(), 320u);
    if (signature.front() == '\0') break;
  }
}

TEST_P(CryptBackEnd, Hashes) {
  ssl_.SetSSLCryptLib(GetParam());
  EXPECT_EQ(ssl_.CalcHash("abc", dgstSHA1), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(ssl_.CalcHash("abc", dgstMD4, outBase64), "pEgBeq8h2FJfwQroeqZynQ==");
  // Lines are joined with a CRLF after each, the last included, and ç is hashed as its Latin-1
  // byte E7.
  EXPECT_EQ(ssl_.CalcHash(Strings{"ç", "b"}, dgstMD5), ssl_.CalcHash("\xE7\r\nb\r\n", dgstMD5));
  // The hash may be surrounded by other text, here brackets: it is looked for inside what is
  // given.
  EXPECT_TRUE(ssl_.ValidarHash("abc", dgstMD5, '[' + ssl_.CalcHash("abc", dgstMD5, outBinary) + ']'));
  EXPECT_FALSE(ssl_.ValidarHash("abd", dgstMD5, ssl_.CalcHash("abc", dgstMD5, outBinary)));
  EXPECT_EQ(DFeError([&] { ssl_.CalcHash("", dgstSHA1); }), "Stream vazio");
  EXPECT_EQ(DFeError([&] { ssl_.ValidarHash("a", dgstSHA1, ""); }), "Hash vazio");
  // The second key is longer than the 64-byte block of SHA-256, so HMAC hashes it first.
  for (const std::string& key : {std::string("key"), std::string(80, 'k')}) {
    EXPECT_EQ(ssl_.CalcHMAC("ação", key, dgstSHA256),
              ToolOutput({"openssl", "sha256", "-binary", "-hmac", key}, "ação"));
  }
  // Each back end is asked for a digest it lacks.
  if (GetParam() == cryOpenSSL) {
    EXPECT_TRUE(StartsWith(DFeError([&] { ssl_.CalcHash("a", dgstSHA); }), "Erro ao carregar Digest: sha\r\nError: "));
  } else {
    EXPECT_EQ(DFeError([&] { ssl_.CalcHash("a", dgstRMD160); }), "Digest dgstRMD160 não suportado em TDFeWinCrypt");
  }
}

TEST_P(CryptBackEnd, APublicCertificateVerifiesAndNeverSigns) {
  UseCertificate(ssl_, GetParam());
  const Bytes signature = ssl_.CalcHash("texto", dgstSHA1, outBinary, true);
  EXPECT_FALSE(ssl_.CarregarCertificadoPublico(EncodeBase64("não é um certificado")));
  ASSERT_TRUE(ssl_.CarregarCertificadoPublico(EncodeBase64(ServerCertificate().der)));
  EXPECT_EQ(ssl_.CertRazaoSocial(), "localhost");
  // The public certificate now does the verifying, so the client's signature fails, while signing
  // below still uses the client's key and gives the same bytes.
  EXPECT_FALSE(ssl_.ValidarHash("texto", dgstSHA1, signature, true));
  EXPECT_EQ(ssl_.CalcHash("texto", dgstSHA1, outBinary, true), signature);
}

TEST(Facade, SourcesExcludeEachOther) {
  TDFeSSL ssl;
  ssl.SetNumeroSerie("01");
  ssl.SetURLPFX("url");
  ssl.SetArquivoPFX("arquivo");
  // The URL and the file can stand together, but they have cleared the serial number. PFX bytes
  // then displace both.
  EXPECT_EQ(ssl.NumeroSerie() + ssl.URLPFX() + ssl.ArquivoPFX(), "urlarquivo");
  UseCertificate(ssl, cryOpenSSL);
  EXPECT_EQ(ssl.URLPFX() + ssl.ArquivoPFX(), "");

  ssl.CarregarCertificado();
  // Setting the same password or library again keeps the loaded certificate; a different password
  // discards it.
  ssl.SetSenha(kPfxPassword);
  ssl.SetSSLCryptLib(cryOpenSSL);
  EXPECT_TRUE(ssl.CertificadoLido());
  ssl.SetSenha("outra");
  EXPECT_FALSE(ssl.CertificadoLido());

  ssl.Clear();
  EXPECT_EQ(ssl.Senha() + ssl.DadosPFX(), "");
  EXPECT_EQ(DFeError([&] { ssl.CalcHash("a", dgstSHA1); }), "\"CalcHash\" não suportado em: TDFeSSLCryptClass");
  EXPECT_EQ(DFeError([&] { ssl.Assinar("<a/>", "a", "a"); }), "TDFeSSLXmlSignClass.Assinar, não implementado");
  EXPECT_EQ(DFeError([&] { ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsXmlSec); }),
            "Suporte a \"xsXmlSec\" foi desativado por compilação DFE_SEM_OPENSSL ou DFE_SEM_XMLSEC");
  // After the refusal the setting stands at xsNone.
  EXPECT_EQ(ssl.SSLXmlSignLib(), TSSLXmlSignLib::xsNone);
}

TEST(Facade, ComparesOnlyTheRootOfTheCnpj) {
  TDFeSSL ssl;
  UseCertificate(ssl, cryOpenSSL);
  // This number shares its first eight digits, 11222333, with the certificate's, which is enough.
  EXPECT_NO_THROW(ssl.ValidarCNPJCertificado("11.222.333/0002-62"));
  // A number of 11 digits is let through although it differs from the certificate's.
  EXPECT_NO_THROW(ssl.ValidarCNPJCertificado("52998224725"));
  // This number ends in 00 instead of 81, so it fails on its check digits before any comparison.
  EXPECT_TRUE(StartsWith(DFeError([&] { ssl.ValidarCNPJCertificado("11222333000100"); }), "Erro CNPJ Documento: "));
  EXPECT_EQ(DFeError([&] { ssl.ValidarCNPJCertificado("45723174000110"); }),
            "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
}

TEST(Capicom, TakesAFileButNotLooseBytes) {
  const TempFolder folder;
  TDFeSSL ssl;
  UseCertificate(ssl, cryCapicom);
  // UseCertificate supplies bytes, which this back end does not take.
  EXPECT_EQ(LoadError(ssl), "Certificado Digital não Carregado!");

  ssl.SetArquivoPFX(folder.Write("a1.pfx", MakeClientCertificate({.number_in_subject = false}).Pfx()));
  EXPECT_EQ(ssl.CertCNPJ(), kTestCnpj);
  EXPECT_EQ(ssl.DadosCertificado().ThumbPrint, "");
  EXPECT_NO_THROW(ssl.CarregarCertificado());
}

// A store with one smart card in it, whose PIN is 1234.
struct CardReader final : platform::CertificateProvider, platform::Certificate {
  // The pointer has no owner, so dropping it does not delete the reader, which lives on the stack
  // of the test.
  platform::CertificatePtr Card() { return {platform::CertificatePtr(), this}; }
  std::vector<platform::CertificatePtr> List(const platform::CertificateStore&) override { return {Card()}; }
  platform::CertificatePtr Choose(const platform::CertificateStore&, const std::string&, const std::string&) override {
    return Card();
  }
  platform::CertificatePtr ImportPfx(BytesView, std::string_view) override { return nullptr; }
  platform::CertificatePtr ReadDer(BytesView) override { return nullptr; }
  Bytes Digest(platform::DigestAlgorithm, BytesView) override { return {}; }

  const platform::CertificateData& Data() const override { return data; }
  platform::KeyKind Key() override { return platform::KeyKind::kHardware; }
  Bytes Sign(platform::DigestAlgorithm, BytesView) override { Fail(platform::certificate_step::kAcquireKey); }
  bool Verify(platform::DigestAlgorithm, BytesView, BytesView) override { return false; }
  Bytes ExportPfx(std::string_view) const override { Fail(platform::certificate_step::kExportKey); }
  platform::PemIdentity ExportPem() const override { Fail(platform::certificate_step::kExportKey); }
  void SetPin(std::string_view pin) override {
    // Recorded before a refusal can throw, so pins lists the failed tries as well.
    pins.emplace_back(pin);
    if (pin == "0000") Fail(platform::certificate_step::kAcquireKey);  // the reader is busy
    if (!IsOneOf(pin, "", "1234")) Fail(platform::certificate_step::kWrongPin);
  }
  [[noreturn]] static void Fail(const char* step) { throw platform::Failure(step, 0x80090016, ""); }

  platform::CertificateData data{.serial = "\x0A\x03"};
  Strings pins;
};

TEST(SmartCard, GetsItsPinOnceAndNeverAWrongOneTwice) {
  // The reader and the facade are declared first because both back ends refer to them and must be
  // destroyed before them.
  CardReader reader;
  TDFeSSL ssl;
  TDFeWinCrypt first(ssl, reader), second(ssl, reader);
  ssl.SetSenha("1234");
  EXPECT_EQ(first.SelecionarCertificado(), "0A03");
  EXPECT_EQ(second.GarantirDadosCertificado().Tipo, TSSLTipoCertificado::tpcA3);
  // The second back end adds no entry, as the same PIN was already given to this card.
  EXPECT_EQ(reader.pins, Strings{"1234"});
  EXPECT_THROW(first.CertPFXData(), EZeltDFeExceptionNoPrivateKey);
  EXPECT_EQ(DFeError([&] { first.CalcHash("a", dgstSHA1, true); }),
            "O recipiente da chave não pôde ser aberto , erro: $80090016");

  ssl.SetSenha("9999");
  EXPECT_EQ(DFeError([&] { first.CarregarCertificado(); }),
            "O cartão não pode ser acessado porque o PIN errado foi apresentado.");
  EXPECT_FALSE(first.CertificadoLido());
  // Loading again does not send 9999 a second time, since a card may lock after a few wrong tries.
  // The list below also shows an empty PIN going out ahead of the new one.
  first.CarregarCertificado();
  EXPECT_EQ(reader.pins, (Strings{"1234", "", "9999"}));

  // A failure that is not the PIN's keeps the PIN for the next try.
  first.DescarregarCertificado();
  ssl.SetSenha("0000");
  EXPECT_EQ(DFeError([&] { first.CarregarCertificado(); }), "O recipiente da chave não pôde ser aberto");
  EXPECT_EQ(ssl.Senha(), "0000");
}

}  // namespace
}  // namespace zelt::test
