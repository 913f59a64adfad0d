#include "platform/win32/wide.h"
// After windows.h.
#include <wincrypt.h>

#include <stdexcept>

#include "support/certificates.h"
#include "support/http_server.h"

namespace zelt::test {
namespace {

// The user's root store, which under Wine asks no question. Processes side by side each add and remove their own.
class Trust {
 public:
  Trust() {
    const Bytes& der = RootCertificate().der;
    const HCERTSTORE store = CertOpenSystemStoreW(0, L"Root");
    const bool added =
        CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(der.data()),
                                         static_cast<DWORD>(der.size()), CERT_STORE_ADD_ALWAYS, &root_);
    CertControlStore(store, 0, CERT_STORE_CTRL_COMMIT, nullptr);
    store_ = store;
    if (!added) throw std::runtime_error("cannot trust the test root");
  }

  ~Trust() {
    CertDeleteCertificateFromStore(root_);
    CertControlStore(store_, 0, CERT_STORE_CTRL_COMMIT, nullptr);
    CertCloseStore(store_, 0);
  }

 private:
  HCERTSTORE store_ = nullptr;
  PCCERT_CONTEXT root_ = nullptr;
};

}  // namespace

void TrustTestRoot() { static const Trust trust; }

}  // namespace zelt::test
