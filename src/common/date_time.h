// A date and a time of day without a zone, counted from 1899-12-30. That day's midnight stands for "no date".
#pragma once

#include <chrono>
#include <compare>
#include <optional>

namespace zelt {

struct DateTimeParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class DateTime {
 public:
  using Duration = std::chrono::milliseconds;

  constexpr DateTime() = default;
  // Throws EConvertError when there is no such date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static std::optional<DateTime> TryFromParts(const DateTimeParts& parts);
  // A day count whose fraction is the time of day. Throws EConvertError outside the years 1 to 9999.
  static DateTime FromDays(double days);
  static DateTime FromUnixTime(Duration since_1970);
  static DateTime Now();  // the machine's local time
  static DateTime UtcNow();

  double Days() const;
  DateTimeParts Parts() const;
  DateTime Date() const;  // midnight of the same day
  DateTime Time() const;  // the same time of day on day 0
  int DayOfWeek() const;  // 1 is Sunday

  constexpr bool IsZero() const { return since_day_zero_ == Duration::zero(); }
  constexpr bool IsPositive() const { return since_day_zero_ > Duration::zero(); }

  friend constexpr DateTime operator+(DateTime from, Duration span) { return DateTime(from.since_day_zero_ + span); }
  friend constexpr DateTime operator-(DateTime from, Duration span) { return from + -span; }
  friend constexpr Duration operator-(DateTime to, DateTime from) { return to.since_day_zero_ - from.since_day_zero_; }
  friend constexpr bool operator==(DateTime, DateTime) = default;
  friend constexpr std::strong_ordering operator<=>(DateTime left, DateTime right) {
    return left.since_day_zero_.count() <=> right.since_day_zero_.count();
  }

 private:
  constexpr explicit DateTime(Duration since_day_zero) : since_day_zero_(since_day_zero) {}

  Duration since_day_zero_{};
};

}  // namespace zelt
