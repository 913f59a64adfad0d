// A clock for tests, so that none of them waits.
#pragma once

#include <atomic>

#include "common/date_time.h"
#include "platform/clock.h"

namespace zelt::test {

// While it lives, time moves only by sleeping, and sleeping takes no time. The zone is Brasília's.
class FakeClock : public platform::Clock {
 public:
  explicit FakeClock(DateTime local = DateTime(2026, 3, 10, 14, 30))
      : start_(local - DateTime(1970, 1, 1) - std::chrono::minutes(kOffsetMinutes)) {
    platform::InstallClock(this);
  }
  ~FakeClock() override { platform::InstallClock(nullptr); }

  platform::Milliseconds UtcNow() override { return start_ + Ticks(); }
  int UtcOffsetMinutes() override { return kOffsetMinutes; }
  platform::Milliseconds Ticks() override { return platform::Milliseconds(slept_); }
  void Sleep(platform::Milliseconds duration) override { slept_ += duration.count(); }

 private:
  static constexpr int kOffsetMinutes = -180;

  platform::Milliseconds start_;
  std::atomic<std::int64_t> slept_ = 0;
};

}  // namespace zelt::test
