// The host process: its program, its environment and the libraries it can load.
#pragma once

#include <string>

namespace zelt::platform {

extern const bool kIsWindows;

std::string ProgramPath();                       // the host's executable, not this library
std::string EnvironmentValue(const char* name);  // empty when unset
void SetEnvironmentValue(const char* name, const std::string& value);

// A message box on Windows, a line on standard error elsewhere.
void ShowMessage(const std::string& text);

// "major.minor.release.build" from a file's version resource; empty when it has none.
std::string FileVersion(const std::string& path);

// Each successful LoadModuleFunction adds one load of the library, and each UnloadModule takes one away.
void* LoadModuleFunction(const std::string& library, const char* function);
bool UnloadModule(const std::string& library);
// From now on this library stays in memory until the process ends, even when the host unloads it.
void StayLoaded();

}  // namespace zelt::platform
