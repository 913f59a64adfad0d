#include "platform/process.h"

#include <fmt/core.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <vector>

#include "platform/win32/wide.h"

namespace zelt::platform {

const bool kIsWindows = true;

std::string ProgramPath() {
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return Narrow(path);
}

std::string EnvironmentValue(const char* name) {
  const std::wstring wide = Widen(name);
  std::wstring value(GetEnvironmentVariableW(wide.c_str(), nullptr, 0), L'\0');
  const DWORD length = GetEnvironmentVariableW(wide.c_str(), value.data(), static_cast<DWORD>(value.size()));
  value.resize(std::min<std::size_t>(length, value.size()));
  return Narrow(value);
}

void SetEnvironmentValue(const char* name, const std::string& value) {
  SetEnvironmentVariableW(Widen(name).c_str(), value.empty() ? nullptr : Widen(value).c_str());
}

void ShowMessage(const std::string& text) { MessageBoxW(nullptr, Widen(text).c_str(), L"Durvo.NFe", MB_OK); }

std::string FileVersion(const std::string& path) {
  const std::wstring wide = Widen(path);
  std::vector<char> resource(GetFileVersionInfoSizeW(wide.c_str(), nullptr));
  void* block = nullptr;
  UINT size = 0;
  if (resource.empty() || !GetFileVersionInfoW(wide.c_str(), 0, static_cast<DWORD>(resource.size()), resource.data()) ||
      !VerQueryValueW(resource.data(), L"\\", &block, &size) || size < sizeof(VS_FIXEDFILEINFO)) {
    return {};
  }
  const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(block);
  return fmt::format("{}.{}.{}.{}", HIWORD(fixed.dwFileVersionMS), LOWORD(fixed.dwFileVersionMS),
                     HIWORD(fixed.dwFileVersionLS), LOWORD(fixed.dwFileVersionLS));
}

void* LoadModuleFunction(const std::string& library, const char* function) {
  const HMODULE module = LoadLibraryW(Widen(library).c_str());
  if (!module) return nullptr;
  const FARPROC address = GetProcAddress(module, function);
  if (!address) FreeLibrary(module);
  return reinterpret_cast<void*>(address);
}

bool UnloadModule(const std::string& library) {
  const HMODULE module = GetModuleHandleW(Widen(library).c_str());
  return !module || FreeLibrary(module);
}

void StayLoaded() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<const wchar_t*>(&StayLoaded), &module);
  // Our OpenSSL would put its clean-up on the exit list of the whole process, to run before the host's own exit
  // handlers, which may still call us.
  OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

}  // namespace zelt::platform
