#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers are written with a decimal point and a comma between thousands, whatever the locale.

/// 1234567 gives "1,234,567".
std::string FormatGrouped(int64_t value);
/// Exactly `decimals` decimals; ties go away from zero.
std::string FormatFixed(double value, int decimals);
/// At most `maxDecimals` decimals and no trailing zeros; ties go away from zero.
std::string FormatTrimmed(double value, int maxDecimals);
/// By a pattern of "0", "0.00", "0.##" or "0.0#", or "F" or "N" followed by the decimals.
std::string FormatNumber(double value, std::string_view pattern);
/// The shortest text that reads back as the same number.
std::string FormatShortest(double value);
std::string FormatShortest(float value);

/// The whole text, blanks around it aside, must be a finite number.
std::optional<double> ParseDouble(std::string_view text);
std::optional<int64_t> ParseInteger(std::string_view text);

// Case and blanks are those of ASCII.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

}  // namespace engine
