/*
 * Checks the life of private keys in the Windows store: a key imported from a PFX goes away on
 * unloading, while an installed one stays usable.
 */
#include "facade_fixture.h"
#include "platform/win32/crypto_api.h"

namespace zelt::test {
namespace {

using namespace platform::crypto_api;

// Takes a reference of its own, so the context remains valid after the facade has released the
// certificate.
Context ContextOf(const platform::CertificatePtr& certificate) {
  return Context(CertDuplicateCertificateContext(static_cast<PCCERT_CONTEXT>(certificate->NativeContext())));
}

TEST(WindowsStore, UnloadingDeletesAnImportedKey) {
  TDFeSSL ssl;
  UseCertificate(ssl, TSSLCryptLib::cryWinCrypt);
  const Context context = ContextOf(ssl.CertContextWinApi());
  EXPECT_NO_THROW(PrivateKey{context.get()});
  ssl.DescarregarCertificado();
  EXPECT_ANY_THROW(PrivateKey{context.get()});
}

TEST(WindowsStore, AnInstalledKeySignsAndSurvivesAChangeOfSource) {
  // Stays in scope to the end, since the certificate added to the store relies on the key imported
  // here.
  const platform::CertificatePtr owner =
      platform::SystemCertificates().ImportPfx(ClientCertificate().Pfx(), kPfxPassword);
  const std::string name = "Certificação " + ClientCertificate().serial;
  const auto open = [&](DWORD flags) {
    return Store(CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER | flags,
                               platform::Widen(name).c_str()));
  };
  // Set up before the assertion, so the store is deleted even if that returns early. With the
  // delete flag, CertOpenStore removes the store instead of opening it.
  const ScopeExit uninstall([&] { open(CERT_STORE_DELETE_FLAG); });
  ASSERT_TRUE(CertAddCertificateContextToStore(open(0).get(), ContextOf(owner).get(), CERT_STORE_ADD_ALWAYS, nullptr));

  TDFeSSL ssl;
  ssl.SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
  ssl.StoreName = name;
  ssl.LerCertificadosStore();
  ASSERT_EQ(ssl.ListaCertificados().Count(), 1);
  EXPECT_EQ(ssl.ListaCertificados()[0].CNPJ, kTestCnpj);

  // Selects by serial number on each call, so the second call has to find the installed key again
  // after SetDadosPFX changed the source.
  const auto sign = [&] {
    ssl.SetNumeroSerie(ClientCertificate().serial);
    return ssl.CalcHash("ação", TSSLDgst::dgstSHA256, TSSLHashOutput::outBinary, true);
  };
  const Bytes signature = sign();
  EXPECT_TRUE(ssl.ValidarHash("ação", TSSLDgst::dgstSHA256, signature, true));
  ssl.SetDadosPFX("outra origem");
  EXPECT_EQ(sign(), signature);
}

}  // namespace
}  // namespace zelt::test
