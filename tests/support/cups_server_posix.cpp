/*
 * Lays out a private CUPS installation in a temporary folder and runs cupsd on it at a loopback
 * port. Its one back end prints nothing: it stores each job as files in that folder, where
 * WaitForJob looks for them. The folder must be complete before the daemon starts, and the daemon
 * must be listening before the calling thread is pointed at it.
 */
#include <cups/cups.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include "common/files.h"
#include "support/cups_server.h"
#include "support/http_server.h"

namespace zelt::test {
namespace {

constexpr char kServer[] = R"(Listen {}
LogLevel info
Browsing Off
WebInterface No
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

// The folder's path ends in its separator, so "{0}state" lies inside it. ServerBin makes cupsd
// look there for its back ends and helpers, and logging to stderr lets the constructor wait for a
// line of the log.
constexpr char kFiles[] = R"(ServerRoot {0}
ServerBin {0}
DataDir {0}
StateDir {0}state
CacheDir {0}cache
RequestRoot {0}spool
TempDir {0}spool/tmp
AccessLog {0}access.log
PageLog {0}page.log
ErrorLog stderr
Printcap {0}printcap
)";

// The scheme of the device URI names the back end, so "keep:/" runs backend/keep.
constexpr char kPrinter[] = "<{0}Printer {1}>\nDeviceURI keep:/\nState Idle\nAccepting Yes\n</{0}Printer>\n";

// A back end is called with the job's number, user, title, copies, options and file.
constexpr char kBackEnd[] = R"(#!/bin/sh
cd "$CUPS_SERVERROOT" && cat ${6:+"$6"} >"job$1.data" &&
  printf '%s\n' "$PRINTER" "$3" "$4" >"job$1.new" && mv "job$1.new" "job$1"
)";

}  // namespace

CupsServer::CupsServer(const Strings& printers) : address_(fmt::format("127.0.0.1:{}", ClosedPort())) {
  for (const char* name : {"backend", "daemon", "mime", "state", "cache", "spool/tmp"})
    ForceDirectories(folder_ / name);
  // Under root, CUPS keeps its rights only for a program that nobody else may run.
  chmod(folder_.Write("backend/keep", kBackEnd).c_str(), 0700);
  ToolOutput({"ln", "-s", "/usr/lib/cups/daemon/cups-exec", folder_ / "daemon"});
  folder_.Write("mime/mime.types", "application/octet-stream\napplication/pdf\napplication/vnd.cups-raw\n");

  std::string queues;
  for (const std::string& name : printers)
    queues += fmt::format(kPrinter, name == printers.back() ? "Default" : "", name);
  folder_.Write("printers.conf", queues);

  // With -f the daemon stays in the foreground, and so remains the process that daemon_ holds.
  daemon_ = std::make_unique<Process>(Command{"/usr/sbin/cupsd", "-f", "-c",
                                              folder_.Write("cupsd.conf", fmt::format(kServer, address_)), "-s",
                                              folder_.Write("cups-files.conf", fmt::format(kFiles, folder_.Path()))});
  daemon_->WaitForOutput("Listening to " + address_ + " on fd");
  cupsSetServer(address_.c_str());
}

// Returns the thread to the default server. The members then go in reverse order, the daemon
// before the folder it works in.
CupsServer::~CupsServer() { cupsSetServer(nullptr); }

// The back end renames "job2.new" to "job2" last, so once that file exists its three lines and
// "job2.data" are complete.
CupsServer::Job CupsServer::WaitForJob(int number) const {
  const std::string path = folder_ / fmt::format("job{}", number);
  if (!WaitUntil([&] { return FileExists(path); })) throw std::runtime_error("no job arrived:\n" + daemon_->Output());
  const Strings lines = SplitLines(ReadFileBytes(path));
  return {lines.at(0), lines.at(1), StrToInt(lines.at(2)), ReadFileBytes(path + ".data")};
}

void CupsServer::RejectJobs(const std::string& printer) const {
  ToolOutput({"/usr/sbin/cupsreject", "-h", address_, printer});
}

}  // namespace zelt::test
