// A last step that must run however the work ends, and that may itself throw, which a destructor must not.
#pragma once

#include <type_traits>

namespace zelt {

// Gives what `work` gives. When both throw, the last step's exception is the one that goes on.
template <class Work, class LastStep>
auto Finally(Work work, LastStep last_step) {
  const auto guarded = [&] {
    try {
      return work();
    } catch (...) {
      last_step();
      throw;
    }
  };
  if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
    guarded();
    last_step();
  } else {
    auto result = guarded();
    last_step();
    return result;
  }
}

}  // namespace zelt
