// Certificates whose key OpenSSL holds in memory.
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

#include "platform/failure.h"
#include "platform/portable/openssl.h"

namespace zelt::platform {
namespace openssl {
namespace {

// The octets are copied, so the result does not depend on the certificate that owns the value. A
// length of zero gives empty Bytes without touching the data pointer.
Bytes Content(const ASN1_STRING* value) {
  const int size = ASN1_STRING_length(value);
  return size > 0 ? Bytes(reinterpret_cast<const char*>(ASN1_STRING_get0_data(value)), size) : Bytes();
}

Bytes SerialOf(const X509* certificate) {
  const ASN1_INTEGER* number = X509_get0_serialNumber(certificate);
  const Bytes magnitude = Content(number);
  // OpenSSL holds an integer as its magnitude and keeps the sign in the type. DER puts a zero byte
  // before a positive number whose top bit is set, and this restores it: 9C 01 becomes 00 9C 01,
  // while 1C 01 stays as it is.
  const bool padded = ASN1_STRING_type(number) == V_ASN1_INTEGER && !magnitude.empty() && (magnitude[0] & 0x80) != 0;
  return padded ? '\0' + magnitude : magnitude;
}

std::string NameText(const X509_NAME* name) {
  // Parts come in the order of the certificate, as in "CN=Printer, O=Example", with " + " inside a
  // part of several values. The conversion flag turns the various ASN.1 string types into UTF-8.
  return Written(
      [&](BIO* out) { return X509_NAME_print_ex(out, name, 0, XN_FLAG_SEP_CPLUS_SPC | ASN1_STRFLGS_UTF8_CONVERT); });
}

Milliseconds Since1970(const ASN1_TIME* time) {
  const Handle<ASN1_TIME, ASN1_TIME_free> start(ASN1_TIME_set(nullptr, 0));
  int days = 0, seconds = 0;
  // The difference comes as whole days plus remaining seconds, both with the same sign, so their
  // sum also holds before 1970. One day and one hour after the start gives 1 and 3600, which is
  // 90,000,000 ms. A time that cannot be read gives zero.
  if (!ASN1_TIME_diff(&days, &seconds, start.get(), time)) return {};
  return std::chrono::days(days) + std::chrono::seconds(seconds);
}

std::vector<OtherName> OtherNames(const X509* certificate) {
  // The extension is decoded into a new object, which the handle frees. Without the extension it
  // is null, the count is then -1, and the loop does not run.
  const Handle<GENERAL_NAMES, GENERAL_NAMES_free> names(
      static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr)));
  std::vector<OtherName> result;
  for (int i = 0; i < sk_GENERAL_NAME_num(names.get()); ++i) {
    ASN1_OBJECT* id = nullptr;
    ASN1_TYPE* value = nullptr;
    // Names of other kinds, such as DNS names, are passed over. The two pointers are borrowed from
    // the list and must not be freed.
    if (!GENERAL_NAME_get0_otherName(sk_GENERAL_NAME_value(names.get(), i), &id, &value)) continue;
    // These three are the only types that are not held as a string.
    if (value->type == V_ASN1_BOOLEAN || value->type == V_ASN1_NULL || value->type == V_ASN1_OBJECT) continue;
    char oid[128] = "";
    // The final 1 asks for the dotted number even where OpenSSL knows a name for the type.
    OBJ_obj2txt(oid, sizeof oid, id, 1);
    result.push_back({oid, Content(value->value.asn1_string)});
  }
  return result;
}

CertificateData DataOf(const X509* certificate) {
  Bytes der = Written([&](BIO* out) { return i2d_X509_bio(out, certificate); });
  // The digest must be taken before der is moved into the result below.
  Bytes thumbprint = OpenSslCertificates().Digest(DigestAlgorithm::kSha1, der);
  return {.der = std::move(der),
          .serial = SerialOf(certificate),
          .thumbprint = std::move(thumbprint),
          .subject = NameText(X509_get_subject_name(certificate)),
          .issuer = NameText(X509_get_issuer_name(certificate)),
          .not_before = Since1970(X509_get0_notBefore(certificate)),
          .not_after = Since1970(X509_get0_notAfter(certificate)),
          .other_names = OtherNames(certificate)};
}

std::string PemOf(const X509Certificate& certificate) {
  return Written([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
}

class MemoryCertificate final : public Certificate {
 public:
  // Everything in the data is worked out once here, so Data() only hands out a reference that
  // lives as long as the certificate.
  explicit MemoryCertificate(PfxContent content)
      : content_(std::move(content)), data_(DataOf(content_.certificate.get())) {}

  const CertificateData& Data() const override { return data_; }
  // A certificate from ReadDer has no key and reports kUnavailable; signing and both exports then
  // throw from PrivateKey.
  KeyKind Key() override { return content_.key ? KeyKind::kSoftware : KeyKind::kUnavailable; }
  // The key is already in memory, so there is nothing for a PIN to unlock.
  void SetPin(std::string_view) override {}

  Bytes Sign(DigestAlgorithm algorithm, BytesView digest) override {
    return SignDigest(PrivateKey(certificate_step::kAcquireKey), algorithm, digest);
  }

  bool Verify(DigestAlgorithm algorithm, BytesView digest, BytesView signature) override {
    const OwnContext own;
    // Only the public key in the certificate is needed, so this also works without a private key.
    // The pointer is borrowed.
    return VerifyDigest(X509_get0_pubkey(content_.certificate.get()), algorithm, digest, signature);
  }

  Bytes ExportPfx(std::string_view password) const override {
    const OwnContext own;
    EVP_PKEY* key = PrivateKey(certificate_step::kExportKey);
    STACK_OF(X509)* chain = sk_X509_new_null();
    // This frees the stack but not its elements, which content_ still owns; freeing them here
    // would release them twice.
    const ScopeExit free_chain([&] { sk_X509_free(chain); });
    for (const X509Certificate& link : content_.chain) sk_X509_push(chain, link.get());
    // The password is copied because a string_view need not end in a zero byte, which the C
    // function expects. The zeros choose OpenSSL's default ciphers and iteration counts, and the
    // null is the friendly name.
    const Handle<PKCS12, PKCS12_free> pfx(
        PKCS12_create(std::string(password).c_str(), nullptr, key, content_.certificate.get(), chain, 0, 0, 0, 0, 0));
    if (!pfx) Fail(certificate_step::kExportPfx);
    return Written([&](BIO* out) { return i2d_PKCS12_bio(out, pfx.get()); });
  }

  PemIdentity ExportPem() const override {
    const OwnContext own;
    EVP_PKEY* key = PrivateKey(certificate_step::kExportKey);
    PemIdentity identity{PemOf(content_.certificate)};
    // The holder's own certificate comes first and the chain follows in its stored order.
    for (const X509Certificate& link : content_.chain) identity.certificates += PemOf(link);
    // Without a cipher the key is written unencrypted, so no password is asked for.
    identity.key =
        Written([&](BIO* out) { return PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr); });
    return identity;
  }

 private:
  // The result is borrowed and lasts as long as this object. The step tells the caller which
  // operation lacked the key.
  EVP_PKEY* PrivateKey(const char* step) const {
    if (!content_.key) throw Failure(step, 0, "the certificate has no private key");
    return content_.key.get();
  }

  // This must stay declared before data_, which is computed from it during construction.
  const PfxContent content_;
  const CertificateData data_;
};

class Provider final : public CertificateProvider {
 public:
  std::vector<CertificatePtr> List(const CertificateStore&) override { return {}; }
  CertificatePtr Choose(const CertificateStore&, const std::string&, const std::string&) override { return nullptr; }

  CertificatePtr ImportPfx(BytesView pfx, std::string_view password) override {
    const OwnContext own;
    PfxContent content = ReadPfx(pfx, password);
    // An import needs both parts, unlike ReadDer, which is content with a certificate alone.
    if (!content.certificate || !content.key) Fail(certificate_step::kFindKey);
    return std::make_shared<MemoryCertificate>(std::move(content));
  }

  CertificatePtr ReadDer(BytesView der) override {
    const OwnContext own;
    X509Certificate certificate(d2i_X509_bio(Reader(der).get(), nullptr));
    // Bytes that do not parse give null, not a Failure.
    if (!certificate) return nullptr;
    return std::make_shared<MemoryCertificate>(PfxContent{.certificate = std::move(certificate)});
  }

  Bytes Digest(DigestAlgorithm algorithm, BytesView data) override {
    const OwnContext own;
    const Method method = FetchDigest(algorithm);
    // The buffer must have its full size beforehand, since EVP_Digest writes straight into it: 20
    // bytes for SHA-1.
    Bytes digest(EVP_MD_get_size(method.get()), '\0');
    if (!EVP_Digest(data.data(), data.size(), Out(digest), nullptr, method.get(), nullptr)) Fail("EVP_Digest");
    return digest;
  }
};

}  // namespace
}  // namespace openssl

CertificateProvider& OpenSslCertificates() {
  // The provider has no fields, so DataOf can call back into it while an import is still running.
  static openssl::Provider provider;
  return provider;
}

}  // namespace zelt::platform
