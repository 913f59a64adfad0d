/*
 * Picks the source of the certificate, loads it and has its record filled, leaving the library's
 * own steps to derived classes. A load drops the old certificate first, and a failure at any step
 * leaves none held. PFX bytes from a file or a download become the facade's DadosPFX, which clears
 * the name or URL they came from, so the next load takes them from memory. A download is checked
 * before it replaces the local copy.
 */
#include "framework/crypto/crypt_class.h"

#include <fmt/core.h>

#include "common/exceptions.h"
#include "common/files.h"
#include "framework/crypto/dfe_ssl.h"
#include "platform/file_system.h"
#include "platform/handle.h"

namespace zelt {
namespace {

constexpr std::chrono::days kRenewalPeriod(15);

// Close to its expiry, the certificate is fetched again once a day.
bool IsCurrent(const std::string& file, DateTime expiry) {
  const DateTime today = DateTime::Now().Date();
  // With 16 days left the local copy is used without a look at the file; with 15 or fewer it must
  // have been written today. A file that cannot be examined counts as out of date.
  if (expiry.Date() - today > kRenewalPeriod) return true;
  const std::optional<platform::FileInfo> info = platform::Stat(file);
  return info && LocalTime(platform::Milliseconds(info->modified / 1'000'000)) >= today;
}

EZeltDFeException InvalidDownload(const std::string& url) {
  return EZeltDFeException(fmt::format("Certificado obtido de {} é inválido", url));
}

}  // namespace

void TDFeSSLCryptClass::Clear() {
  DadosCertificado.Clear();
  ListaCertificados.Clear();
}

void TDFeSSLCryptClass::CarregarCertificado() {
  DescarregarCertificado();
  try {
    // The URL is tested first because ArquivoPFX may be set beside it as its local copy.
    if (!ssl_.URLPFX().empty()) {
      BaixarPFXDaURL();
    } else if (!ssl_.DadosPFX().empty()) {
      CarregarCertificadoDeDadosPFX();
    } else if (!ssl_.ArquivoPFX().empty()) {
      LerArquivoPFX();
    } else if (!ssl_.NumeroSerie().empty()) {
      CarregarCertificadoDeNumeroSerie();
    } else {
      throw EZeltDFeException("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
    }
    ExtrairDadosCertificado();
  } catch (...) {
    DescarregarCertificado();
    throw;
  }
  // Set only after the record is filled, so a failed load is tried again at the next need.
  loaded_ = true;
}

void TDFeSSLCryptClass::CarregarCertificadoSeNecessario() {
  if (!loaded_) CarregarCertificado();
}

void TDFeSSLCryptClass::DescarregarCertificado() {
  certificate_.reset();
  Clear();
  loaded_ = false;
}

const TDadosCertificado& TDFeSSLCryptClass::GarantirDadosCertificado() {
  if (DadosCertificado.NumeroSerie.empty()) CarregarCertificadoSeNecessario();
  return DadosCertificado;
}

void TDFeSSLCryptClass::LerArquivoPFX() {
  const std::string file = ssl_.ArquivoPFX();
  if (!FileExists(file)) throw EZeltDFeException("Arquivo: " + file + " não encontrado");
  // This setter clears ArquivoPFX and URLPFX, which is why the name was copied above.
  ssl_.SetDadosPFX(ReadFileBytes(file));
  CarregarCertificadoDeDadosPFX();
}

void TDFeSSLCryptClass::BaixarPFXDaURL() {
  const std::string local_copy = ssl_.ArquivoPFX();
  const std::string url = ssl_.URLPFX();

  std::string current_cnpj;
  if (!local_copy.empty() && FileExists(local_copy)) {
    LerArquivoPFX();
    ExtrairDadosCertificado();
    // The certificate from the local copy stays loaded, and the caller fills the record from it.
    if (IsCurrent(local_copy, DadosCertificado.DataVenc)) return;
    current_cnpj = DadosCertificado.CNPJ;
  }

  const Bytes pfx = Download(url);
  try {
    LoadDownloaded(pfx, url, current_cnpj);
  } catch (...) {
    // The refused bytes must not stay as the source of the next load.
    ssl_.SetURLPFX(url);
    // Restoring both works because neither of these two setters clears the other's value.
    ssl_.SetArquivoPFX(local_copy);
    throw;
  }
  // Written last, so a refused download leaves the old copy intact. The new modification time also
  // keeps IsCurrent true for the rest of the day.
  GravarArquivoTexto(local_copy, pfx);
}

Bytes TDFeSSLCryptClass::Download(const std::string& url) {
  // With the setting on, the request would ask for the certificate that is still being loaded and
  // start the load again without end. It is restored on an exception too.
  const bool used_certificate = std::exchange(ssl_.UseCertificateHTTP, false);
  const ScopeExit restore([&] { ssl_.UseCertificateHTTP = used_certificate; });
  Bytes pfx = ssl_.HTTPGet(url);
  if (const int status = ssl_.HTTPResultCode(); status < 200 || status > 202) {
    throw EZeltDFeException(fmt::format("Http erro {}, baixando Certificado de {}", status, url));
  }
  return pfx;
}

void TDFeSSLCryptClass::LoadDownloaded(const Bytes& pfx, const std::string& url, const std::string& current_cnpj) {
  if (pfx.empty()) throw InvalidDownload(url);
  try {
    ssl_.SetDadosPFX(pfx);
    // SetDadosPFX unloads only when loaded_ is true, which it is not during a load, so the
    // certificate of the local copy is dropped here.
    DescarregarCertificado();
    CarregarCertificadoDeDadosPFX();
  } catch (const std::exception&) {
    throw InvalidDownload(url);
  }
  // The number is read from a temporary record, as DadosCertificado is not filled until the load
  // ends. Without a local copy, or without a number in it, there is nothing to compare.
  if (!current_cnpj.empty() && TDadosCertificado(certificate_->Data()).CNPJ != current_cnpj) {
    throw EZeltDFeException(fmt::format("CNPJ do Certificado obtido de {} é diferente do CNPJ atual", url));
  }
}

Bytes TDFeSSLCryptClass::CertPFXData() { return ssl_.DadosPFX(); }

void TDFeSSLCryptClass::CarregarCertificadoDeDadosPFX() {
  throw EZeltDFeException("\"CarregarCertificadoDeDadosPFX\" não implementado em: " + ClassName());
}

// These defaults need no return value because ThrowUnsupported is declared noreturn; its message
// names the derived class through the virtual ClassName().
void TDFeSSLCryptClass::CarregarCertificadoDeNumeroSerie() { ThrowUnsupported("CarregarCertificadoDeNumeroSerie"); }
bool TDFeSSLCryptClass::CarregarCertificadoPublico(std::string_view) { ThrowUnsupported("CarregarCertificadoPublico"); }
std::string TDFeSSLCryptClass::SelecionarCertificado() { ThrowUnsupported("SelecionarCertificado"); }
void TDFeSSLCryptClass::LerCertificadosStore() { ThrowUnsupported("LerCertificadosStore"); }
Bytes TDFeSSLCryptClass::CalcHash(BytesView, TSSLDgst, bool) { ThrowUnsupported("CalcHash"); }
bool TDFeSSLCryptClass::ValidarHash(BytesView, TSSLDgst, BytesView, bool) { ThrowUnsupported("ValidarHash"); }

void TDFeSSLCryptClass::ThrowUnsupported(std::string_view operation) const {
  throw EZeltDFeException(fmt::format("\"{}\" não suportado em: {}", operation, ClassName()));
}

}  // namespace zelt
