/*
 * Issues a small certificate hierarchy with OpenSSL: a self-signed root, and server and client
 * certificates signed by it. All of them pass through one issuing function, which takes its key
 * from a cache by role and size, so certificates of the same role and size differ in names, serial
 * and dates but not in key. The shared certificates are made on first use, and asking for one
 * makes the root first if need be. The choice of keys for Wine has to be made before the first
 * key, because a cached key is not tested again.
 */
#include "support/certificates.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <map>
#include <mutex>

#include "platform/portable/openssl.h"
#include "platform/process.h"
#include "support/pem_objects.h"

namespace zelt::test {
namespace {

using namespace platform::openssl;

// Part of the key cache's index: it keeps root, server and client from sharing a key of the same
// size.
enum class Role { kRoot, kServer, kClient };
using Fields = std::vector<std::pair<const char*, std::string>>;

void Require(bool done, const char* step) {
  if (!done) Fail(step);
}

// With a few keys in a hundred, Wine's TLS client fails every handshake with "Public key signing failed". Those
// failures end when each private number of the key fills its field in Windows' key blob, so the tests under Wine, and a
// test authority for a host there, keep to such keys.
std::atomic<bool> for_wine = platform::kIsWindows;

// BN_num_bytes leaves out leading zero bytes, so a number that starts with one comes out short and
// the key is refused. For 2048 bits the private exponent must take 256 bytes and each of the other
// five numbers 128.
bool FillsItsBlob(const EVP_PKEY* key, int bits) {
  const std::pair<const char*, int> numbers[] = {{"d", bits / 8},
                                                 {"rsa-factor1", bits / 16},
                                                 {"rsa-factor2", bits / 16},
                                                 {"rsa-exponent1", bits / 16},
                                                 {"rsa-exponent2", bits / 16},
                                                 {"rsa-coefficient1", bits / 16}};
  for (const auto& [name, size] : numbers) {
    // Starts as null so that OpenSSL allocates the number; it is therefore freed below, before
    // either way out.
    BIGNUM* number = nullptr;
    Require(EVP_PKEY_get_bn_param(key, name, &number), name);
    const int length = BN_num_bytes(number);
    BN_free(number);
    if (length != size) return false;
  }
  return true;
}

std::string KeyPem(Role role, int bits) {
  static std::mutex lock;
  static std::map<std::pair<Role, int>, std::string> keys;
  // Held while the key is generated, so that two threads asking for the same one do not draw two;
  // requests for other keys wait as well.
  const std::lock_guard guard(lock);
  // A new entry starts empty and is filled only on success, so after a failure the next call draws
  // again.
  std::string& pem = keys[{role, bits}];
  if (pem.empty()) {
    Key key;
    do {
      key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(bits)));
      Require(key != nullptr, "generate key");
    } while (for_wine && !FillsItsBlob(key.get(), bits));
    pem = Written(
        [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  }
  return pem;
}

// The end is counted from the library's clock, so it follows a fake one. With days_left at -1 the
// certificate ended yesterday by that clock.
void SetValidity(X509* certificate, int days_left) {
  std::time_t now = std::chrono::duration_cast<std::chrono::seconds>(platform::CurrentClock().UtcNow()).count();
  // An early start keeps the certificate valid under a fake clock too.
  ASN1_TIME_set_string(X509_getm_notBefore(certificate), "200101120000Z");
  X509_time_adj_ex(X509_getm_notAfter(certificate), days_left, 0, &now);
}

// Self-signed without an issuer.
TestCertificate Issue(const TestCertificate* issuer, Role role, const Fields& subject, Fields extensions,
                      int days_left = 3650, int bits = 2048) {
  const OwnContext own;
  TestCertificate result{.key_pem = KeyPem(role, bits), .issuer_pem = issuer ? issuer->certificate_pem : ""};
  const X509Certificate owner(X509_new());
  X509* certificate = owner.get();
  const X509Certificate issuer_certificate = ReadCertificate(result.issuer_pem);
  // A root is its own signer, so its issuer name below is copied from its own subject, which must
  // be filled in by then.
  X509* signer = issuer ? issuer_certificate.get() : certificate;

  // Seven random bytes follow the fixed first one, making eight in all: 01 to 07 would give
  // 4A01020304050607. The fixed byte keeps the number positive and its text at 16 digits, with no
  // leading zero lost.
  std::uint64_t serial = 0x4A;
  for (const unsigned char byte : RandomBytes(7)) serial = serial << 8 | byte;
  result.serial = fmt::format("{:X}", serial);
  ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial);
  X509_set_version(certificate, X509_VERSION_3);
  SetValidity(certificate, days_left);
  X509_set_pubkey(certificate, ReadKey(result.key_pem).get());
  for (const auto& [field, value] : subject) {
    Require(X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), field, MBSTRING_UTF8, In(value), -1, -1, 0),
            field);
  }
  X509_set_issuer_name(certificate, X509_get_subject_name(signer));

  X509V3_CTX context{};
  // The extension texts are interpreted against these two certificates; authorityKeyIdentifier
  // copies the signer's issuer name and serial number from here.
  X509V3_set_ctx(&context, signer, certificate, nullptr, nullptr, 0);
  // Under Wine the roots of all running tests share one store, and only their serial numbers tell them apart.
  if (issuer) extensions.emplace_back("authorityKeyIdentifier", "issuer:always");
  for (const auto& [name, value] : extensions) {
    const Handle<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_nconf(nullptr, &context, name, value.c_str()));
    Require(extension && X509_add_ext(certificate, extension.get(), -1), name);
  }
  // Comes after every field and extension, since the signature covers them all and a later change
  // would break it. A root signs with its own key.
  Require(X509_sign(certificate, ReadKey((issuer ? *issuer : result).key_pem).get(), EVP_sha256()) > 0, "sign");

  result.certificate_pem = Written([&](BIO* out) { return PEM_write_bio_X509(out, certificate); });
  result.der = Written([&](BIO* out) { return i2d_X509_bio(out, certificate); });
  return result;
}

