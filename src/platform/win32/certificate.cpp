// The certificates of Windows' stores, and those imported from PFX data.
#include <optional>

#include "platform/failure.h"
#include "platform/win32/crypto_api.h"
// The dialog's header needs both CryptoAPI's and this one first.
#include <prsht.h>
// Kept apart from the line above, so that sorting leaves the order.
#include <cryptuiapi.h>

namespace zelt::platform {
namespace {

using namespace certificate_step;
using namespace crypto_api;

void FreeChain(PCCERT_CHAIN_CONTEXT chain) { CertFreeCertificateChain(chain); }

std::vector<Context> ContextsOf(HCERTSTORE store) {
  std::vector<Context> contexts;
  for (PCCERT_CONTEXT next = nullptr; (next = CertEnumCertificatesInStore(store, next));) {
    contexts.emplace_back(CertDuplicateCertificateContext(next));
  }
  return contexts;
}

// An import leaves its keys in containers on disk. Only this class deletes containers, and only those.
class ImportedStore {
 public:
  ImportedStore(CRYPT_DATA_BLOB& pfx, const std::wstring& password)
      : store_(PFXImportCertStore(&pfx, password.c_str(), CRYPT_EXPORTABLE)) {
    if (!store_) {
      const DWORD code = GetLastError();
      throw Failure(PFXVerifyPassword(&pfx, password.c_str(), 0) ? kImportPfx : kPfxPassword, code, ErrorText(code));
    }
    contexts_ = ContextsOf(store_.get());
  }
  ~ImportedStore() {
    for (const Context& context : contexts_) DeleteKeyContainer(context.get());
  }

  const std::vector<Context>& Contexts() const { return contexts_; }

  CertificatePtr portable_copy;  // spares libcurl an export before each request

 private:
  Store store_;
  std::vector<Context> contexts_;
};

std::string NameText(CERT_NAME_BLOB& name) {
  wchar_t text[1024] = L"";
  CertNameToStrW(kEncoding, &name, CERT_X500_NAME_STR, text, std::size(text));
  // Windows quotes a value that holds a comma, and the quote would end up in the holder's name.
  std::string narrow = Narrow(text);
  std::erase(narrow, '"');
  return narrow;
}

Milliseconds Since1970(FILETIME time) {
  constexpr std::int64_t kMillisecondsFrom1601 = 11'644'473'600'000;
  const std::int64_t ticks = static_cast<std::int64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
  return Milliseconds(ticks / 10'000 - kMillisecondsFrom1601);
}

CertificateData DataOf(PCCERT_CONTEXT context) {
  CERT_INFO& info = *context->pCertInfo;
  const BytesView serial(reinterpret_cast<const char*>(info.SerialNumber.pbData), info.SerialNumber.cbData);
  CertificateData data{.der = Bytes(reinterpret_cast<const char*>(context->pbCertEncoded), context->cbCertEncoded),
                       .serial = Bytes(serial.rbegin(), serial.rend()),
                       .thumbprint = Property(context, CERT_SHA1_HASH_PROP_ID),
                       .subject = NameText(info.Subject),
                       .issuer = NameText(info.Issuer),
                       .not_before = Since1970(info.NotBefore),
                       .not_after = Since1970(info.NotAfter)};
  if (const CertificatePtr parsed = OpenSslCertificates().ReadDer(data.der))
    data.other_names = parsed->Data().other_names;
  return data;
}

class WindowsCertificate final : public Certificate {
 public:
  explicit WindowsCertificate(PCCERT_CONTEXT context, std::shared_ptr<ImportedStore> origin = nullptr)
      : origin_(std::move(origin)), context_(CertDuplicateCertificateContext(context)), data_(DataOf(context)) {}

  const CertificateData& Data() const override { return data_; }
  const void* NativeContext() const override { return context_.get(); }

  KeyKind Key() override {
    try {
      return AcquiredKey().InHardware() ? KeyKind::kHardware : KeyKind::kSoftware;
    } catch (const Failure&) {
      const bool acquired = key_.has_value();
      key_.reset();
      return acquired ? KeyKind::kUnknown : KeyKind::kUnavailable;
    }
  }

  Bytes Sign(DigestAlgorithm algorithm, BytesView digest) override {
    try {
      return AcquiredKey().Sign(algorithm, digest);
    } catch (const Failure&) {
      key_.reset();  // a card that was pulled out needs a new handle when it is back
      throw;
    }
  }

  bool Verify(DigestAlgorithm algorithm, BytesView digest, BytesView signature) override {
    return VerifyDigest(context_.get(), algorithm, digest, signature);
  }

  void SetPin(std::string_view pin) override { AcquiredKey().SetPin(pin); }

  Bytes ExportPfx(std::string_view password) const override {
    const Store store(CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr));
    if (!store) ThrowLastError(kExportStore);
    const auto add = [&](PCCERT_CONTEXT context) {
      return CertAddCertificateContextToStore(store.get(), context, CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    };
    const std::wstring wide = Widen(password);
    CRYPT_DATA_BLOB blob{};
    const auto write = [&](const char* step, DWORD more_flags) {
      const DWORD flags = EXPORT_PRIVATE_KEYS | PKCS12_INCLUDE_EXTENDED_PROPERTIES | more_flags;
      if (!PFXExportCertStoreEx(store.get(), &blob, wide.c_str(), nullptr, flags)) ThrowLastError(step);
    };

    if (!add(context_.get())) ThrowLastError(kExportAdd);
    write(kExportKey, REPORT_NOT_ABLE_TO_EXPORT_PRIVATE_KEY);

    const auto chain = Chain();
    const CERT_SIMPLE_CHAIN& links = *chain->rgpChain[0];
    for (DWORD i = 0; i < links.cElement; ++i) add(links.rgpElement[i]->pCertContext);
    add(context_.get());  // the chain's copy may lack the link to the key

    blob = {};
    write(kExportSize, 0);
    Bytes pfx(blob.cbData, '\0');
    blob.pbData = Out(pfx);
    write(kExportPfx, 0);
    pfx.resize(blob.cbData);
    return pfx;
  }

  PemIdentity ExportPem() const override {
    if (origin_ && origin_->portable_copy && origin_->portable_copy->Data().der == data_.der) {
      return origin_->portable_copy->ExportPem();
    }
    constexpr char kInMemoryOnly[] = "pem";
    return OpenSslCertificates().ImportPfx(ExportPfx(kInMemoryOnly), kInMemoryOnly)->ExportPem();
  }

 private:
  PrivateKey& AcquiredKey() { return key_ ? *key_ : key_.emplace(context_.get()); }

  Handle<const CERT_CHAIN_CONTEXT, FreeChain> Chain() const {
    CERT_CHAIN_PARA any_usage{};
    any_usage.cbSize = sizeof any_usage;
    PCCERT_CHAIN_CONTEXT chain = nullptr;
    if (!CertGetCertificateChain(nullptr, context_.get(), nullptr, context_->hCertStore, &any_usage, 0, nullptr,
                                 &chain)) {
      ThrowLastError(kExportChain);
    }
    return Handle<const CERT_CHAIN_CONTEXT, FreeChain>(chain);
  }

  const std::shared_ptr<ImportedStore> origin_;  // first, so that the key is released before it is deleted
  const Context context_;
  const CertificateData data_;
  std::optional<PrivateKey> key_;
};

Store OpenStore(const CertificateStore& store) {
  const DWORD location = store.local_machine ? CERT_SYSTEM_STORE_LOCAL_MACHINE : CERT_SYSTEM_STORE_CURRENT_USER;
  Store opened(
      CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, location | CERT_STORE_READONLY_FLAG, Widen(store.name).c_str()));
  if (!opened) ThrowLastError(kOpenStore);
  return opened;
}

CertificatePtr Wrap(const Context& context) {
  return context ? std::make_shared<WindowsCertificate>(context.get()) : nullptr;
}

class WindowsProvider final : public CertificateProvider {
 public:
  std::vector<CertificatePtr> List(const CertificateStore& store) override {
    std::vector<CertificatePtr> certificates;
    const Store opened = OpenStore(store);
    for (const Context& context : ContextsOf(opened.get())) certificates.push_back(Wrap(context));
    return certificates;
  }

