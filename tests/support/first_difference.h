// Shows where two long texts part.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace zelt::test {

// Empty when the texts are equal.
inline std::string FirstDifference(std::string_view expected, std::string_view actual) {
  if (expected == actual) return {};
  const std::size_t at = std::ranges::mismatch(expected, actual).in1 - expected.begin();
  const std::size_t from = at - std::min<std::size_t>(at, 200);
  return std::string(expected.substr(from, 400)) + "\nbecame\n" + std::string(actual.substr(from, 400));
}

}  // namespace zelt::test
