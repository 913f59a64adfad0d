// An RSA key of the file signer, and the texts that it travels in. Failures are EZeltEADException.
#pragma once

#include <memory>
#include <stdexcept>

#include "common/digest_kind.h"
#include "platform/bytes.h"

struct evp_pkey_st;

namespace zelt {

struct EZeltEADException : std::runtime_error {
  using runtime_error::runtime_error;
};

// Upper-case hexadecimal.
struct RsaNumbers {
  std::string Modulo;
  std::string Expoente;
};

class RsaKey {
 public:
  static RsaKey Generate(std::size_t bits);
  static RsaKey FromPrivatePem(std::string_view pem);
  static RsaKey FromPublicPem(std::string_view pem);
  static RsaKey FromPfx(BytesView pfx, std::string_view password);
  static RsaKey FromNumbers(const RsaNumbers& numbers);
  static RsaKey FromEcfXml(std::string_view xml);
  static RsaKey FromOpenSsh(std::string_view line);

  std::string PrivatePem() const;  // PKCS #1, not encrypted; empty for a public key
  std::string PublicPem() const;   // SubjectPublicKeyInfo
  RsaNumbers Numbers() const;
  std::string OpenSshLine() const;

  Bytes Sign(TSSLDgst algorithm, BytesView digest) const;
  bool Verify(TSSLDgst algorithm, BytesView digest, BytesView signature) const;
  // The raw public operation, with no padding removed; empty when the signature does not fit the key.
  Bytes Recover(BytesView signature) const;

 private:
  RsaKey(evp_pkey_st* key, const char* error_when_null);

  std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace zelt
