#include "platform/file_system.h"

#include <algorithm>
#include <atomic>

#include "platform/failure.h"
#include "platform/handle.h"
#include "platform/win32/wide.h"

namespace zelt::platform {
namespace {

using File = Handle<void, CloseHandle>;

File Open(const std::string& path, DWORD access, DWORD sharing, DWORD creation) {
  const std::wstring wide = Widen(path);
  const HANDLE file = CreateFileW(wide.c_str(), access, sharing, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowLastError("CreateFile");
  return File(file);
}

void WriteAll(const File& file, BytesView content) {
  while (!content.empty()) {
    DWORD count = 0;
    const auto block = static_cast<DWORD>(std::min<std::size_t>(content.size(), 1 << 24));
    if (!WriteFile(file.get(), content.data(), block, &count, nullptr) || count == 0) ThrowLastError("WriteFile");
    content.remove_prefix(count);
  }
}

// WIN32_FIND_DATAW and WIN32_FILE_ATTRIBUTE_DATA begin alike.
template <class Data>
FileInfo InfoOf(std::string name, const Data& data) {
  constexpr std::int64_t kUnixEpoch = 116'444'736'000'000'000;  // in 100 ns since 1601
  const auto join = [](std::uint64_t high, DWORD low) { return high << 32 | low; };
  const auto written = join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
  return {.name = std::move(name),
          .is_folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
          .is_regular = (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0,
          .size = join(data.nFileSizeHigh, data.nFileSizeLow),
          .modified = static_cast<std::int64_t>((written - kUnixEpoch) * 100)};
}

template <class Query>
std::string FolderFrom(Query query) {
  std::wstring path(query(0, nullptr), L'\0');
  path.resize(std::min<std::size_t>(query(static_cast<DWORD>(path.size()), path.data()), path.size()));
  return Narrow(path);
}

}  // namespace

const char kPathSeparator = '\\';
const char kPathSeparators[] = "\\/:";

std::optional<FileInfo> Stat(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  return InfoOf(path.substr(path.find_last_of(kPathSeparators) + 1), data);
}

std::vector<FileInfo> ListFolder(const std::string& folder) {
  std::vector<FileInfo> entries;
  WIN32_FIND_DATAW data;
  const HANDLE search = FindFirstFileW(Widen(folder.empty() ? "*" : folder + "\\*").c_str(), &data);
  if (search == INVALID_HANDLE_VALUE) return entries;
  const Handle<void, FindClose> owner(search);
  do {
    const std::string name = Narrow(data.cFileName);
    if (name != "." && name != "..") entries.push_back(InfoOf(name, data));
  } while (FindNextFileW(search, &data));
  return entries;
}

Bytes ReadFile(const std::string& path) {
  const File file = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
  Bytes content;
  char block[16384];
  for (DWORD count = 1; count > 0; content.append(block, count)) {
    if (!::ReadFile(file.get(), block, sizeof block, &count, nullptr)) ThrowLastError("ReadFile");
  }
  return content;
}

void ReplaceFileContent(const std::string& path, BytesView content) {
  static std::atomic<unsigned> serial;
  const std::string beside =
      path + '.' + std::to_string(GetCurrentProcessId()) + '-' + std::to_string(++serial) + ".tmp";
  File file = Open(beside, GENERIC_WRITE, 0, CREATE_ALWAYS);
  try {
    WriteAll(file, content);
    if (!FlushFileBuffers(file.get())) ThrowLastError("FlushFileBuffers");
    file.reset();
    RenameFile(beside, path);
  } catch (...) {
    file.reset();
    RemoveFile(beside);
    throw;
  }
}

void AppendToFile(const std::string& path, BytesView content) {
  WriteAll(Open(path, FILE_APPEND_DATA, FILE_SHARE_READ, OPEN_ALWAYS), content);
}

void RenameFile(const std::string& from, const std::string& to) {
  const std::wstring wide_from = Widen(from), wide_to = Widen(to);
  // Virus scanners and indexers hold a new file for a moment.
  for (int tries_left = 10;; --tries_left) {
    if (MoveFileExW(wide_from.c_str(), wide_to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return;
    const DWORD error = GetLastError();
    if (tries_left == 0 || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)) {
      ThrowLastError("MoveFileEx");
    }
    ::Sleep(20);
  }
}

bool RemoveFile(const std::string& path) { return DeleteFileW(Widen(path).c_str()); }

void CreateFolder(const std::string& path) {
  const std::wstring wide = Widen(path);
  if (!CreateDirectoryW(wide.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    ThrowLastError("CreateDirectory");
  }
}

std::string CurrentFolder() { return FolderFrom(GetCurrentDirectoryW); }

std::string TemporaryFolder() { return FolderFrom(GetTempPathW); }

}  // namespace zelt::platform
