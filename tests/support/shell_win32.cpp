/*
 * Starts a Unix shell from a Windows process and translates paths both ways, using converter
 * functions looked up by name in kernel32. StartShell itself needs NativePath, since
 * CreateProcessW must be given the shell's Windows path.
 */
#include <stdexcept>

#include "platform/failure.h"
#include "platform/handle.h"
#include "platform/win32/wide.h"
#include "support/shell.h"

namespace zelt::test {
namespace {

void FreeHeapBlock(void* block) { HeapFree(GetProcessHeap(), 0, block); }

// Calls one of the two path converters that Wine adds to kernel32.
template <class To, class From>
std::basic_string<To> ConvertPath(const char* converter, const std::basic_string<From>& path) {
  // Looked up at run time because plain Windows lacks these exports; linking to them would keep
  // the program from loading there.
  const auto address = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), converter));
  if (!address) throw std::runtime_error("outside tools can only be run from under Wine");
  const Handle<To, FreeHeapBlock> converted(reinterpret_cast<To* (*)(const From*)>(address)(path.c_str()));
  if (!converted) throw std::runtime_error(std::string(converter) + " failed");
  // The string is copied out before the handle frees the converter's heap block.
  return converted.get();
}

}  // namespace

void StartShell(const std::string& script) {
  // CreateProcessW may write to its command line, hence a mutable buffer.
  std::wstring line = platform::Widen("sh \"" + script + "\"");
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};  // Wine gives no handles to a Unix process
  if (!CreateProcessW(platform::Widen(NativePath("/bin/sh")).c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    platform::ThrowLastError("CreateProcess");
  }
}

std::string UnixPath(const std::string& native_path) {
  std::string path = ConvertPath<char>("wine_get_unix_file_name", platform::Widen(native_path));
  // Callers append names to folder paths, so a trailing separator must survive the conversion.
  if (native_path.ends_with('\\') && !path.ends_with('/')) path += '/';
  return path;
}

std::string NativePath(const std::string& unix_path) {
  return platform::Narrow(ConvertPath<wchar_t>("wine_get_dos_file_name", unix_path));
}

}  // namespace zelt::test
