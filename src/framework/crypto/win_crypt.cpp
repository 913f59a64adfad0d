/*
 * Loads a certificate from PFX data, from the system store by serial number or from the user's
 * choice, and hashes, signs and verifies through the platform's provider. Once certificate_ is
 * set, ExtrairDadosCertificado derives its data and key kind and, for a hardware key, presents the
 * PIN. The cards whose PIN was set are listed once for the whole process, and unloading or
 * destroying a back end clears the PIN again. The provider's failures become EZeltDFeException,
 * mostly with a text chosen by the failing step.
 */
#include "framework/crypto/win_crypt.h"

#include <fmt/core.h>

#include <set>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/modules.h"
#include "framework/crypto/dfe_ssl.h"
#include "framework/crypto/digests.h"
#include "platform/failure.h"

namespace zelt {
namespace {

using platform::Failure;
using namespace platform::certificate_step;

struct FailureText {
  std::string_view step;
  std::string_view text;   // "{}" stands for the code
  std::uint32_t code = 0;  // 0 matches any
};

// Searched from the top, so the rows for one code must stand before the row of the same step with
// code 0. For kAcquireKey, 0x80090016 finds its own text, while 0x80090001 falls through to the
// general row, which shows the code.
constexpr FailureText kFailureTexts[] = {
    {kReadPfx, "PFXDataToCertContextWinApi: DadosPFX informado não são válidos"},
    {kPfxPassword, "PFXDataToCertContextWinApi: Senha informada está errada"},
    {kImportPfx, "PFXDataToCertContextWinApi: Falha em \"PFXImportCertStore\" Erro: {}"},
    {kFindKey, "PFXDataToCertContextWinApi: Falha ao localizar o Certificado com a Chave Privada."},
    {kAcquireKey, "Provedor de Criptografia não encontrado. Verifique a configuração do Certificado", 0x80090019},
    {kAcquireKey, "O recipiente da chave não pôde ser aberto", 0x80090016},
    {kAcquireKey, "Estrutura de Chave obtida no Provedor de Criptografia está corrompida", 0x8009001A},
    {kAcquireKey, "Falha em obter Provedor de Criptografia do Certificado. Erro: {}"},
    {kWrongPin, "O cartão não pode ser acessado porque o PIN errado foi apresentado."},
    {kBlockedPin, "O cartão não pode ser acessado porque o número máximo de tentativas de entrada de PIN foi atingido"},
    {kExportKey, "Certificado não permite Exportar Chave Privada."},
    {kExportStore, "ExportCertStoreToPFXData: Falha Criando Store. Erro: {}"},
    {kExportAdd, "ExportCertStoreToPFXData: Falha Importanto Certificado na Store. Erro: {}"},
    {kExportChain, "ExportCertStoreToPFXData: Falha obtendo a cadeia de Certificados. Erro: {}"},
    {kExportSize, "ExportCertStoreToPFXData: Falha em calcular tamanho do buffer. Erro: {}"},
    {kExportPfx, "ExportCertStoreToPFXData: Falha em \"PFXExportCertStoreEx\" Erro: {}"},
};

std::string TextOf(const Failure& failure) {
  for (const FailureText& row : kFailureTexts) {
    if (row.step == failure.step && IsOneOf(row.code, 0u, static_cast<std::uint32_t>(failure.code))) {
      return ReplaceFirst(row.text, "{}", CodigoErroHex(failure.code));
    }
  }
  // A step without a matching row is reported by its bare name.
  return failure.step;
}

EZeltDFeException HashError(const Failure& failure, TSSLDgst digest) {
  const std::string text = failure.step == kAlgorithm
                               ? "O Provedor de Criptografia não suporta o algoritmo: " + DigestValueName(digest)
                               : TextOf(failure);
  return EZeltDFeException(text + " , erro: $" + CodigoErroHex(failure.code));
}

EZeltDFeException StoreError(const TDFeSSL& ssl) {
  return EZeltDFeException(fmt::format("TDFeWinCrypt. Erro ao abrir StoreName: {} Location: {}", ssl.StoreName,
                                       static_cast<int>(ssl.StoreLocation)));
}

// The serial numbers of the smart cards whose PIN this process has set.
struct PinList {
  // Held for every use of serials and during SetPin too, so two back ends cannot present a PIN at
  // the same time.
  std::mutex lock;
  std::set<Bytes> serials;
};

PinList& Pins() {
  // Never freed: a back end may be destroyed after this file's statics.
  static PinList& list = *new PinList;
  return list;
}

}  // namespace

platform::CertificatePtr PFXDataToCertContextWinApi(BytesView pfx, std::string_view password,
                                                    platform::CertificateProvider& provider) {
  try {
    return provider.ImportPfx(pfx, password);
  } catch (const Failure& failure) {
    throw EZeltDFeException(TextOf(failure));
  }
}

std::string TDFeWinCrypt::Versao() const { return "crypt32.dll " + VersaoArquivo("crypt32.dll"); }

platform::CertificateStore TDFeWinCrypt::Store() const {
  // Only slLocalMachine is told apart here; every other location gives false.
  return {ssl_.StoreName, ssl_.StoreLocation == TSSLStoreLocation::slLocalMachine, ssl_.Senha()};
}

std::vector<platform::CertificatePtr> TDFeWinCrypt::ListStore() const {
  try {
    return provider_.List(Store());
  } catch (const Failure&) {
    throw StoreError(ssl_);
  }
}

void TDFeWinCrypt::CarregarCertificadoDeDadosPFX() {
  certificate_ = PFXDataToCertContextWinApi(ssl_.DadosPFX(), ssl_.Senha(), provider_);
}

void TDFeWinCrypt::CarregarCertificadoDeNumeroSerie() {
  for (const platform::CertificatePtr& candidate : ListStore()) {
    // The serial is compared as text, so NumeroSerie has to be in the form that BytesParaHex
    // writes; the first match wins.
    if (BytesParaHex(candidate->Data().serial) == ssl_.NumeroSerie()) {
      certificate_ = candidate;
      return;
    }
  }
  throw EZeltDFeException("Certificado Série: \"" + ssl_.NumeroSerie() + "\", não encontrado!");
}

void TDFeWinCrypt::ThrowNotLoaded() { throw EZeltDFeException("Certificado Digital não Carregado!"); }

void TDFeWinCrypt::ExtrairDadosCertificado() {
  if (!certificate_) ThrowNotLoaded();
  DadosCertificado = TDadosCertificado(certificate_->Data());
  const platform::KeyKind key = certificate_->Key();
  if (key == platform::KeyKind::kSoftware) DadosCertificado.Tipo = TSSLTipoCertificado::tpcA1;
  // ForgetPin acts only on tpcA3, so the kind has to be set before a PIN is presented.
  if (key == platform::KeyKind::kHardware) DadosCertificado.Tipo = TSSLTipoCertificado::tpcA3;
  loaded_ = true;
  if (key != platform::KeyKind::kHardware || ssl_.Senha().empty()) return;

  try {
    PresentPin();
  } catch (const Failure& failure) {
    // Presenting a wrong PIN again would block the card; any other failure says nothing of the PIN.
    if (failure.step == kWrongPin || failure.step == kBlockedPin) ssl_.SetSenha("");
    throw EZeltDFeException(TextOf(failure));
  }
}

void TDFeWinCrypt::PresentPin() {
  const std::lock_guard guard(Pins().lock);
  const Bytes& serial = certificate_->Data().serial;
  // Another back end may have set this card's PIN already; it is not presented twice.
  if (Pins().serials.contains(serial)) return;
  try {
    certificate_->SetPin(ssl_.Senha());
  } catch (const Failure& failure) {
    // A provider that takes no PIN from us asks the user for it.
    if (failure.step != kSetPin) throw;
  }
  // Also reached after kSetPin, so that provider is not tried again for this card. A wrong or
  // blocked PIN has left by the rethrow and is not listed.
  Pins().serials.insert(serial);
}

// The erase succeeds once for a listed card, so the first back end to let go clears the PIN and
// later ones do nothing. No exception may escape, because the destructor calls this.
void TDFeWinCrypt::ForgetPin() noexcept {
  if (!certificate_ || DadosCertificado.Tipo != TSSLTipoCertificado::tpcA3) return;
  try {
    const std::lock_guard guard(Pins().lock);
    if (Pins().serials.erase(certificate_->Data().serial) > 0) certificate_->SetPin("");
  } catch (const std::exception&) {
    // The card may be gone already.
  }
}

void TDFeWinCrypt::DescarregarCertificado() {
  // Has to run before the base class's unload, since it needs certificate_ and the key kind.
  ForgetPin();
  pfx_data_.clear();
  TDFeSSLCryptClass::DescarregarCertificado();
}

bool TDFeWinCrypt::CarregarCertificadoPublico(std::string_view DadosX509Base64) {
  DescarregarCertificado();
  // This path skips ExtrairDadosCertificado, so it neither sets loaded_ nor looks at the key, and
  // no PIN is presented. When ReadDer gives null, the answer rests on the data that the unload
  // left.
  certificate_ = provider_.ReadDer(DecodeBase64(DadosX509Base64));
  if (certificate_) DadosCertificado = TDadosCertificado(certificate_->Data());
  return !DadosCertificado.SubjectName().empty();
}

std::string TDFeWinCrypt::SelecionarCertificado() {
  DescarregarCertificado();
  return ChooseAndLoad("Selecione um Certificado", "Selecione o Certificado que deseja utilizar:");
}

std::string TDFeWinCrypt::ChooseAndLoad(const std::string& title, const std::string& text) {
  platform::CertificatePtr chosen;
  try {
    chosen = provider_.Choose(Store(), title, text);
  } catch (const Failure&) {
    throw StoreError(ssl_);
  }
  if (!chosen) return {};
  ssl_.SetNumeroSerie(BytesParaHex(chosen->Data().serial));
  CarregarCertificado();
  return ssl_.NumeroSerie();
}

void TDFeWinCrypt::LerCertificadosStore() {
  // Cleared first, so a store that fails to open leaves the list empty.
  ListaCertificados.Clear();
  for (const platform::CertificatePtr& certificate : ListStore()) ListaCertificados.New(certificate->Data());
}

platform::CertificatePtr TDFeWinCrypt::CertContextWinApi() {
  CarregarCertificadoSeNecessario();
  return certificate_;
}

Bytes TDFeWinCrypt::CertPFXData() {
  if (!pfx_data_.empty()) return pfx_data_;
  CarregarCertificadoSeNecessario();
  try {
    // PFX data held by the facade is returned as it is; otherwise the certificate is exported
    // under the facade's password. The result is kept until DescarregarCertificado.
    return pfx_data_ = ssl_.DadosPFX().empty() ? certificate_->ExportPfx(ssl_.Senha()) : ssl_.DadosPFX();
  } catch (const Failure& failure) {
    // A key that may not be exported gets an exception type of its own, so callers can tell it
    // from the other failures.
    if (failure.step == kExportKey) throw EZeltDFeExceptionNoPrivateKey(TextOf(failure));
    throw EZeltDFeException(TextOf(failure));
  }
}

platform::DigestAlgorithm TDFeWinCrypt::SupportedAlgorithm(TSSLDgst digest) const {
  if (digest == TSSLDgst::dgstRMD160) {
    throw EZeltDFeException("Digest " + DigestValueName(digest) + " não suportado em " + ClassName());
  }
  // dgstSHA is taken as SHA-1.
  return AlgorithmOf(digest == TSSLDgst::dgstSHA ? TSSLDgst::dgstSHA1 : digest);
}

Bytes TDFeWinCrypt::CalcHash(BytesView data, TSSLDgst Digest, bool Assina) {
  // Checked first, so an unsupported digest is refused before a certificate is loaded or a card is
  // asked for its PIN.
  const platform::DigestAlgorithm algorithm = SupportedAlgorithm(Digest);
  if (Assina) CarregarCertificadoSeNecessario();
  try {
    const Bytes digest = provider_.Digest(algorithm, data);
    return Assina ? certificate_->Sign(algorithm, digest) : digest;
  } catch (const Failure& failure) {
    throw HashError(failure, Digest);
  }
}

bool TDFeWinCrypt::ValidarHash(BytesView data, TSSLDgst Digest, BytesView Hash, bool Assinado) {
  const platform::DigestAlgorithm algorithm = SupportedAlgorithm(Digest);
  // Verifying needs only the public key, so a certificate from CarregarCertificadoPublico serves
  // as it is, although that method does not set loaded_.
  if (Assinado && !certificate_) CarregarCertificado();
  try {
    const Bytes digest = provider_.Digest(algorithm, data);
    return Assinado ? certificate_->Verify(algorithm, digest, Hash) : Contains(Hash, digest);
  } catch (const Failure& failure) {
    throw HashError(failure, Digest);
  }
}

}  // namespace zelt
