// The tests on amounts by which the writers decide that a group has content.
#pragma once

#include <cmath>
#include <concepts>

#include "common/amount.h"

namespace zelt {

constexpr bool AnyPositive(const auto&... values) { return ((values > 0) || ...); }
// Of decimals that a host may have left NaN or infinite: such a value counts too, so that its field reports it where
// the group would otherwise vanish without a word.
inline bool AnyPresent(const std::floating_point auto&... values) {
  return ((values > 0 || !std::isfinite(values)) || ...);
}

// In floating point, where a sum cannot overflow.
inline bool SumIsPositive(Amount first, Amount second) { return first.ToDouble() + second.ToDouble() > 0; }

}  // namespace zelt
