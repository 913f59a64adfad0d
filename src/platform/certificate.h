// Certificates and their keys: the system's (CryptoAPI and CNG, or a folder of PFX files) and OpenSSL's.
#pragma once

#include <memory>
#include <vector>

#include "platform/bytes.h"
#include "platform/clock.h"

namespace zelt::platform {

// The steps that a Failure of these interfaces names on both systems. Any other step is a native function's name.
namespace certificate_step {
inline constexpr char kOpenStore[] = "open store";
inline constexpr char kReadPfx[] = "read PFX";
inline constexpr char kPfxPassword[] = "open PFX";
inline constexpr char kImportPfx[] = "import PFX";
inline constexpr char kFindKey[] = "find private key";
inline constexpr char kAcquireKey[] = "acquire private key";
inline constexpr char kAlgorithm[] = "load digest";
inline constexpr char kWrongPin[] = "wrong PIN";
inline constexpr char kBlockedPin[] = "blocked PIN";
inline constexpr char kSetPin[] = "set PIN";
inline constexpr char kExportKey[] = "export private key";
inline constexpr char kExportStore[] = "create export store";
inline constexpr char kExportAdd[] = "add to export store";
inline constexpr char kExportChain[] = "build chain";
inline constexpr char kExportSize[] = "measure PFX";
inline constexpr char kExportPfx[] = "write PFX";
}  // namespace certificate_step

enum class DigestAlgorithm { kMd2, kMd4, kMd5, kRipemd160, kSha0, kSha1, kSha256, kSha512 };

struct OtherName {
  std::string oid;
  Bytes value;
};

struct CertificateData {
  Bytes der;
  Bytes serial;         // as encoded: most significant byte first, a leading zero kept
  Bytes thumbprint;     // SHA-1
  std::string subject;  // "C=BR, O=ICP-Brasil, CN=...", in encoded order
  std::string issuer;
  Milliseconds not_before{}, not_after{};  // since 1970, UTC
  std::vector<OtherName> other_names;      // of the subject's alternative name
};

// What a TLS library needs to present a certificate. The key is not encrypted: it must stay in memory.
struct PemIdentity {
  std::string certificates;  // the holder's first, then its chain
  std::string key;
};

enum class KeyKind { kUnavailable, kSoftware, kHardware, kUnknown };  // the last: usable, but its provider does not say

// One thread at a time may sign or set the PIN; another may meanwhile use the certificate for TLS.
class Certificate {
 public:
  virtual ~Certificate() = default;

  virtual const CertificateData& Data() const = 0;
  virtual KeyKind Key() = 0;

  // RSA with PKCS #1 v1.5 padding over a finished digest. A signature is big-endian and as long as the modulus.
  virtual Bytes Sign(DigestAlgorithm algorithm, BytesView digest) = 0;
  virtual bool Verify(DigestAlgorithm algorithm, BytesView digest, BytesView signature) = 0;

  // Does nothing for a software key. An empty PIN clears the one that was set.
  virtual void SetPin(std::string_view pin) = 0;

  // Both fail at kExportKey when the key cannot leave its container.
  virtual Bytes ExportPfx(std::string_view password) const = 0;
  virtual PemIdentity ExportPem() const = 0;

  // The PCCERT_CONTEXT of a Windows certificate, valid while this object lives; null for any other.
  virtual const void* NativeContext() const { return nullptr; }
};

// Shared, so that a request in flight keeps its certificate when the owner unloads it.
using CertificatePtr = std::shared_ptr<Certificate>;

struct CertificateStore {
  std::string name = "My";
  bool local_machine = false;
  std::string password;  // opens the files of the folder that stands for the store outside Windows
};

class CertificateProvider {
 public:
  // OpenSSL alone has no store: it lists and chooses nothing.
  virtual std::vector<CertificatePtr> List(const CertificateStore& store) = 0;
  // Lets the user pick one; null when none was picked.
  virtual CertificatePtr Choose(const CertificateStore& store, const std::string& title, const std::string& text) = 0;
  // The first certificate that has its private key. A key that the import stored goes away with the certificate.
  virtual CertificatePtr ImportPfx(BytesView pfx, std::string_view password) = 0;
  // Null when the bytes are no certificate.
  virtual CertificatePtr ReadDer(BytesView der) = 0;
  virtual Bytes Digest(DigestAlgorithm algorithm, BytesView data) = 0;

 protected:
  ~CertificateProvider() = default;
};

CertificateProvider& SystemCertificates();
CertificateProvider& OpenSslCertificates();

}  // namespace zelt::platform
