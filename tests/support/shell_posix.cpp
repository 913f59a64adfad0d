/*
 * Runs a script through the system shell and waits for that shell to end; paths pass through both
 * converters unchanged, because a native path here already is a Unix path.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/shell.h"

namespace zelt::test {

void StartShell(const std::string& script) {
  const char* const arguments[] = {"/bin/sh", script.c_str(), nullptr};
  pid_t shell = 0;
  if (posix_spawn(&shell, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0) {
    throw std::runtime_error("cannot start /bin/sh");
  }
  // Reaps the shell, so it leaves no zombie; the script's exit status is dropped.
  waitpid(shell, nullptr, 0);
}

std::string UnixPath(const std::string& native_path) { return native_path; }
std::string NativePath(const std::string& unix_path) { return unix_path; }

}  // namespace zelt::test
