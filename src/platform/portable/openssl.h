// OpenSSL in a library context of our own, for the few sources that call it directly.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "platform/certificate.h"
#include "platform/handle.h"

namespace zelt::platform::openssl {

using Bio = Handle<BIO, BIO_free>;
using Key = Handle<EVP_PKEY, EVP_PKEY_free>;
using KeyContext = Handle<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using Method = Handle<EVP_MD, EVP_MD_free>;
using X509Certificate = Handle<X509, X509_free>;

// While it lives, the calling thread's OpenSSL calls use our context, which also has the legacy algorithms that real
// PFX files need. The host's context stays as it is, and finds none of our errors in the thread's queue.
class OwnContext {
 public:
  OwnContext();
  OwnContext(const OwnContext&) = delete;
  OwnContext& operator=(const OwnContext&) = delete;
  ~OwnContext();

 private:
  OSSL_LIB_CTX* previous_;
};

// Throws a Failure with the last error of the queue.
[[noreturn]] void Fail(const char* step);

Bio Reader(BytesView bytes);  // the bytes must outlive it

// What `write` puts into the BIO that it is given; empty when it does not return a positive value.
template <class Write>
Bytes Written(Write write) {
  const Bio bio(BIO_new(BIO_s_mem()));
  char* data = nullptr;
  if (!bio || write(bio.get()) <= 0) return {};
  const long size = BIO_get_mem_data(bio.get(), &data);
  return size > 0 ? Bytes(data, size) : Bytes();
}

struct PfxContent {
  Key key;
  X509Certificate certificate;
  std::vector<X509Certificate> chain;
};

PfxContent ReadPfx(BytesView pfx, std::string_view password);

const char* DigestName(DigestAlgorithm algorithm);
Method FetchDigest(DigestAlgorithm algorithm);
Bytes SignDigest(EVP_PKEY* key, DigestAlgorithm algorithm, BytesView digest);
bool VerifyDigest(EVP_PKEY* key, DigestAlgorithm algorithm, BytesView digest, BytesView signature);

Bytes RandomBytes(std::size_t count);

}  // namespace zelt::platform::openssl
