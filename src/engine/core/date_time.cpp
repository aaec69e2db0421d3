/*
 * Stores a calendar reading as ticks since year 1 and leaves calendar arithmetic to `std::chrono`.
 * Parsing, zone conversion and formatting all go through that count, with the kind as a label
 * beside it. `operator+` keeps the label and limits the range, so conversions shift the reading
 * first and then set the new kind. Zone offsets come from the environment.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/environment.h"
#include "engine/core/text.h"

namespace engine {

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr TimeSpan kUnixEpoch = chrono::sys_days() - kFirstDay;
// One tick before year 10000.
constexpr TimeSpan kLastReading =
    chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay - TimeSpan(1);

TimeSpan OffsetAt(DateTime utc) { return Env().utcOffset ? Env().utcOffset(utc) : TimeSpan(); }

/// Takes a time stamp apart from the left; once something does not fit it stays failed.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  bool Skip(char expected) {
    if (!_rest.starts_with(expected)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  // Takes exactly `digits` digits, after `before` if one is given. It carries on after a failure,
  // so callers check `Succeeded` once at the end.
  int Number(int digits, int limit, char before = 0) {
    if (before && !Skip(before)) _failed = true;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
      if (!AtDigit()) _failed = true;
      value = value * 10 + (AtDigit() ? TakeDigit() : 0);
    }
    if (value > limit) _failed = true;
    return value;
  }

  TimeSpan HoursAndMinutes() {
    const chrono::hours hours(Number(2, 23));
    return hours + chrono::minutes(Number(2, 59, ':'));
  }

  TimeSpan Fraction() {
    if (!AtDigit()) _failed = true;
    TimeSpan fraction{};
    // The unit shrinks from 1,000,000 ticks to 1 over seven digits, then integer division makes it
    // 0: further digits are consumed but add nothing.
    for (TimeSpan unit = chrono::milliseconds(100); AtDigit(); unit /= 10) {
      fraction += unit * TakeDigit();
    }
    return fraction;
  }

  // Text left over counts as a failure too.
  bool Succeeded() const { return !_failed && _rest.empty(); }

 private:
  bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }
  int TakeDigit() {
    const int digit = _rest[0] - '0';
    _rest.remove_prefix(1);
    return digit;
  }

  std::string_view _rest;
  bool _failed = false;
};

}  // namespace

TimeSpan SpanOfSeconds(double seconds) {
  const double limit = TotalSeconds(kLastReading);
  if (std::isnan(seconds)) return {};
  // Clamped before rounding, because a huge double would not fit the 64-bit tick count. NaN has to
  // be caught earlier, as clamping would let it through.
  return chrono::round<TimeSpan>(chrono::duration<double>(std::clamp(seconds, -limit, limit)));
}

DateTime::DateTime(int year, int month, int day, Kind kind)
    : _reading(chrono::sys_days(chrono::year(year) / month / day) - kFirstDay), _kind(kind) {}

DateTime DateTime::FromUnix(TimeSpan sinceEpoch) {
  return DateTime(1970, 1, 1, Kind::Utc) + sinceEpoch;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scan(Trim(text));
  const int year = scan.Number(4, 9999);
  const int month = scan.Number(2, 12, '-');
  const int day = scan.Number(2, 31, '-');

  TimeSpan time{};
  Kind kind = Kind::Unspecified;
  if (scan.Skip('T') || scan.Skip(' ')) {
    time = scan.HoursAndMinutes();
    if (scan.Skip(':')) time += chrono::seconds(scan.Number(2, 59));
    if (scan.Skip('.')) time += scan.Fraction();
    if (scan.Skip('Z')) {
      kind = Kind::Utc;
    } else if (const int sign = scan.Skip('+') ? 1 : scan.Skip('-') ? -1 : 0) {
      kind = Kind::Local;
      // Subtracting the offset leads to UTC: 12:00+02:00 becomes 10:00, which is then converted to
      // the local zone below.
      time -= sign * scan.HoursAndMinutes();
    }
  }
  // The scanner accepts day 31 in any month; `ok` rejects dates such as February 30.
  if (!scan.Succeeded() || year < 1 || !(chrono::year(year) / month / day).ok()) {
    return std::nullopt;
  }
  if (kind == Kind::Local) return (DateTime(year, month, day, Kind::Utc) + time).ToLocal();
  return DateTime(year, month, day, kind) + time;
}

TimeSpan DateTime::SinceUnixEpoch() const { return _reading - kUnixEpoch; }

DateTime DateTime::Date() const { return *this - _reading % chrono::days(1); }

// Near a clock change, the local reading taken as UTC can lie on the other side of the change and
// yield the wrong offset.
DateTime DateTime::ToUtc() const {
  if (_kind == Kind::Utc) return *this;
  // The offset belongs to the UTC time that is being sought, so the first guess is refined once.
  DateTime utc = *this - OffsetAt(*this - OffsetAt(*this));
  // Subtraction has kept the old kind, so it is set here.
  utc._kind = Kind::Utc;
  return utc;
}

DateTime DateTime::ToLocal() const {
  // Only a UTC reading is shifted; an unspecified one is just relabelled.
  DateTime local = _kind == Kind::Utc ? *this + OffsetAt(*this) : *this;
  local._kind = Kind::Local;
  return local;
}

std::string DateTime::DayKey() const {
  const chrono::year_month_day date = kFirstDay + chrono::floor<chrono::days>(_reading);
  return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()));
}

std::string DateTime::RoundTripText() const {
  const chrono::hh_mm_ss time(TimeOfDay());
  const std::string text =
      fmt::format("{}T{:02}:{:02}:{:02}.{:07}", DayKey(), time.hours().count(),
                  time.minutes().count(), time.seconds().count(), time.subseconds().count());
  if (_kind != Kind::Local) return _kind == Kind::Utc ? text + 'Z' : text;
  // Subtraction ignores kinds, so local minus UTC is the offset. `hh_mm_ss` holds magnitudes, so
  // the sign is written separately: -03:30 has hours 3 and minutes 30.
  const chrono::hh_mm_ss offset(*this - ToUtc());
  return fmt::format("{}{}{:02}:{:02}", text, offset.is_negative() ? '-' : '+',
                     offset.hours().count(), offset.minutes().count());
}

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum = *this;
  // Limits the span instead of the sum, so that the addition cannot overflow. A day taken from
  // 0001-01-01 leaves it unchanged.
  sum._reading += std::clamp(span, -_reading, kLastReading - _reading);
  return sum;
}

// `utcNow` has to be set: calling an empty `std::function` throws.
DateTime Clock::UtcNow() { return Env().utcNow(); }

}  // namespace engine
