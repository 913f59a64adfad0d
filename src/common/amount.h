// Money, rates and quantities as a fixed-point number with four decimals.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace zelt {

class Amount {
 public:
  static constexpr std::int64_t kScale = 10'000;

  constexpr Amount() = default;
  // Whole numbers convert silently, so that `vProd > 0` reads as it should.
  constexpr Amount(std::integral auto whole) : scaled_(static_cast<std::int64_t>(whole) * kScale) {}
  // Rounds to the nearest ten-thousandth, ties to even. Throws EConvertError for NaN and for what does not fit.
  explicit Amount(double value);

  static constexpr Amount FromScaled(std::int64_t scaled) {
    Amount amount;
    amount.scaled_ = scaled;
    return amount;
  }

  constexpr std::int64_t Scaled() const { return scaled_; }
  constexpr double ToDouble() const { return static_cast<double>(scaled_) / kScale; }

  // Sums throw EConvertError when they overflow.
  friend Amount operator+(Amount left, Amount right);
  friend Amount operator-(Amount left, Amount right);
  Amount operator-() const { return Amount() - *this; }
  Amount& operator+=(Amount other) { return *this = *this + other; }
  Amount& operator-=(Amount other) { return *this = *this - other; }

  friend constexpr auto operator<=>(Amount, Amount) = default;

 private:
  std::int64_t scaled_ = 0;
};

}  // namespace zelt
