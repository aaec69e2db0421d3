/*
 * Writes and reads numbers as text independently of the locale, and handles ASCII case and blanks.
 * Formatting goes through FormatFixed for rounding, after which trailing zeros may be cut or
 * commas inserted. Parsing goes through ParseWhole, which trims first and reports failure as an
 * empty optional.
 */
#include "engine/core/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

std::string Grouped(std::string number) {
  const size_t firstDigit = number.starts_with('-') ? 1 : 0;
  // Works leftwards from the decimal point, or from the end without one, so earlier insertions do
  // not shift later positions. "-1234567.5" gets commas at 5 and then 2, giving "-1,234,567.5";
  // "-123" gets none.
  for (size_t at = std::min(number.find('.'), number.size()); at > firstDigit + 3;) {
    at -= 3;
    number.insert(at, 1, ',');
  }
  return number;
}

std::string FormatDecimals(double value, int least, int most) {
  std::string text = FormatFixed(value, most);
  // Only the optional places may go: 2 with one required and two possible decimals starts as
  // "2.00" and stops at "2.0".
  for (int spare = most - least; spare > 0 && text.ends_with('0'); --spare) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow and empty text set `error`; leftovers, as in "12a", show in `end`.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ShiftCase(std::string_view text, char fromA, char toA) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
  }
  return shifted;
}

}  // namespace

std::string FormatGrouped(int64_t value) { return Grouped(std::to_string(value)); }

std::string FormatFixed(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 15);
  // Rounding by hand sends ties away from zero: 0.125 at two decimals becomes 12.5, then 13, then
  // 0.13. Magnitudes from 1e15 up, infinities and NaN skip this step.
  const double unit = std::pow(10.0, decimals);
  // Adding 0 turns a negative zero into a plain one.
  const double rounded = std::abs(value) < 1e15 ? std::round(value * unit) / unit + 0.0 : value;
  return fmt::format("{:.{}f}", rounded, decimals);
}

std::string FormatTrimmed(double value, int maxDecimals) {
  return FormatDecimals(value, 0, std::clamp(maxDecimals, 0, 15));
}

std::string FormatNumber(double value, std::string_view pattern) {
  if (pattern.starts_with('F') || pattern.starts_with('N')) {
    const std::string text = FormatFixed(value, ParseWhole<int>(pattern.substr(1)).value_or(2));
    return pattern[0] == 'N' ? Grouped(text) : text;
  }
  const size_t point = pattern.find('.');
  const std::string_view places = point == pattern.npos ? "" : pattern.substr(point + 1, 15);
  // Zeros after the point are required places and the total is the limit, so "0.0#" asks for at
  // least 1 and at most 2.
  return FormatDecimals(value, static_cast<int>(std::ranges::count(places, '0')),
                        static_cast<int>(places.size()));
}

std::string FormatShortest(double value) { return fmt::format("{}", value); }
// Its own overload, because 0.1f widened to double would print the digits of the widened value.
std::string FormatShortest(float value) { return fmt::format("{}", value); }

std::optional<double> ParseDouble(std::string_view text) {
  const auto value = ParseWhole<double>(text);
  // from_chars also accepts "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int64_t> ParseInteger(std::string_view text) { return ParseWhole<int64_t>(text); }

std::string ToLower(std::string_view text) { return ShiftCase(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftCase(text, 'a', 'A'); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace engine
