// The system's certificate store is a folder of PFX files, opened with the configured password.
#include <fnmatch.h>

#include <algorithm>

#include "platform/certificate.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace zelt::platform {
namespace {

std::string StoreFolder() {
  // This folder is used exactly as given, with nothing appended.
  if (std::string folder = EnvironmentValue("DURVO_CERT_STORE"); !folder.empty()) return folder;
  const std::string data = EnvironmentValue("XDG_DATA_HOME");
  // With neither variable set, certificates are looked for in ~/.local/share/durvo/certs.
  return (data.empty() ? EnvironmentValue("HOME") + "/.local/share" : data) + "/durvo/certs";
}

bool IsPfxFile(const FileInfo& file) {
  // Case is ignored, so "KEY.PFX" matches too.
  const auto named = [&](const char* mask) { return fnmatch(mask, file.name.c_str(), FNM_CASEFOLD) == 0; };
  return file.is_regular && (named("*.pfx") || named("*.p12"));
}

class FolderProvider final : public CertificateProvider {
 public:
  std::vector<CertificatePtr> List(const CertificateStore& store) override {
    const std::string folder = StoreFolder();
    std::vector<FileInfo> files = ListFolder(folder);
    // A folder is read in no particular order; sorting by name keeps the list the same from call
    // to call.
    std::sort(files.begin(), files.end(), [](const FileInfo& a, const FileInfo& b) { return a.name < b.name; });

    std::vector<CertificatePtr> certificates;
    for (const FileInfo& file : files) {
      if (!IsPfxFile(file)) continue;
      try {
        // One password from the store is tried on every file. A file that cannot be read is
        // skipped in the same way as one that cannot be opened.
        certificates.push_back(ImportPfx(ReadFile(folder + '/' + file.name), store.password));
      } catch (const Failure&) {
        // Another holder's file has another password, and must not hide the rest.
      }
    }
    return certificates;
  }

  // There is no dialog, so only a lone certificate can be chosen.
  CertificatePtr Choose(const CertificateStore& store, const std::string&, const std::string&) override {
    const std::vector<CertificatePtr> certificates = List(store);
    // None or several give null, since picking one of several would be a guess.
    return certificates.size() == 1 ? certificates.front() : nullptr;
  }

  CertificatePtr ImportPfx(BytesView pfx, std::string_view password) override {
    // Only the store itself is a matter of folders; parsing, keys and digests are left to the
    // OpenSSL provider.
    return OpenSslCertificates().ImportPfx(pfx, password);
  }
  CertificatePtr ReadDer(BytesView der) override { return OpenSslCertificates().ReadDer(der); }
  Bytes Digest(DigestAlgorithm algorithm, BytesView data) override {
    return OpenSslCertificates().Digest(algorithm, data);
  }
};

}  // namespace

CertificateProvider& SystemCertificates() {
  static FolderProvider provider;
  return provider;
}

}  // namespace zelt::platform
