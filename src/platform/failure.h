// How every platform interface reports an error. The message for the user is built by the layer above.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zelt::platform {

struct Failure : std::runtime_error {
  Failure(std::string step, std::int64_t code, std::string text)
      : std::runtime_error(step + ": " + text), step(std::move(step)), code(code), text(std::move(text)) {}

  std::string step;
  std::int64_t code;  // errno, GetLastError() or the library's own
  std::string text;
};

// The calling thread's last system error.
std::int64_t LastErrorCode();
std::string ErrorText(std::int64_t code);
[[noreturn]] void ThrowError(const char* step, std::int64_t code);
[[noreturn]] void ThrowLastError(const char* step);

}  // namespace zelt::platform
