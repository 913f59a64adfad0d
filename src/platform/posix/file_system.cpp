/*
 * Reads, writes and lists files through POSIX calls. An owned descriptor carries the content,
 * looping over short and interrupted transfers, and most failures are thrown with the step that
 * failed. Replacing a regular file writes a temporary neighbour first and renames it over the old
 * one, so readers see either the old content or the new. Queries such as Stat and ListFolder
 * report absence by an empty result.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/failure.h"
#include "platform/handle.h"
#include "platform/process.h"

namespace zelt::platform {
namespace {

class File {
 public:
  File(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) ThrowLastError("open");
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(descriptor_); }

  Bytes ReadAll() const {
    Bytes content;
    char block[16384];
    // Zero ends the loop at the end of the file. An interrupted read gives -1, adds nothing and is
    // tried again.
    while (const ssize_t count = read(descriptor_, block, sizeof block)) {
      if (count < 0 && errno != EINTR) ThrowLastError("read");
      if (count > 0) content.append(block, count);
    }
    return content;
  }

  void WriteAll(BytesView content) const {
    while (!content.empty()) {
      const ssize_t count = write(descriptor_, content.data(), content.size());
      if (count < 0 && errno != EINTR) ThrowLastError("write");
      // A write may take only part of the content; the rest goes into the next round.
      if (count > 0) content.remove_prefix(count);
    }
  }

  void Flush() const {
    // EINVAL comes from files that cannot be synchronised, such as some special files, and is no
    // loss of data.
    if (fsync(descriptor_) != 0 && errno != EINVAL) ThrowLastError("fsync");
  }

  void SetMode(mode_t mode) const { fchmod(descriptor_, mode); }

 private:
  int descriptor_;
};

}  // namespace

const char kPathSeparator = '/';
const char kPathSeparators[] = "/";

std::optional<FileInfo> Stat(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
  return FileInfo{.name = path.substr(path.rfind('/') + 1),
                  .is_folder = S_ISDIR(status.st_mode),
                  .is_regular = S_ISREG(status.st_mode),
                  .size = static_cast<std::uint64_t>(status.st_size),
                  .modified = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

std::vector<FileInfo> ListFolder(const std::string& folder) {
  std::vector<FileInfo> entries;
  const std::string prefix = (folder.empty() ? "." : folder) + '/';
  const Handle<DIR, closedir> listing(opendir(prefix.c_str()));
  // A folder that cannot be opened gives an empty list.
  while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // An entry that vanished since it was listed, or a link that leads nowhere, is left out.
    if (auto info = Stat(prefix + name)) entries.push_back(std::move(*info));
  }
  return entries;
}

Bytes ReadFile(const std::string& path) { return File(path, O_RDONLY).ReadAll(); }

void ReplaceFileContent(const std::string& path, BytesView content) {
  struct stat old;
  const bool exists = stat(path.c_str(), &old) == 0;
  // A rename would put a plain file in the place of a device.
  if (exists && !S_ISREG(old.st_mode)) return File(path, O_WRONLY).WriteAll(content);

  static std::atomic<unsigned> serial;
  // The process number and the counter keep concurrent writers apart. The file lies in the same
  // folder because a rename cannot cross file systems.
  const std::string beside = path + '.' + std::to_string(getpid()) + '-' + std::to_string(++serial) + ".tmp";
  const File file(beside, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  try {
    // A new file gets its mode from the umask, so the old permissions are carried over before any
    // content is written.
    if (exists) file.SetMode(old.st_mode & 0777);
    file.WriteAll(content);
    // Flushed before the rename, so that after a crash the name does not lead to content that
    // never reached the disk.
    file.Flush();
    RenameFile(beside, path);
  } catch (...) {
    RemoveFile(beside);
    throw;
  }
}

void AppendToFile(const std::string& path, BytesView content) {
  File(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(content);
}

void RenameFile(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowLastError("rename");
}

// Reports failure without throwing, so the cleanup in ReplaceFileContent cannot displace the
// original exception.
bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }

void CreateFolder(const std::string& path) {
  // A name that exists already is accepted. Missing parent folders are not created.
  if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) ThrowLastError("mkdir");
}

std::string CurrentFolder() {
  char path[PATH_MAX];
  return getcwd(path, sizeof path) ? path : "";
}

std::string TemporaryFolder() {
  const std::string folder = EnvironmentValue("TMPDIR");
  return folder.empty() ? "/tmp" : folder;
}

}  // namespace zelt::platform
