// The test certificates' PEM texts as OpenSSL objects.
#pragma once

#include <openssl/pem.h>

#include "platform/portable/openssl.h"

namespace zelt::test {

inline platform::openssl::X509Certificate ReadCertificate(const std::string& pem) {
  using namespace platform::openssl;
  return X509Certificate(PEM_read_bio_X509(Reader(pem).get(), nullptr, nullptr, nullptr));
}

inline platform::openssl::Key ReadKey(const std::string& pem) {
  using namespace platform::openssl;
  return Key(PEM_read_bio_PrivateKey(Reader(pem).get(), nullptr, nullptr, nullptr));
}

}  // namespace zelt::test
