// The certificate back end over the system's store and key providers, smart cards included.
#pragma once

#include "framework/crypto/crypt_class.h"

namespace zelt {

// Implements the certificate operations of TDFeSSLCryptClass on a platform::CertificateProvider.
// The protected loaders and ExtrairDadosCertificado fill the inherited state, while signing,
// exporting and handing out the certificate load it on demand. The provider is held by reference
// and must outlive the object, whose destructor may still call on its certificate to clear a PIN.
class TDFeWinCrypt : public TDFeSSLCryptClass {
 public:
  explicit TDFeWinCrypt(TDFeSSL& ADFeSSL, platform::CertificateProvider& provider = platform::SystemCertificates())
      : TDFeSSLCryptClass(ADFeSSL), provider_(provider) {}
  // Virtual calls no longer reach a derived class here, so the PIN is cleared directly.
  ~TDFeWinCrypt() override { ForgetPin(); }

  std::string ClassName() const override { return "TDFeWinCrypt"; }
  std::string Versao() const override;

  void DescarregarCertificado() override;
  bool CarregarCertificadoPublico(std::string_view DadosX509Base64) override;
  std::string SelecionarCertificado() override;
  void LerCertificadosStore() override;

  platform::CertificatePtr CertContextWinApi() override;
  Bytes CertPFXData() override;

  Bytes CalcHash(BytesView data, TSSLDgst Digest, bool Assina) override;
  bool ValidarHash(BytesView data, TSSLDgst Digest, BytesView Hash, bool Assinado) override;

 protected:
  void CarregarCertificadoDeDadosPFX() override;
  void CarregarCertificadoDeNumeroSerie() override;
  void ExtrairDadosCertificado() override;

  // Loads the certificate that the user picks and gives its serial number; empty when none is picked.
  std::string ChooseAndLoad(const std::string& title, const std::string& text);
  [[noreturn]] static void ThrowNotLoaded();

 private:
  platform::CertificateStore Store() const;
  std::vector<platform::CertificatePtr> ListStore() const;
  platform::DigestAlgorithm SupportedAlgorithm(TSSLDgst digest) const;
  void PresentPin();
  void ForgetPin() noexcept;

  platform::CertificateProvider& provider_;
  // What CertPFXData last gave; emptied on unload, so that it is not returned for the next
  // certificate.
  Bytes pfx_data_;
};

platform::CertificatePtr PFXDataToCertContextWinApi(
    BytesView pfx, std::string_view password, platform::CertificateProvider& provider = platform::SystemCertificates());

}  // namespace zelt
