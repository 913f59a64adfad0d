// What the POSIX and Win32 ports have in common.
#pragma once

#include <algorithm>
#include <charconv>
#include <chrono>

#include "platform/channel.h"

namespace zelt::platform {

// Runs on the machine's own clock, as the system's waits do.
class Deadline {
 public:
  explicit Deadline(Milliseconds timeout) : end_(std::chrono::steady_clock::now() + timeout) {}

  int MillisecondsLeft() const {
    const auto left = std::chrono::ceil<Milliseconds>(end_ - std::chrono::steady_clock::now());
    return static_cast<int>(std::max(left, Milliseconds(0)).count());
  }

 private:
  std::chrono::steady_clock::time_point end_;
};

// Writes are cut to these sizes, so that a time-out means a printer that has stopped and not one that is slow.
inline constexpr std::size_t kSerialWriteSize = 256;
inline constexpr std::size_t kWriteSize = 4096;
inline constexpr std::size_t kReadSize = 1024;

// How long a serial write spends on the line, which is added to its time-out.
inline Milliseconds SerialWriteTime(int baud) { return Milliseconds(kSerialWriteSize * 12 * 1000 / baud); }

// 3 for "COM3" or "COM3:" and the prefix "COM"; otherwise 0.
inline int PortNumber(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  if (name.ends_with(':')) name.remove_suffix(1);
  int number = 0;
  const char* const end = name.data() + name.size();
  return std::from_chars(name.data() + prefix.size(), end, number).ptr == end ? std::max(number, 0) : 0;
}

// Purge for a channel that can only be emptied by reading. A broken link is left for the next write or read to report.
void DiscardInput(Channel& channel);

}  // namespace zelt::platform
