// The tests on amounts by which the writers decide that a group has content.
#pragma once

#include "common/amount.h"

namespace zelt {

constexpr bool AnyPositive(const auto&... values) { return ((values > 0) || ...); }

// In floating point, where a sum cannot overflow.
inline bool SumIsPositive(Amount first, Amount second) { return first.ToDouble() + second.ToDouble() > 0; }

}  // namespace zelt
