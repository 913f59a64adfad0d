// A real CUPS server on loopback, for *_posix_test.cpp files.
#pragma once

#include <memory>

#include "common/strings.h"
#include "support/tools.h"

namespace zelt::test {

// While it lives, it is the calling thread's print server. Its queues have no driver and take raw and PDF jobs.
class CupsServer {
 public:
  struct Job {
    std::string printer;
    std::string title;
    int copies = 0;
    Bytes data;
  };

  // The last of the printers is the default one.
  explicit CupsServer(const Strings& printers);
  ~CupsServer();

  // The job of that number, counted from 1, once it has reached its printer. Throws when it never does.
  Job WaitForJob(int number) const;
  void RejectJobs(const std::string& printer) const;

 private:
  TempFolder folder_;
  std::string address_;
  std::unique_ptr<Process> daemon_;
};

}  // namespace zelt::test
