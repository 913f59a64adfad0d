// The little that differs between running outside programs natively and from under Wine.
#pragma once

#include <string>

namespace zelt::test {

// Starts /bin/sh on the script, given by its Unix path. The script must return at once.
void StartShell(const std::string& script);

std::string UnixPath(const std::string& native_path);
std::string NativePath(const std::string& unix_path);

}  // namespace zelt::test
