/*
 * Turns numbers and durations into short text. The abbreviating overloads meet in the 64-bit one,
 * which picks a unit and then cuts off surplus decimals, so an amount never looks larger than it
 * is.
 */
#include "game/foundation/text/number_extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "game/foundation/text/time_counter_extentions.h"

// Negative values match no threshold and stay unscaled, without a suffix.
NumberExtensions::Abbreviation NumberExtensions::Abbreviate(double value) {
  if (value >= 1e9) return {value / 1e9, "B"};
  if (value >= 1e6) return {value / 1e6, "M"};
  if (value >= 1e3) return {value / 1e3, "K"};
  return {value, ""};
}

std::string NumberExtensions::ToAbbreviatedString(int64_t value, int decimals) {
  const auto [scaled, suffix] = Abbreviate(static_cast<double>(value));
  return FormatNumber(scaled, fmt::format("F{}", decimals), decimals) + suffix;
}

std::string NumberExtensions::ToAbbreviatedString(int value, int decimals) {
  return ToAbbreviatedString(int64_t{value}, decimals);
}

std::string NumberExtensions::ToAbbreviatedString(float value, int decimals) {
  // The bounds lie just inside the 64-bit range, and NaN becomes 0, because converting a value
  // outside that range is undefined.
  const float bounded = std::isnan(value) ? 0 : std::clamp(value, -9e18f, 9e18f);
  return ToAbbreviatedString(static_cast<int64_t>(bounded), decimals);
}

std::string NumberExtensions::FormatNumber(double number, std::string_view format, int decimals) {
  const double unit = std::pow(10.0, decimals);
  // 1,999 with one decimal scales to 1.999 and is cut to 1.9, not rounded to 2. A whole result
  // drops its decimals: 1,050 is cut to 1 and shows as "1K".
  const double truncated = std::floor(number * unit) / unit;
  return engine::FormatNumber(truncated, truncated == std::floor(truncated) ? "F0" : format);
}

std::string NumberExtensions::ToFormattedString(int64_t value, int decimals) {
  return engine::FormatFixed(static_cast<double>(value) / 1000, decimals);
}

std::string NumberExtensions::ToSmartString(int64_t value) {
  if (value < 100'000) return engine::FormatGrouped(value);
  // Integer division drops the remainder, so 123,456 shows as "123k".
  if (value < 1'000'000) return engine::FormatGrouped(value / 1000) + "k";
  const auto [scaled, suffix] = Abbreviate(static_cast<double>(value));
  return engine::FormatNumber(scaled, "0.##") + suffix;
}

std::string NumberExtensions::ConvertDurationToString(double duration) {
  // Whole days are discarded: 90,061 seconds is a day plus 1:01:01, and just the latter is shown.
  return TimeCounterExtentions::FormatHHMMSS(engine::SpanOfSeconds(std::abs(duration)) %
                                             std::chrono::days(1));
}

std::string Nodewright::TimeExtensions::ToTimeString(int seconds) {
  // From an hour up the seconds are dropped: 3,725 gives "1h 02m", while 125 gives "2:05".
  if (seconds >= 3600) return fmt::format("{}h {:02}m", seconds / 3600, seconds % 3600 / 60);
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}
