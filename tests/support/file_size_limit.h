// A disk that fills up, for POSIX tests: while this lives, no file of the process grows beyond the size. The write that
// would do so fails, or with `fatal` kills the process on the spot.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zelt::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes, bool fatal = false) : handler_(std::signal(SIGXFSZ, fatal ? Die : SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    const rlimit limit{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  static void Die(int) { std::raise(SIGKILL); }

  void (*handler_)(int);
  rlimit previous_{};
};

}  // namespace zelt::test
