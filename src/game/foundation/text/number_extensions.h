#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Short forms of large numbers, with K, M and B.
class NumberExtensions {
 public:
  struct Abbreviation {
    double scaled;
    const char* suffix;
  };
  /// 1500 gives 1.5 and "K"; below 1000 the number stays, with no suffix.
  static Abbreviation Abbreviate(double value);

  static std::string ToAbbreviatedString(int64_t value, int decimals);
  static std::string ToAbbreviatedString(int value, int decimals);
  static std::string ToAbbreviatedString(float value, int decimals);
  /// Rounds down to `decimals` places; a whole result has no decimals, any other follows `format`.
  static std::string FormatNumber(double number, std::string_view format, int decimals);
  /// The thousands, without a suffix.
  static std::string ToFormattedString(int64_t value, int decimals);
  /// "99,999", "123k", "1.23M", "1.23B".
  static std::string ToSmartString(int64_t value);
  /// "hh:mm:ss" of seconds; the hours wrap at 24.
  static std::string ConvertDurationToString(double duration);
};

namespace Nodewright {

class TimeExtensions {
 public:
  /// "1h 05m" from an hour on, "5:07" below.
  static std::string ToTimeString(int seconds);
};

}  // namespace Nodewright
