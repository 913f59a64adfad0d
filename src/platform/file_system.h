// Files and folders, named in UTF-8. Operations throw Failure; questions answer false or empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace zelt::platform {

extern const char kPathSeparator;
extern const char kPathSeparators[];  // every character that ends the folder part of a path

struct FileInfo {
  std::string name;
  bool is_folder = false;
  bool is_regular = false;  // neither a folder nor a device
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds since 1970, UTC
};

std::optional<FileInfo> Stat(const std::string& path);
std::vector<FileInfo> ListFolder(const std::string& folder);  // without "." and ".."

Bytes ReadFile(const std::string& path);
// Writes beside the file, flushes and renames, so that a reader finds the old content or the whole new one.
void ReplaceFileContent(const std::string& path, BytesView content);
void AppendToFile(const std::string& path, BytesView content);
void RenameFile(const std::string& from, const std::string& to);  // replaces `to`
bool RemoveFile(const std::string& path);
void CreateFolder(const std::string& path);  // one level; a folder that exists is no error

std::string CurrentFolder();
std::string TemporaryFolder();

}  // namespace zelt::platform
