// Runs a program as on a shop's machine: with the test authority's client certificate in the user's personal store
// and its root among the user's trusted ones, as after a double click on each file. Both go when the program ends.
#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

#include "common/encoding.h"
#include "common/files.h"
#include "platform/win32/crypto_api.h"

namespace zelt::test {
namespace {

using namespace platform;
using namespace platform::crypto_api;

constexpr char kUsage[] = R"(usage: durvo_with_certificate FOLDER PROGRAM [ARGUMENT...]

FOLDER is one that durvo_test_authority wrote. Its client.pfx and root.pem stay in the Windows user's stores while
PROGRAM runs; this ends with PROGRAM's exit code.
)";

// A certificate in one of the user's stores, until this goes.
class Entry {
 public:
  Entry(const wchar_t* store_name, PCCERT_CONTEXT context) : store_(CertOpenSystemStoreW(0, store_name)) {
    if (!store_ || !CertAddCertificateContextToStore(store_.get(), context, CERT_STORE_ADD_ALWAYS, &entry_)) {
      throw std::runtime_error(fmt::format("cannot add a certificate to the store {}", Narrow(store_name)));
    }
    Commit();
  }
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  ~Entry() {
    CertDeleteCertificateFromStore(entry_);
    Commit();
  }

 private:
  void Commit() { CertControlStore(store_.get(), 0, CERT_STORE_CTRL_COMMIT, nullptr); }

  Store store_;
  PCCERT_CONTEXT entry_ = nullptr;
};

Context ReadPem(const std::string& pem) {
  const auto decode = [&](BYTE* der, DWORD* size) {
    return CryptStringToBinaryA(pem.data(), static_cast<DWORD>(pem.size()), CRYPT_STRING_BASE64HEADER, der, size,
                                nullptr, nullptr);
  };
  DWORD size = 0;
  Bytes der;
  if (decode(nullptr, &size)) {
    der.resize(size);
    if (!decode(reinterpret_cast<BYTE*>(der.data()), &size)) der.clear();
  }
  return Context(CertCreateCertificateContext(X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(der.data()),
                                              static_cast<DWORD>(der.size())));
}

std::wstring CommandLine(const Strings& arguments) {
  std::wstring line;
  for (const std::string& argument : arguments) line += (line.empty() ? L"\"" : L" \"") + Widen(argument) + L'"';
  return line;
}

DWORD Run(const Strings& arguments) {
  std::wstring line = CommandLine(arguments);
  STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    throw std::runtime_error("cannot start " + arguments[0]);
  }
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  return code;
}

DWORD RunWithCertificate(const std::string& folder, const Strings& program) {
  // Imported with a key that may be exported, as a shop would be told to. The key lives as long as this copy.
  const CertificatePtr client =
      SystemCertificates().ImportPfx(ReadFileBytes(folder + "client.pfx"), ReadFileText(folder + "password.txt"));
  const Context root = ReadPem(ReadFileText(folder + "root.pem"));
  if (!root) throw std::runtime_error("cannot read root.pem");
  const Entry trusted(L"Root", root.get());
  const Entry personal(L"My", static_cast<PCCERT_CONTEXT>(client->NativeContext()));
  return Run(program);
}

}  // namespace
}  // namespace zelt::test

int main(int count, char** values) {
  if (count < 3) {
    std::fputs(zelt::test::kUsage, stderr);
    return 2;
  }
  try {
    return static_cast<int>(zelt::test::RunWithCertificate(zelt::CaminhoComBarra(zelt::DecodificarUTF8(values[1])),
                                                           zelt::Strings(values + 2, values + count)));
  } catch (const std::exception& error) {
    fmt::print(stderr, "durvo_with_certificate: {}\n", error.what());
    return 1;
  }
}
