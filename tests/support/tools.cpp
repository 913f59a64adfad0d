/*
 * Runs outside programs through a generated shell script and follows them by files in a temporary
 * folder: input in "in", output in "out" and "err", the process id in "pid" and the exit code in
 * "exit". The constructor returns once "pid" exists, and the appearance of "exit" marks the end.
 * Everything else polls for these files with WaitUntil, and RunTool and ToolOutput are a start
 * followed by a wait.
 */
#include "support/tools.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/file_system.h"
#include "platform/process.h"
#include "support/shell.h"

namespace zelt::test {
namespace {

// Wine cannot wait for a Unix process nor pipe to one, so everything goes through files. `timeout` ends a server that
// a crashed test leaves behind.
constexpr char kScript[] = R"(folder={}
export LC_ALL=C.UTF-8
exec <"$folder/in" >"$folder/out" 2>"$folder/err"
(
  timeout -k 5 600 {} <"$folder/in" &
  echo $! >"$folder/new" && mv "$folder/new" "$folder/pid"
  wait $! 2>/dev/null
  echo $? >"$folder/new" && mv "$folder/new" "$folder/exit"
) &
)";

// Wraps the text in single quotes, where the shell expands nothing. A quote inside closes the
// string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1);
  return quoted + "'";
}

// Converts "C:\file", also after a prefix such as "--output=" or "file:".
std::string ToolArgument(const std::string& argument) {
  // In "--output=C:\a" the colon is at 10, so the prefix is the first 9 characters, "--output=",
  // and the path starts at the drive letter.
  const std::size_t colon = argument.find(":\\");
  if (colon == std::string::npos || colon == 0) return argument;
  const std::string prefix = argument.substr(0, colon - 1);
  // After any other prefix the match is taken for ordinary text and left alone.
  if (!prefix.empty() && !prefix.ends_with('=') && !prefix.ends_with(':')) return argument;
  return prefix + UnixPath(argument.substr(colon - 1));
}

std::string FolderFromEnvironment(const char* variable) {
  const std::string value = platform::EnvironmentValue(variable);
  if (value.empty()) return {};
  const std::string folder = NativePath(value);
  return folder.ends_with(platform::kPathSeparator) ? folder : folder + platform::kPathSeparator;
}

}  // namespace

Process::Process(const Command& command, BytesView input) {
  std::string line;
  for (const std::string& argument : command) line += Quote(ToolArgument(argument)) + ' ';
  // The input must be in place before the script starts, as its first redirection opens it.
  folder_.Write("in", input);
  StartShell(UnixPath(folder_.Write("run", fmt::format(kScript, Quote(UnixPath(folder_.Path())), line))));
  // The script writes each number to "new" and renames it, so a file that exists is already
  // complete.
  if (!WaitUntil([&] { return platform::Stat(folder_ / "pid").has_value(); })) {
    throw std::runtime_error("cannot start " + line);
  }
}

// Stops the program before folder_ is destroyed, since it may still be using the files there. An
// exception leaving a destructor would end the whole test run, so it becomes a test failure.
Process::~Process() {
  try {
    Stop();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
}

bool Process::Running() const { return !platform::Stat(folder_ / "exit"); }

Bytes Process::Output() const { return platform::ReadFile(folder_ / "out") + platform::ReadFile(folder_ / "err"); }

void Process::WaitForOutput(std::string_view text) const {
  const auto written = [&] { return Output().find(text) != Bytes::npos; };
  // Also stops waiting when the program ends. The text is then looked for once more, as it may
  // have been written between the two checks.
  WaitUntil([&] { return written() || !Running(); });
  if (!written()) throw std::runtime_error(fmt::format("the program never wrote \"{}\":\n{}", text, Output()));
}

ToolResult Process::Wait() const {
  if (!WaitUntil([&] { return !Running(); })) throw std::runtime_error("the program does not end:\n" + Output());
  return {std::stoi(platform::ReadFile(folder_ / "exit")), platform::ReadFile(folder_ / "out"),
          platform::ReadFile(folder_ / "err")};
}

void Process::Stop() const {
  if (!Running()) return;
  // The id is that of `timeout`, which passes the signal on to its program and kills it 5 seconds
  // later if it is still there. Error output is discarded because the program may end by itself
  // before the kill.
  StartShell(UnixPath(folder_.Write("stop", "exec 2>/dev/null; kill " + platform::ReadFile(folder_ / "pid"))));
  Wait();
}

ToolResult RunTool(const Command& command, BytesView input) { return Process(command, input).Wait(); }

Bytes ToolOutput(const Command& command, BytesView input) {
  const ToolResult result = RunTool(command, input);
  if (result.exit_code != 0) {
    throw std::runtime_error(fmt::format("{} ended with {}:\n{}", command.front(), result.exit_code, result.err));
  }
  return result.out;
}

// The condition is tested before the clock, so one that already holds succeeds without sleeping.
bool WaitUntil(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  return true;
}

std::string ToolPath(const std::string& path) { return UnixPath(path); }

// With DURVO_SOURCE_DIR unset the folder is empty and the result stays a relative path.
std::string SourcePath(std::string_view relative) {
  std::string path = FolderFromEnvironment("DURVO_SOURCE_DIR");
  for (const char c : relative) path += c == '/' ? platform::kPathSeparator : c;
  return path;
}

std::string SchemasFolder() { return FolderFromEnvironment("NFE_SCHEMAS"); }

testing::AssertionResult MatchesSchema(std::string_view xml, std::string_view schema_file) {
  const ToolResult result =
      RunTool({"xmllint", "--noout", "--nonet", "--schema", SchemasFolder() + std::string(schema_file), "-"}, xml);
  if (result.exit_code == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << result.err << xml;
}

}  // namespace zelt::test
