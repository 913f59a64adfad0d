/*
 * Checks that outside Windows a folder of PFX files serves as the certificate store, from listing
 * to selection and export.
 */
#include "facade_fixture.h"
#include "platform/process.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

TEST(FolderStore, HoldsTheFilesThatThePasswordOpens) {
  const TempFolder folder;
  platform::SetEnvironmentValue("DURVO_CERT_STORE", folder.Path());
  // Each file tests one rule: a.pfx has another password, b.P12 an upper-case extension that still
  // counts, and c.txt an extension that does not.
  folder.Write("a.pfx", ServerCertificate().Pfx("de outro dono"));
  folder.Write("b.P12", ClientCertificate().Pfx());
  folder.Write("c.txt", RootCertificate().Pfx());

  TDFeSSL ssl;
  ssl.SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
  ssl.SetSenha(kPfxPassword);
  ssl.LerCertificadosStore();
  ASSERT_EQ(ssl.ListaCertificados().Count(), 1);
  EXPECT_EQ(ssl.ListaCertificados()[0].CNPJ, kTestCnpj);

  EXPECT_EQ(ssl.SelecionarCertificado(), ClientCertificate().serial);
  EXPECT_TRUE(ssl.CertificadoLido());
  const std::string exported =
      ToolOutput({"openssl", "pkcs12", "-noenc", "-passin", std::string("pass:") + kPfxPassword},
                 ssl.SSLCryptClass().CertPFXData());
  // The exported PFX must carry the root certificate as well as the client's key.
  for (const std::string& pem : {ClientCertificate().key_pem, RootCertificate().certificate_pem}) {
    EXPECT_TRUE(Contains(exported, pem));
  }
}

}  // namespace
}  // namespace zelt::test
