/*
 * Seals and opens short secrets for the settings file. Both directions share RunCipher, which
 * derives the key and processes the data, and Finish, which completes the pass; they differ in
 * when the tag is handled. Encryption reads the tag after Finish, while decryption must set it
 * before.
 */
#include "framework/configuration/secrets.h"

#include "common/encoding.h"
#include "platform/portable/openssl.h"

namespace zelt {
namespace {

using namespace platform::openssl;
using CipherContext = Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;

constexpr char kVersion = 1;
constexpr int kSaltSize = 16, kNonceSize = 12, kTagSize = 16;
constexpr std::size_t kHeaderSize = 1 + kSaltSize + kNonceSize;
// Salt, nonce and tag sizes and this count are not stored with a secret. Changing one makes
// existing secrets unreadable, so it calls for a new kVersion and a branch for the old one.
constexpr int kIterations = 210'000;

struct Pass {
  CipherContext cipher;
  Bytes output;
};

// Runs the data through the cipher that the header describes. The tag is left to the caller.
Pass RunCipher(BytesView header, BytesView key, BytesView data, bool encrypt) {
  // GCM does not pad, so the output is as long as the input.
  Pass pass{CipherContext(EVP_CIPHER_CTX_new()), Bytes(data.size(), '\0')};
  Bytes derived(32, '\0');
  // The salt follows the version byte, and the nonce follows the salt: offsets 1 and 17 of the
  // 29-byte header.
  const unsigned char* const salt = In(header) + 1;
  int size = 0;
  if (!pass.cipher ||
      !PKCS5_PBKDF2_HMAC(key.data(), static_cast<int>(key.size()), salt, kSaltSize, kIterations, EVP_sha512(),
                         static_cast<int>(derived.size()), Out(derived)) ||
      !EVP_CipherInit_ex(pass.cipher.get(), EVP_aes_256_gcm(), nullptr, In(derived), salt + kSaltSize, encrypt) ||
      !EVP_CipherUpdate(pass.cipher.get(), Out(pass.output), &size, In(data), static_cast<int>(data.size()))) {
    Fail("AES-GCM");
  }
  return pass;
}

// GCM writes no bytes here, so a dummy buffer will do. When decrypting, this is the step that
// checks the tag.
bool Finish(const Pass& pass) {
  unsigned char nothing[1];
  int size = 0;
  return EVP_CipherFinal_ex(pass.cipher.get(), nothing, &size) > 0;
}

}  // namespace

std::string EncryptSecret(std::string_view secret, BytesView key) {
  if (secret.empty() || key.empty()) return {};
  const OwnContext context;
  // Fresh salt and nonce each time make the same secret give a different text at each save.
  const Bytes header = kVersion + RandomBytes(kSaltSize + kNonceSize);
  const Pass pass = RunCipher(header, key, secret, true);
  Bytes tag(kTagSize, '\0');
  if (!Finish(pass) || !EVP_CIPHER_CTX_ctrl(pass.cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data())) {
    Fail("AES-GCM");
  }
  return EncodeBase64(header + pass.output + tag);
}

std::string DecryptSecret(std::string_view stored, BytesView key) {
  Bytes sealed = DecodeBase64(stored);
  // Header and tag take 29 + 16 = 45 bytes; at least one byte of cipher text must follow, since
  // empty secrets are never sealed.
  if (key.empty() || sealed.size() <= kHeaderSize + kTagSize || sealed.front() != kVersion) return {};
  const OwnContext context;
  const std::size_t tag = sealed.size() - kTagSize;
  const Pass pass = RunCipher(sealed, key, BytesView(sealed).substr(kHeaderSize, tag - kHeaderSize), false);
  const bool intact =
      EVP_CIPHER_CTX_ctrl(pass.cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, &sealed[tag]) && Finish(pass);
  // The output already holds decrypted bytes before the check, so it must not leave without it.
  return intact ? pass.output : std::string();
}

}  // namespace zelt
