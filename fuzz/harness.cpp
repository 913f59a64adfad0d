/*
 * Runs one input at a time under a fake clock and in an emptied scratch folder, while wrappers
 * around open, mkdir and socket check what is asked of the system. The entry point prepares clock
 * and folder first and sets the watching flag just around Fuzz, so the wrappers judge calls made
 * on that thread in between. A broken rule ends in Finding, which aborts the process.
 */
#include "harness.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "platform/file_system.h"
#include "support/authority/schemas.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zelt::fuzz {
namespace {

thread_local bool watching = false;  // libFuzzer's own files are none of our business

void CheckWrite(const char* path) {
  // Normalising resolves ".." in the text alone, so a path that climbs out of the folder is caught
  // even if it does not exist.
  if (!std::filesystem::path(path).lexically_normal().string().starts_with(ScratchFolder())) {
    Finding(fmt::format("write outside the scratch folder: {}", path));
  }
}

void CheckRead(const char* path) {
  const auto info = platform::Stat(path);
  // A path that does not exist passes, as do files and folders.
  if (info && !info->is_regular && !info->is_folder) Finding(fmt::format("device opened: {}", path));
}

void EmptyScratchFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder())) std::filesystem::remove_all(entry);
}

}  // namespace

const std::string& ScratchFolder() {
  static const test::TempFolder folder;
  // Normalised as in CheckWrite, since the two are compared as text.
  static const std::string path = std::filesystem::path(folder.Path()).lexically_normal();
  return path;
}

void Finding(std::string_view what) {
  fmt::print(stderr, "FINDING: {}\n", what);
  std::abort();
}

unsigned TakeByte(BytesView& input) {
  if (input.empty()) return 0;
  // The cast keeps high bytes positive: 0xE9 gives 233.
  const auto byte = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);
  return byte;
}

extern "C" {

// The linker sends the library's calls through these.
int __real_open(const char* path, int flags, mode_t mode);
int __real_mkdir(const char* path, mode_t mode);

int __wrap_open(const char* path, int flags, mode_t mode) {
  // Opening for both reading and writing counts as a write.
  if (watching) (flags & O_ACCMODE) == O_RDONLY ? CheckRead(path) : CheckWrite(path);
  return __real_open(path, flags, mode);
}

int __wrap_mkdir(const char* path, mode_t mode) {
  if (watching) CheckWrite(path);
  return __real_mkdir(path, mode);
}

int __wrap_socket(int, int, int) { Finding("socket opened"); }

int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const test::FakeClock clock;
  test::CompleteSchemaFolder();  // made on first use, which is no write of the library's
  EmptyScratchFolder();
  watching = true;
  Fuzz({data, size});
  watching = false;
  return 0;
}

}  // extern "C"

}  // namespace zelt::fuzz
