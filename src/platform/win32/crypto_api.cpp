#include "platform/win32/crypto_api.h"

#include "platform/code_page.h"
#include "platform/failure.h"

namespace zelt::platform::crypto_api {
namespace {

using namespace certificate_step;

struct Algorithm {
  ALG_ID id;
  const wchar_t* cng_name;
};

// In the order of DigestAlgorithm; Windows has neither RIPEMD-160 nor SHA-0.
constexpr Algorithm kAlgorithms[] = {
    {CALG_MD2, BCRYPT_MD2_ALGORITHM},
    {CALG_MD4, BCRYPT_MD4_ALGORITHM},
    {CALG_MD5, BCRYPT_MD5_ALGORITHM},
    {},
    {},
    {CALG_SHA1, BCRYPT_SHA1_ALGORITHM},
    {CALG_SHA_256, BCRYPT_SHA256_ALGORITHM},
    {CALG_SHA_512, BCRYPT_SHA512_ALGORITHM},
};

// These codes are declared as negative numbers, and reported as GetLastError would give them.
[[noreturn]] void Fail(const char* step, DWORD code) { ThrowError(step, code); }

const Algorithm& Find(DigestAlgorithm algorithm) {
  const Algorithm& row = kAlgorithms[static_cast<int>(algorithm)];
  if (row.id == 0) Fail(kAlgorithm, NTE_BAD_ALGID);
  return row;
}

// CryptoAPI keeps signatures least significant byte first.
Bytes Reversed(BytesView bytes) { return {bytes.rbegin(), bytes.rend()}; }

Hash HashWithValue(HCRYPTPROV provider, DigestAlgorithm algorithm, BytesView digest) {
  Hash hash = NewHash(provider, algorithm);
  if (!CryptSetHashParam(hash.get(), HP_HASHVAL, In(digest), 0)) ThrowLastError("CryptSetHashParam");
  return hash;
}

Bytes SignWithCsp(HCRYPTPROV provider, DWORD spec, DigestAlgorithm algorithm, BytesView digest) {
  const Hash hash = HashWithValue(provider, algorithm, digest);
  // One call with room for any key: asking for the size first makes some cards ask for the PIN twice.
  Bytes signature(2048, '\0');
  DWORD size = SizeOf(signature);
  if (!CryptSignHashW(hash.get(), spec, nullptr, 0, Out(signature), &size)) ThrowLastError("CryptSignHash");
  return Reversed(BytesView(signature).substr(0, size));
}

void CheckPinResult(DWORD result, bool any_failure) {
  if (result == ERROR_SUCCESS || result == ERROR_NO_TOKEN) return;
  if (result == static_cast<DWORD>(SCARD_W_WRONG_CHV)) Fail(kWrongPin, result);
  if (result == static_cast<DWORD>(SCARD_W_CHV_BLOCKED)) Fail(kBlockedPin, result);
  if (any_failure) Fail(kSetPin, result);
}

}  // namespace

Provider HashingProvider() {
  Provider provider;
  if (!CryptAcquireContextW(provider.Receive(), nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT)) {
    ThrowLastError("CryptAcquireContext");
  }
  return provider;
}

Hash NewHash(HCRYPTPROV provider, DigestAlgorithm algorithm) {
  Hash hash;
  if (!CryptCreateHash(provider, Find(algorithm).id, 0, 0, hash.Receive())) {
    ThrowLastError(GetLastError() == static_cast<DWORD>(NTE_BAD_ALGID) ? kAlgorithm : "CryptCreateHash");
  }
  return hash;
}

Bytes Property(PCCERT_CONTEXT context, DWORD id) {
  DWORD size = 0;
  if (!CertGetCertificateContextProperty(context, id, nullptr, &size)) return {};
  Bytes value(size, '\0');
  if (!CertGetCertificateContextProperty(context, id, value.data(), &size)) value.clear();
  return value;
}

PrivateKey::PrivateKey(PCCERT_CONTEXT context) {
  if (!CryptAcquireCertificatePrivateKey(context, CRYPT_ACQUIRE_ALLOW_NCRYPT_KEY_FLAG, nullptr, &handle_, &spec_,
                                         &owned_)) {
    ThrowLastError(kAcquireKey);
  }
  // Wine gives an imported key both specs at once.
  if (!IsCng() && spec_ != AT_SIGNATURE) spec_ = AT_KEYEXCHANGE;
}

PrivateKey::~PrivateKey() {
  if (!owned_) return;
  if (IsCng()) {
    NCryptFreeObject(handle_);
  } else {
    ReleaseProvider(handle_);
  }
}

bool PrivateKey::InHardware() const {
  DWORD type = 0, size = sizeof type;
  BYTE* const bytes = reinterpret_cast<BYTE*>(&type);
  if (IsCng()) {
    return NCryptGetProperty(handle_, L"Impl Type", bytes, size, &size, 0) != ERROR_SUCCESS || (type & 1) != 0;
  }
  if (!CryptGetProvParam(handle_, PP_IMPTYPE, bytes, &size, 0)) ThrowLastError("CryptGetProvParam");
  return (type & CRYPT_IMPL_HARDWARE) != 0;
}

void PrivateKey::SetPin(std::string_view pin) {
  if (!InHardware()) return;
  if (IsCng()) {
    std::wstring wide = Widen(pin);
    const auto size = static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t));
    CheckPinResult(NCryptSetProperty(handle_, L"SmartCardPin", reinterpret_cast<BYTE*>(wide.data()), size, 0), true);
    return;
  }
  const Bytes ansi = Encode(pin, kAnsiCodePage);
  for (const DWORD kind : {PP_SIGNATURE_PIN, PP_KEYEXCHANGE_PIN}) {
    const bool done = CryptSetProvParam(handle_, kind, In(ansi), 0);
    CheckPinResult(done ? ERROR_SUCCESS : GetLastError(), kind == PP_KEYEXCHANGE_PIN);
  }
}

