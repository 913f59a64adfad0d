#include "platform/process.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace zelt::platform {

const bool kIsWindows = false;

std::string ProgramPath() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  return length > 0 ? std::string(path, length) : std::string();
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void SetEnvironmentValue(const char* name, const std::string& value) {
  value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1);
}

void ShowMessage(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

std::string FileVersion(const std::string&) { return {}; }

void* LoadModuleFunction(const std::string& library, const char* function) {
  void* module = library.empty() ? nullptr : dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return nullptr;
  void* address = dlsym(module, function);
  if (!address) dlclose(module);
  return address;
}

bool UnloadModule(const std::string& library) {
  void* module = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
  // Asking for the handle added a load of its own.
  return !module || (dlclose(module) == 0 && dlclose(module) == 0);
}

void StayLoaded() {}  // it is linked with "nodelete"

}  // namespace zelt::platform
