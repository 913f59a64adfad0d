/*
 * Takes error codes from errno and words them with the standard library's generic category.
 */
#include "platform/failure.h"

#include <cerrno>
#include <system_error>

namespace zelt::platform {

std::int64_t LastErrorCode() { return errno; }

std::string ErrorText(std::int64_t code) { return std::generic_category().message(static_cast<int>(code)); }

}  // namespace zelt::platform
