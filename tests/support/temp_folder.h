// A place for the files of one test.
#pragma once

#include <string>

namespace zelt::test {

// A new folder, with an accent in its name, that goes away with everything in it.
class TempFolder {
 public:
  TempFolder() : TempFolder("durvo-ação-") {}
  explicit TempFolder(const std::string& name_start);
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }  // with its separator
  std::string operator/(std::string_view name) const { return path_ + std::string(name); }
  // Creates a file in the folder and gives its path.
  std::string Write(std::string_view name, std::string_view content) const;

 private:
  std::string path_;
};

}  // namespace zelt::test
