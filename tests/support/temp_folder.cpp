/*
 * Creates a randomly named folder under the system's temporary one and deletes it with its
 * contents on destruction.
 */
#include "support/temp_folder.h"

#include <filesystem>
#include <random>

#include "common/files.h"
#include "platform/file_system.h"

namespace zelt::test {

TempFolder::TempFolder(const std::string& name_start)
    : path_(CaminhoComBarra(CaminhoComBarra(platform::TemporaryFolder()) + name_start +
                            std::to_string(std::random_device()()))) {
  ForceDirectories(path_);
}

TempFolder::~TempFolder() {
  // With an error code, remove_all reports a failed deletion there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(std::u8string(path_.begin(), path_.end()), ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
  GravarArquivoTexto(*this / name, content);
  return *this / name;
}

}  // namespace zelt::test
