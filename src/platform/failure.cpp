/*
 * Turns a system error code into a thrown Failure with its text.
 */
#include "platform/failure.h"

namespace zelt::platform {

void ThrowError(const char* step, std::int64_t code) { throw Failure(step, code, ErrorText(code)); }
void ThrowLastError(const char* step) { ThrowError(step, LastErrorCode()); }

}  // namespace zelt::platform
