/*
 * Converts doubles to scaled integers and adds and subtracts them with overflow checks, since
 * signed overflow would otherwise be undefined behaviour.
 */
#include "common/amount.h"

#include "common/exceptions.h"
#include "common/rounding.h"

namespace zelt {
namespace {

[[noreturn]] void ThrowOverflow() { throw EConvertError("Valor fora da faixa permitida"); }

}  // namespace

// 1.23456 times 10,000 is 12345.6 and is stored as 12346.
Amount::Amount(double value) : scaled_(RoundToEven(value * kScale)) {}

Amount operator+(Amount left, Amount right) {
  Amount sum;
  if (__builtin_add_overflow(left.scaled_, right.scaled_, &sum.scaled_)) ThrowOverflow();
  return sum;
}

Amount operator-(Amount left, Amount right) {
  Amount difference;
  if (__builtin_sub_overflow(left.scaled_, right.scaled_, &difference.scaled_)) ThrowOverflow();
  return difference;
}

}  // namespace zelt
