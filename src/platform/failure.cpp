#include "platform/failure.h"

namespace zelt::platform {

void ThrowLastError(const char* step) {
  const std::int64_t code = LastErrorCode();
  throw Failure(step, code, ErrorText(code));
}

}  // namespace zelt::platform