  CertificatePtr Choose(const CertificateStore& store, const std::string& title, const std::string& text) override {
    constexpr DWORD kHiddenColumns = 0x04 | 0x08 | 0x10;  // usage, friendly name and location
    const Store opened = OpenStore(store);
    // Loaded on demand, and kept: the 32-bit toolchain has no import library for it.
    static const HMODULE library = LoadLibraryExW(L"cryptui.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const FARPROC address = library ? GetProcAddress(library, "CryptUIDlgSelectCertificateFromStore") : nullptr;
    if (!address) ThrowLastError("load cryptui.dll");
    const auto show =
        reinterpret_cast<decltype(&CryptUIDlgSelectCertificateFromStore)>(reinterpret_cast<void*>(address));
    return Wrap(
        Context(show(opened.get(), nullptr, Widen(title).c_str(), Widen(text).c_str(), kHiddenColumns, 0, nullptr)));
  }

  CertificatePtr ImportPfx(BytesView pfx, std::string_view password) override {
    CRYPT_DATA_BLOB blob{SizeOf(pfx), const_cast<BYTE*>(In(pfx))};
    if (!PFXIsPFXBlob(&blob)) ThrowLastError(kReadPfx);

    const auto imported = std::make_shared<ImportedStore>(blob, Widen(password));
    try {
      imported->portable_copy = OpenSslCertificates().ImportPfx(pfx, password);
    } catch (const Failure&) {
      // What only Windows can read goes to libcurl through an export.
    }
    for (const Context& context : imported->Contexts()) {
      const auto certificate = std::make_shared<WindowsCertificate>(context.get(), imported);
      if (certificate->Key() != KeyKind::kUnavailable) return certificate;
    }
    ThrowLastError(kFindKey);
  }

  CertificatePtr ReadDer(BytesView der) override {
    return Wrap(Context(CertCreateCertificateContext(X509_ASN_ENCODING, In(der), SizeOf(der))));
  }

  Bytes Digest(DigestAlgorithm algorithm, BytesView data) override {
    const Provider provider = HashingProvider();
    const Hash hash = NewHash(provider.get(), algorithm);
    if (!CryptHashData(hash.get(), In(data), SizeOf(data), 0)) ThrowLastError("CryptHashData");
    Bytes digest(64, '\0');
    DWORD size = SizeOf(digest);
    if (!CryptGetHashParam(hash.get(), HP_HASHVAL, Out(digest), &size, 0)) ThrowLastError("CryptGetHashParam");
    digest.resize(size);
    return digest;
  }
};

}  // namespace

CertificateProvider& SystemCertificates() {
  static WindowsProvider provider;
  return provider;
}

}  // namespace zelt::platform
