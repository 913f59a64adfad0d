// The contract of the certificate and digest back ends, and the order in which they look for the certificate.
#pragma once

#include "framework/crypto/certificate_data.h"

namespace zelt {

class TDFeSSL;

class TDFeSSLCryptClass {
 public:
  explicit TDFeSSLCryptClass(TDFeSSL& ADFeSSL) : ssl_(ADFeSSL) {}
  TDFeSSLCryptClass(const TDFeSSLCryptClass&) = delete;
  TDFeSSLCryptClass& operator=(const TDFeSSLCryptClass&) = delete;
  virtual ~TDFeSSLCryptClass() = default;

  virtual std::string ClassName() const { return "TDFeSSLCryptClass"; }
  virtual std::string Versao() const { return {}; }
  void Clear();

  // From the first source that is set: URLPFX, DadosPFX, ArquivoPFX, NumeroSerie.
  void CarregarCertificado();
  void CarregarCertificadoSeNecessario();
  virtual void DescarregarCertificado();
  virtual bool CarregarCertificadoPublico(std::string_view DadosX509Base64);
  virtual std::string SelecionarCertificado();
  virtual void LerCertificadosStore();

  bool CertificadoLido() const { return loaded_; }
  // The record of the certificate, which is loaded first when the record is empty.
  const TDadosCertificado& GarantirDadosCertificado();
  const platform::CertificatePtr& Certificado() const { return certificate_; }  // null while none is held
  // The same certificate as the system's own cryptography holds it.
  virtual platform::CertificatePtr CertContextWinApi() { return nullptr; }
  virtual Bytes CertPFXData();

  // The raw digest, or with `Assina` its RSA signature.
  virtual Bytes CalcHash(BytesView data, TSSLDgst Digest, bool Assina);
  virtual bool ValidarHash(BytesView data, TSSLDgst Digest, BytesView Hash, bool Assinado);

  TDadosCertificado DadosCertificado;
  TListaCertificados ListaCertificados;

 protected:
  virtual void LerArquivoPFX();
  virtual void CarregarCertificadoDeDadosPFX();
  virtual void CarregarCertificadoDeNumeroSerie();
  virtual void ExtrairDadosCertificado() {}

  TDFeSSL& ssl_;
  platform::CertificatePtr certificate_;
  bool loaded_ = false;

 private:
  void BaixarPFXDaURL();
  Bytes Download(const std::string& url);
  void LoadDownloaded(const Bytes& pfx, const std::string& url, const std::string& current_cnpj);
  [[noreturn]] void ThrowUnsupported(std::string_view operation) const;
};

}  // namespace zelt
