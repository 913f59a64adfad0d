#include "platform/floating_point.h"

#include <cfenv>
#include <cstring>

namespace zelt::platform {

#if defined(__i386__) || defined(__x86_64__)

// The registers are handled directly, as Windows' C run times do not agree on what <cfenv> covers. The x87 counts too,
// since those run times compute with it. Its environment takes seven words, and the SSE register the eighth.
StandardFloatingPoint::StandardFloatingPoint() {
  const std::uint16_t x87_mode = 0x037F;
  const std::uint32_t sse_mode = 0x1F80;
  asm volatile("fnstenv %0; fnclex" : "=m"(saved_));
  asm volatile("stmxcsr %0" : "=m"(saved_[7]));
  asm volatile("fldcw %0; ldmxcsr %1" : : "m"(x87_mode), "m"(sse_mode));
}

StandardFloatingPoint::~StandardFloatingPoint() {
  asm volatile("fnclex; fldenv %0; ldmxcsr %1" : : "m"(saved_), "m"(saved_[7]));
}

#else

StandardFloatingPoint::StandardFloatingPoint() {
  std::fenv_t found;
  static_assert(sizeof found <= sizeof saved_);
  std::fegetenv(&found);
  std::memcpy(saved_, &found, sizeof found);
  std::fesetenv(FE_DFL_ENV);
}

StandardFloatingPoint::~StandardFloatingPoint() {
  std::fenv_t found;
  std::memcpy(&found, saved_, sizeof found);
  std::fesetenv(&found);
}

#endif

}  // namespace zelt::platform