Bytes PrivateKey::Sign(DigestAlgorithm algorithm, BytesView digest) const {
  if (IsCng()) return SignWithCng(algorithm, digest);
  try {
    return SignWithCsp(handle_, spec_, algorithm, digest);
  } catch (const Failure& failure) {
    // The providers that PFX files name predate SHA-2.
    if (failure.step != kAlgorithm || InHardware()) throw;
    const Provider modern = HashingProvider();
    if (!CopyInto(modern.get())) throw;
    return SignWithCsp(modern.get(), spec_, algorithm, digest);
  }
}

Bytes PrivateKey::SignWithCng(DigestAlgorithm algorithm, BytesView digest) const {
  BCRYPT_PKCS1_PADDING_INFO padding{Find(algorithm).cng_name};
  Bytes input(digest), signature(2048, '\0');
  DWORD size = 0;
  const SECURITY_STATUS status = NCryptSignHash(handle_, &padding, Out(input), SizeOf(input), Out(signature),
                                                SizeOf(signature), &size, BCRYPT_PAD_PKCS1);
  if (status != ERROR_SUCCESS) Fail("NCryptSignHash", status);
  signature.resize(size);
  return signature;
}

bool PrivateKey::CopyInto(HCRYPTPROV provider) const {
  Key key, copy;
  DWORD size = 0;
  if (!CryptGetUserKey(handle_, spec_, key.Receive()) ||
      !CryptExportKey(key.get(), 0, PRIVATEKEYBLOB, 0, nullptr, &size)) {
    return false;
  }
  Bytes blob(size, '\0');
  const ScopeExit wipe([&] { SecureZeroMemory(blob.data(), blob.size()); });
  return CryptExportKey(key.get(), 0, PRIVATEKEYBLOB, 0, Out(blob), &size) &&
         CryptImportKey(provider, In(blob), size, 0, 0, copy.Receive());
}

bool VerifyDigest(PCCERT_CONTEXT context, DigestAlgorithm algorithm, BytesView digest, BytesView signature) {
  const Provider provider = HashingProvider();
  const Hash hash = HashWithValue(provider.get(), algorithm, digest);
  Key key;
  if (!CryptImportPublicKeyInfo(provider.get(), kEncoding, &context->pCertInfo->SubjectPublicKeyInfo, key.Receive())) {
    ThrowLastError("CryptImportPublicKeyInfo");
  }
  const Bytes reversed = Reversed(signature);
  return CryptVerifySignatureW(hash.get(), In(reversed), SizeOf(reversed), key.get(), nullptr, 0);
}

void DeleteKeyContainer(PCCERT_CONTEXT context) noexcept {
  const Bytes property = Property(context, CERT_KEY_PROV_INFO_PROP_ID);
  if (property.size() < sizeof(CRYPT_KEY_PROV_INFO)) return;
  const auto& info = *reinterpret_cast<const CRYPT_KEY_PROV_INFO*>(property.data());
  // No name would mean the user's default container.
  if (!info.pwszContainerName || !*info.pwszContainerName) return;
  const DWORD scope = info.dwFlags & CRYPT_MACHINE_KEYSET;

  if (info.dwProvType != 0) {
    HCRYPTPROV none = 0;
    CryptAcquireContextW(&none, info.pwszContainerName, info.pwszProvName, info.dwProvType, CRYPT_DELETEKEYSET | scope);
    return;
  }
  NCRYPT_PROV_HANDLE provider = 0;
  NCRYPT_KEY_HANDLE key = 0;
  if (NCryptOpenStorageProvider(&provider, info.pwszProvName, 0) != ERROR_SUCCESS) return;
  // Deleting a key frees its handle.
  if (NCryptOpenKey(provider, &key, info.pwszContainerName, 0, scope) == ERROR_SUCCESS &&
      NCryptDeleteKey(key, 0) != ERROR_SUCCESS) {
    NCryptFreeObject(key);
  }
  NCryptFreeObject(provider);
}

}  // namespace zelt::platform::crypto_api
