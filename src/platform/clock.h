// The time, the machine's zone and waiting. Tests install a clock of their own, so that none of them waits.
#pragma once

#include <chrono>

namespace zelt::platform {

using Milliseconds = std::chrono::milliseconds;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Milliseconds UtcNow() = 0;   // since 1970-01-01
  virtual int UtcOffsetMinutes() = 0;  // in force now; -180 in Brasília
  virtual Milliseconds Ticks() = 0;    // monotonic, for time-outs
  virtual void Sleep(Milliseconds duration) = 0;
};

Clock& CurrentClock();

// Null puts the machine's clock back. The caller keeps the clock alive while it is installed.
void InstallClock(Clock* clock);

int SystemUtcOffsetMinutes();

inline Milliseconds Ticks() { return CurrentClock().Ticks(); }
inline void Sleep(Milliseconds duration) { CurrentClock().Sleep(duration); }

}  // namespace zelt::platform
