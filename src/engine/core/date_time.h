#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Counts ticks of 100 ns. Any `std::chrono` duration of whole units converts to it.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// Saturates at about 10,000 years either way.
TimeSpan SpanOfSeconds(double seconds);
inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

/// A calendar reading between the years 1 and 9999. Comparing and subtracting look at the reading
/// alone, so convert both sides to one kind first.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  /// The smallest date, 0001-01-01.
  DateTime() = default;
  DateTime(int year, int month, int day, Kind kind);
  static DateTime FromUnix(TimeSpan sinceEpoch);

  /// Reads "yyyy-MM-dd", optionally followed by "T" or a blank, "HH:mm[:ss[.fffffff]]" and a zone.
  /// "Z" gives a UTC time, an offset a local time, no zone an unspecified one.
  static std::optional<DateTime> Parse(std::string_view text);

  Kind GetKind() const { return _kind; }
  TimeSpan SinceUnixEpoch() const;
  DateTime Date() const;  ///< This day's midnight.
  TimeSpan TimeOfDay() const { return *this - Date(); }
  DateTime ToUtc() const;    ///< An unspecified reading counts as local.
  DateTime ToLocal() const;  ///< An unspecified reading counts as local.

  std::string DayKey() const;  ///< "2026-12-26".
  /// "2026-12-26T09:30:00.0000000", then "Z" for UTC or the offset for a local time.
  std::string RoundTripText() const;

  /// Stops at the smallest and the largest date.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return _reading - other._reading; }
  bool operator==(DateTime other) const { return _reading == other._reading; }
  auto operator<=>(DateTime other) const { return _reading <=> other._reading; }

 private:
  TimeSpan _reading{};  ///< Since 0001-01-01.
  Kind _kind = Kind::Unspecified;
};

/// The wall clock of the environment.
class Clock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocal(); }
};

}  // namespace engine
