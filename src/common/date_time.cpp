#include "common/date_time.h"

#include <cmath>

#include "common/exceptions.h"
#include "platform/clock.h"

namespace zelt {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year(1899) / 12 / 30;
constexpr double kDayLength = 86'400'000;

constexpr bool Within(int value, int low, int high) { return value >= low && value <= high; }

[[noreturn]] void ThrowInvalid() { throw EConvertError("Invalid argument to date encode"); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const auto value = TryFromParts({year, month, day, hour, minute, second, millisecond});
  if (!value) ThrowInvalid();
  *this = *value;
}

std::optional<DateTime> DateTime::TryFromParts(const DateTimeParts& parts) {
  if (!Within(parts.year, 1, 9999) || !Within(parts.month, 1, 12) || !Within(parts.day, 1, 31) ||
      !Within(parts.hour, 0, 23) || !Within(parts.minute, 0, 59) || !Within(parts.second, 0, 59) ||
      !Within(parts.millisecond, 0, 999)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(parts.year) / parts.month / parts.day;
  if (!date.ok()) return std::nullopt;
  return DateTime(chrono::sys_days(date) - kDayZero + chrono::hours(parts.hour) + chrono::minutes(parts.minute) +
                  chrono::seconds(parts.second) + Duration(parts.millisecond));
}

// Before day 0 the fraction still counts forward from midnight: -1.25 is 1899-12-29 06:00.
DateTime DateTime::FromDays(double days) {
  if (!(days > -693'594 && days < 2'958'466)) ThrowInvalid();
  const double whole = std::trunc(days);
  return DateTime(
      Duration(static_cast<std::int64_t>(whole * kDayLength + std::round(std::fabs(days - whole) * kDayLength))));
}

double DateTime::Days() const {
  const double whole = static_cast<double>(Date().since_day_zero_.count()) / kDayLength;
  const double fraction = static_cast<double>(Time().since_day_zero_.count()) / kDayLength;
  return whole < 0 ? whole - fraction : whole + fraction;
}

DateTime DateTime::FromUnixTime(Duration since_1970) { return DateTime(since_1970 - kDayZero.time_since_epoch()); }

DateTime DateTime::UtcNow() { return FromUnixTime(platform::CurrentClock().UtcNow()); }

DateTime DateTime::Now() { return UtcNow() + chrono::minutes(platform::CurrentClock().UtcOffsetMinutes()); }

DateTimeParts DateTime::Parts() const {
  const chrono::year_month_day date(kDayZero + chrono::floor<chrono::days>(since_day_zero_));
  const auto time = static_cast<int>(Time().since_day_zero_.count());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = time / 3'600'000,
          .minute = time / 60'000 % 60,
          .second = time / 1000 % 60,
          .millisecond = time % 1000};
}

DateTime DateTime::Date() const { return DateTime(chrono::floor<chrono::days>(since_day_zero_)); }

DateTime DateTime::Time() const { return DateTime(*this - Date()); }

int DateTime::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(kDayZero + chrono::floor<chrono::days>(since_day_zero_)).c_encoding()) + 1;
}

}  // namespace zelt
