/*
 * Supplies the process-wide clock: the machine's own until InstallClock swaps the pointer that
 * CurrentClock reads.
 */
#include "platform/clock.h"

#include <atomic>
#include <thread>

namespace zelt::platform {
namespace {

class SystemClock : public Clock {
 public:
  Milliseconds UtcNow() override { return SinceEpoch<std::chrono::system_clock>(); }
  int UtcOffsetMinutes() override { return SystemUtcOffsetMinutes(); }
  // The steady clock's starting point is arbitrary, so only differences between ticks mean
  // anything.
  Milliseconds Ticks() override { return SinceEpoch<std::chrono::steady_clock>(); }
  void Sleep(Milliseconds duration) override { std::this_thread::sleep_for(duration); }

 private:
  template <class Source>
  static Milliseconds SinceEpoch() {
    return std::chrono::duration_cast<Milliseconds>(Source::now().time_since_epoch());
  }
};

// Both are initialized at compile time, so static constructors elsewhere can already use the
// clock.
constinit SystemClock system_clock;
constinit std::atomic<Clock*> current_clock = &system_clock;

}  // namespace

Clock& CurrentClock() { return *current_clock; }

void InstallClock(Clock* clock) { current_clock = clock ? clock : &system_clock; }

}  // namespace zelt::platform
