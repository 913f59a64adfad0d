// The thread's floating-point mode, which the host may have set to its own liking.
#pragma once

#include <cstdint>

namespace zelt::platform {

// While it lives, results round to nearest, denormals count and no exception traps. Then the mode and the exception
// flags are put back as they were.
class StandardFloatingPoint {
 public:
  StandardFloatingPoint();
  StandardFloatingPoint(const StandardFloatingPoint&) = delete;
  StandardFloatingPoint& operator=(const StandardFloatingPoint&) = delete;
  ~StandardFloatingPoint();

 private:
  std::uint32_t saved_[8];
};

}  // namespace zelt::platform
