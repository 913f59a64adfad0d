/*
 * Loads a certificate from PFX data or from a base64 X.509 text, and uses it to hash, sign and
 * verify. Both ways of loading end in Hold, which sets the certificate and its description
 * together. Signing and verifying work on a digest calculated first, and load the certificate only
 * when they need it. A platform Failure in these operations is rethrown as EZeltDFeException with
 * its code and text.
 */
#include "framework/crypto/openssl_crypt.h"

#include <fmt/core.h>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "framework/crypto/dfe_ssl.h"
#include "framework/crypto/win_crypt.h"
#include "platform/failure.h"

namespace zelt {
namespace {

using platform::Failure;
using platform::OpenSslCertificates;

EZeltDFeException Error(std::string_view text, const Failure& failure) {
  return EZeltDFeException(fmt::format("{}\r\nError: {} - {}", text, failure.code, failure.text));
}

// A failure at the algorithm step means that the digest is not available, so the message names it;
// otherwise the name of the failed step is the message.
EZeltDFeException HashError(const Failure& failure, TSSLDgst digest) {
  return Error(failure.step == platform::certificate_step::kAlgorithm ? UnknownDigestText(digest) : failure.step,
               failure);
}

}  // namespace

// The certificate must not be null, since its data is read at once.
void TDFeOpenSSL::Hold(platform::CertificatePtr certificate) {
  certificate_ = std::move(certificate);
  DadosCertificado = TDadosCertificado(certificate_->Data());
  DadosCertificado.Tipo = TSSLTipoCertificado::tpcA1;
  // OpenSSL shows the number without the zero byte that keeps it positive.
  std::string& serial = DadosCertificado.NumeroSerie;
  // "00A1B2" becomes "A1B2". Only one pair is removed, and a serial of just "00" stays.
  if (serial.size() > 2 && serial.starts_with("00")) serial.erase(0, 2);
}

void TDFeOpenSSL::CarregarCertificadoDeDadosPFX() {
  try {
    Hold(OpenSslCertificates().ImportPfx(ssl_.DadosPFX(), ssl_.Senha()));
  } catch (const Failure& failure) {
    throw Error("Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada", failure);
  }
}

bool TDFeOpenSSL::CarregarCertificadoPublico(std::string_view DadosX509Base64) {
  // The unloading comes first, so it has happened even when the data cannot be read and the result
  // is false.
  DescarregarCertificado();
  platform::CertificatePtr certificate = OpenSslCertificates().ReadDer(DecodeBase64(DadosX509Base64));
  if (!certificate) return false;
  Hold(std::move(certificate));
  return true;
}

void TDFeOpenSSL::DescarregarCertificado() {
  // The copy was made from the PFX data of the certificate being unloaded; if kept,
  // CertContextWinApi would go on giving it out after a change.
  system_copy_.reset();
  TDFeSSLCryptClass::DescarregarCertificado();
}

platform::CertificatePtr TDFeOpenSSL::CertContextWinApi() {
  CarregarCertificadoSeNecessario();
  if (!system_copy_) system_copy_ = PFXDataToCertContextWinApi(ssl_.DadosPFX(), ssl_.Senha());
  return system_copy_;
}

Bytes TDFeOpenSSL::CalcHash(BytesView data, TSSLDgst Digest, bool Assina) {
  try {
    const Bytes digest = OpenSslCertificates().Digest(AlgorithmOf(Digest), data);
    // A plain hash returns here and so works with no certificate loaded.
    if (!Assina) return digest;
    CarregarCertificadoSeNecessario();
    return certificate_->Sign(AlgorithmOf(Digest), digest);
  } catch (const Failure& failure) {
    throw HashError(failure, Digest);
  }
}

bool TDFeOpenSSL::ValidarHash(BytesView data, TSSLDgst Digest, BytesView Hash, bool Assinado) {
  try {
    const Bytes digest = OpenSslCertificates().Digest(AlgorithmOf(Digest), data);
    if (!Assinado) return Contains(Hash, digest);
    // Loads only when nothing is held, so a certificate set by CarregarCertificadoPublico is the
    // one that verifies.
    if (!certificate_) CarregarCertificado();
    return certificate_->Verify(AlgorithmOf(Digest), digest, Hash);
  } catch (const Failure& failure) {
    throw HashError(failure, Digest);
  }
}

}  // namespace zelt