TestCertificate IssueRoot(const std::string& name) {
  return Issue(nullptr, Role::kRoot, {{"C", "BR"}, {"O", "ICP-Brasil"}, {"CN", name}},
               {{"basicConstraints", "critical,CA:TRUE"}, {"keyUsage", "critical,keyCertSign,cRLSign"}});
}

TestCertificate IssueServer(const TestCertificate& issuer, const std::string& host, const std::string& more_names) {
  return Issue(&issuer, Role::kServer, {{"C", "BR"}, {"CN", host}},
               {{"extendedKeyUsage", "serverAuth"}, {"subjectAltName", "DNS:" + host + more_names}});
}

}  // namespace

void DrawKeysForWine() { for_wine = true; }

Bytes TestCertificate::Pfx(const std::string& password, PfxCipher cipher) const {
  const OwnContext own;
  const bool legacy = cipher == PfxCipher::kLegacy;
  const X509Certificate issuer = ReadCertificate(issuer_pem);
  // The stack only borrows the issuer: sk_X509_free releases the stack and not its certificates,
  // which leaves the issuer to its own handle. For a root the stack stays empty.
  STACK_OF(X509)* chain = sk_X509_new_null();
  const ScopeExit free_chain([&] { sk_X509_free(chain); });
  if (issuer) sk_X509_push(chain, issuer.get());

  // A cipher of 0 selects OpenSSL's default. The -1 leaves out the integrity code, which is added
  // below with a digest that suits the chosen cipher.
  const Handle<PKCS12, PKCS12_free> pfx(PKCS12_create(
      password.c_str(), nullptr, ReadKey(key_pem).get(), ReadCertificate(certificate_pem).get(), chain,
      legacy ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : 0, legacy ? NID_pbe_WithSHA1And40BitRC2_CBC : 0, 0, -1, 0));
  Require(pfx && PKCS12_set_mac(pfx.get(), password.c_str(), -1, nullptr, 0, PKCS12_DEFAULT_ITER,
                                legacy ? EVP_sha1() : EVP_sha256()),
          "create PFX");
  return Written([&](BIO* out) { return i2d_PKCS12_bio(out, pfx.get()); });
}

const TestCertificate& RootCertificate() {
  // Setting the variable inside this initialiser puts it ahead of every client certificate, since
  // each of those asks for the root first.
  static const TestCertificate root = [] {
    const TestCertificate issued = IssueRoot("AC Certificação de Teste RFB v5");
    // Wine imports every PFX key into the one container named after the user, so tests side by side need a user each.
    if (platform::kIsWindows) platform::SetEnvironmentValue("WINEUSERNAME", "teste-" + issued.serial);
    return issued;
  }();
  return root;
}

const TestCertificate& ServerCertificate() {
  static const TestCertificate server = IssueServer(RootCertificate(), "localhost", ",IP:127.0.0.1");
  return server;
}

const TestCertificate& ClientCertificate() {
  static const TestCertificate client = MakeClientCertificate({});
  return client;
}

// Exactly 11 digits count as a person's CPF; any other length is written as a CNPJ. The person's
// field is a fixed date of 8 digits, the number and 11 zeros, 30 characters in all.
TestCertificate MakeClientCertificate(const ClientOptions& options) {
  // A person's data starts with the date of birth.
  const std::string other_name = options.number.size() == 11
                                     ? "2.16.76.1.3.1;OCTETSTRING:01021980" + options.number + "00000000000"
                                     : "2.16.76.1.3.3;OCTETSTRING:" + options.number;
  const std::string common_name = options.number_in_subject ? options.name + ':' + options.number : options.name;
  return Issue(&RootCertificate(), Role::kClient, {{"C", "BR"}, {"O", "ICP-Brasil"}, {"CN", common_name}},
               {{"keyUsage", "critical,digitalSignature,nonRepudiation,keyEncipherment"},
                {"extendedKeyUsage", "clientAuth,emailProtection"},
                {"subjectAltName", "email:fiscal@example.com,otherName:" + other_name}},
               options.days_left, options.key_bits);
}

// The unknown root is issued anew at each call but has the same cached key as the trusted one, so
// only its name, serial and dates set it apart.
TestCertificate MakeServerCertificate(const std::string& host, bool trusted) {
  return IssueServer(trusted ? RootCertificate() : IssueRoot("AC Desconhecida"), host, "");
}

}  // namespace zelt::test
