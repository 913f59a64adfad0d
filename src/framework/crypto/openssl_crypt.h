// The certificate back end over OpenSSL: PFX data only, and no store.
#pragma once

#include "framework/crypto/crypt_class.h"
#include "framework/crypto/digests.h"

namespace zelt {

class TDFeOpenSSL : public TDFeSSLCryptClass {
 public:
  using TDFeSSLCryptClass::TDFeSSLCryptClass;

  std::string ClassName() const override { return "TDFeOpenSSL"; }
  std::string Versao() const override { return OpenSSLVersion(); }
  static std::string OpenSSLVersion() { return OpenSslVersionText(); }
  static bool OpenSSLOldVersion() { return OpenSslIsOld(); }

  void DescarregarCertificado() override;
  bool CarregarCertificadoPublico(std::string_view DadosX509Base64) override;
  platform::CertificatePtr CertContextWinApi() override;

  Bytes CalcHash(BytesView data, TSSLDgst Digest, bool Assina) override;
  bool ValidarHash(BytesView data, TSSLDgst Digest, BytesView Hash, bool Assinado) override;

 protected:
  void CarregarCertificadoDeDadosPFX() override;

 private:
  void Hold(platform::CertificatePtr certificate);

  platform::CertificatePtr system_copy_;  // for the Windows HTTP back ends
};

}  // namespace zelt
