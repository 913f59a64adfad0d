// Checking what an action throws.
#pragma once

#include <exception>
#include <string>

namespace zelt::test {

// The message of the `Error` that the action throws, or a note that it threw nothing.
template <class Error = std::exception, class Action>
std::string ErrorOf(Action&& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "(no exception)";
}

}  // namespace zelt::test
