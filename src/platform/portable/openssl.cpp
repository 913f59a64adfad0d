/*
 * Reads PFX files, signs and verifies digests and makes random bytes with OpenSSL, all in a
 * library context separate from the host's. The functions that do this work first create an
 * OwnContext, which switches the thread to that context and back again. Fail has to be called
 * while the OwnContext lives, because its destructor removes the errors that Fail reads.
 */
#include "platform/portable/openssl.h"

#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include "platform/failure.h"

namespace zelt::platform::openssl {
namespace {

// Never freed: at exit OpenSSL may be gone before our statics are destroyed.
OSSL_LIB_CTX* LibraryContext() {
  // Made once, even with several threads. If Fail throws, the next call tries again.
  static OSSL_LIB_CTX* const context = [] {
    OSSL_LIB_CTX* created = OSSL_LIB_CTX_new();
    if (!created || !OSSL_PROVIDER_load(created, "default")) Fail("OSSL_PROVIDER_load");
    OSSL_PROVIDER_load(created, "legacy");  // without it only the old PFX files fail
    return created;
  }();
  return context;
}

// Returns null instead of throwing, also for a null key: SignDigest turns that into a Failure,
// VerifyDigest into false.
KeyContext StartRsa(EVP_PKEY* key, int (*start)(EVP_PKEY_CTX*), const Method& method) {
  KeyContext context(key ? EVP_PKEY_CTX_new_from_pkey(LibraryContext(), key, nullptr) : nullptr);
  if (!context || start(context.get()) <= 0 || EVP_PKEY_CTX_set_signature_md(context.get(), method.get()) <= 0) {
    return nullptr;
  }
  return context;
}

}  // namespace

OwnContext::OwnContext() {
  // Set before LibraryContext runs, so that the error of a missing legacy provider is dropped too.
  ERR_set_mark();
  previous_ = OSSL_LIB_CTX_set0_default(LibraryContext());
}

OwnContext::~OwnContext() {
  // Pairs may nest, as when SignDigest calls FetchDigest: the inner one puts our context back, the
  // outer one the host's.
  OSSL_LIB_CTX_set0_default(previous_);
  ERR_pop_to_mark();
}

void Fail(const char* step) {
  const unsigned long code = ERR_peek_last_error();
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  throw Failure(step, static_cast<std::int64_t>(code), text);
}

Bio Reader(BytesView bytes) {
  // An empty view may hold a null pointer, which BIO_new_mem_buf refuses.
  Bio bio(BIO_new_mem_buf(bytes.empty() ? "" : bytes.data(), static_cast<int>(bytes.size())));
  if (!bio) Fail("BIO_new_mem_buf");
  return bio;
}

PfxContent ReadPfx(BytesView pfx, std::string_view password) {
  const OwnContext own;
  const Handle<PKCS12, PKCS12_free> container(d2i_PKCS12_bio(Reader(pfx).get(), nullptr));
  if (!container) Fail(certificate_step::kReadPfx);

  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
  STACK_OF(X509)* chain = nullptr;
  // The password is copied because OpenSSL needs a terminating zero, which a string_view does not
  // promise.
  if (PKCS12_parse(container.get(), std::string(password).c_str(), &key, &certificate, &chain) <= 0) {
    // A MAC that does not match is how a wrong password shows itself; other errors count as a
    // failed import.
    const bool wrong_password = ERR_GET_REASON(ERR_peek_last_error()) == PKCS12_R_MAC_VERIFY_FAILURE;
    Fail(wrong_password ? certificate_step::kPfxPassword : certificate_step::kImportPfx);
  }
  PfxContent content{Key(key), X509Certificate(certificate)};
  while (X509* link = sk_X509_shift(chain)) content.chain.emplace_back(link);
  // The loop has moved the certificates into content, so just the empty stack is left to free.
  sk_X509_free(chain);
  return content;
}

const char* DigestName(DigestAlgorithm algorithm) {
  // Indexed by the enumerator's value, so the order must match DigestAlgorithm: 5 gives "sha1".
  constexpr const char* kNames[] = {"md2", "md4", "md5", "rmd160", "sha", "sha1", "sha256", "sha512"};
  return kNames[static_cast<int>(algorithm)];
}

Method FetchDigest(DigestAlgorithm algorithm) {
  const OwnContext own;
  Method method(EVP_MD_fetch(LibraryContext(), DigestName(algorithm), nullptr));
  if (!method) Fail(certificate_step::kAlgorithm);
  return method;
}

Bytes SignDigest(EVP_PKEY* key, DigestAlgorithm algorithm, BytesView digest) {
  const OwnContext own;
  const KeyContext context = StartRsa(key, EVP_PKEY_sign_init, FetchDigest(algorithm));
  if (!context) Fail("EVP_PKEY_sign_init");
  // The key's size is the upper limit, 256 bytes for RSA with 2048 bits; the call then reports the
  // real length.
  Bytes signature(EVP_PKEY_get_size(key), '\0');
  std::size_t size = signature.size();
  if (EVP_PKEY_sign(context.get(), Out(signature), &size, In(digest), digest.size()) <= 0) Fail("EVP_PKEY_sign");
  signature.resize(size);
  return signature;
}

bool VerifyDigest(EVP_PKEY* key, DigestAlgorithm algorithm, BytesView digest, BytesView signature) {
  const OwnContext own;
  const KeyContext context = StartRsa(key, EVP_PKEY_verify_init, FetchDigest(algorithm));
  // Just 1 means a match. A wrong signature (0) and an error (negative) both give false.
  return context && EVP_PKEY_verify(context.get(), In(signature), signature.size(), In(digest), digest.size()) == 1;
}

Bytes RandomBytes(std::size_t count) {
  const OwnContext own;
  Bytes bytes(count, '\0');
  if (RAND_bytes_ex(LibraryContext(), Out(bytes), count, 0) != 1) Fail("RAND_bytes_ex");
  return bytes;
}

}  // namespace zelt::platform::openssl
