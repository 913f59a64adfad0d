/*
 * Keeps the client certificate in the Windows user's personal store for as long as the returned
 * pointer lives.
 */
#include <stdexcept>

#include "platform/win32/crypto_api.h"
#include "support/certificates.h"
#include "support/host/till.h"

namespace zelt::test {
namespace {

// In the user's personal store, as after a double click on the PFX file.
class Installed {
 public:
  Installed() {
    const auto context = static_cast<PCCERT_CONTEXT>(key_owner_->NativeContext());
    if (!CertAddCertificateContextToStore(store_.get(), context, CERT_STORE_ADD_ALWAYS, &entry_)) {
      throw std::runtime_error("cannot install the test certificate");
    }
    Commit();
  }

  ~Installed() {
    // This call frees the context even when it fails, so entry_ must not be released again.
    CertDeleteCertificateFromStore(entry_);
    Commit();
  }

 private:
  void Commit() { CertControlStore(store_.get(), 0, CERT_STORE_CTRL_COMMIT, nullptr); }

  // Declared first, so that it exists before the constructor reads its context and goes only after
  // the destructor has removed the entry.
  platform::CertificatePtr key_owner_ =
      platform::SystemCertificates().ImportPfx(ClientCertificate().Pfx(), kPfxPassword);
  platform::crypto_api::Store store_{CertOpenSystemStoreW(0, L"My")};
  PCCERT_CONTEXT entry_ = nullptr;
};

}  // namespace

std::shared_ptr<void> InstallCertificate(const TempFolder&) { return std::make_shared<Installed>(); }

}  // namespace zelt::test
