// What the Windows certificate and its provider share of CryptoAPI.
#pragma once

#include "platform/win32/wide.h"
// These need Windows' own header first.
#include <ncrypt.h>
#include <wincrypt.h>

#include "platform/certificate.h"
#include "platform/handle.h"

namespace zelt::platform::crypto_api {

// CryptoAPI's providers, keys and hashes are integers, which Handle cannot hold.
template <auto Release>
class Owned {
 public:
  Owned() = default;
  Owned(Owned&& other) noexcept : value_(std::exchange(other.value_, 0)) {}
  ~Owned() {
    if (value_) Release(value_);
  }

  ULONG_PTR get() const { return value_; }
  ULONG_PTR* Receive() { return &value_; }  // while empty

 private:
  ULONG_PTR value_ = 0;
};

inline void ReleaseProvider(HCRYPTPROV provider) { CryptReleaseContext(provider, 0); }
inline void DestroyKey(HCRYPTKEY key) { CryptDestroyKey(key); }
inline void DestroyHash(HCRYPTHASH hash) { CryptDestroyHash(hash); }
inline void CloseStore(HCERTSTORE store) { CertCloseStore(store, 0); }
inline void FreeContext(PCCERT_CONTEXT context) { CertFreeCertificateContext(context); }

using Provider = Owned<ReleaseProvider>;
using Key = Owned<DestroyKey>;
using Hash = Owned<DestroyHash>;
using Store = Handle<void, CloseStore>;
using Context = Handle<const CERT_CONTEXT, FreeContext>;

inline constexpr DWORD kEncoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;

inline DWORD SizeOf(BytesView bytes) { return static_cast<DWORD>(bytes.size()); }

// A provider without a key container that knows every digest.
Provider HashingProvider();
Hash NewHash(HCRYPTPROV provider, DigestAlgorithm algorithm);
Bytes Property(PCCERT_CONTEXT context, DWORD id);  // empty when the certificate lacks it

// The private key of a certificate, in a CSP or in a CNG key storage provider.
class PrivateKey {
 public:
  explicit PrivateKey(PCCERT_CONTEXT context);
  PrivateKey(const PrivateKey&) = delete;
  PrivateKey& operator=(const PrivateKey&) = delete;
  ~PrivateKey();

  bool InHardware() const;
  void SetPin(std::string_view pin);
  Bytes Sign(DigestAlgorithm algorithm, BytesView digest) const;

 private:
  bool IsCng() const { return spec_ == CERT_NCRYPT_KEY_SPEC; }
  Bytes SignWithCng(DigestAlgorithm algorithm, BytesView digest) const;
  bool CopyInto(HCRYPTPROV provider) const;

  HCRYPTPROV_OR_NCRYPT_KEY_HANDLE handle_ = 0;
  DWORD spec_ = 0;
  BOOL owned_ = FALSE;
};

bool VerifyDigest(PCCERT_CONTEXT context, DigestAlgorithm algorithm, BytesView digest, BytesView signature);
void DeleteKeyContainer(PCCERT_CONTEXT context) noexcept;

}  // namespace zelt::platform::crypto_api
