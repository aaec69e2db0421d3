#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

/// The enumerator's name as the compiler prints it, or nothing for a value without one.
template <auto Value>
consteval auto PrintedName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(0, text.rfind(']'));
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

/// The values that are searched for names: -1 to 32, and the flags 64 and 128.
constexpr int ProbedValue(int index) { return index < 34 ? index - 1 : 64 << (index - 34); }

template <class Enum, int... Index>
consteval auto ProbeNames(std::integer_sequence<int, Index...>) {
  return std::array{std::pair{static_cast<Enum>(ProbedValue(Index)),
                              PrintedName<static_cast<Enum>(ProbedValue(Index))>()}...};
}

template <class Enum>
inline constexpr auto kEnumNames = ProbeNames<Enum>(std::make_integer_sequence<int, 36>());

}  // namespace detail

/// The name of an `enum class` value from -1 to 32, 64 or 128; the number for any other value.
template <class Enum>
std::string EnumName(Enum value) {
  for (const auto& [candidate, name] : detail::kEnumNames<Enum>) {
    if (candidate == value && !name.empty()) return std::string(name);
  }
  return std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
  for (const auto& [value, name] : detail::kEnumNames<Enum>) {
    if (name == text && !name.empty()) return value;
  }
  return std::nullopt;
}

/// Every named value, rising.
template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const auto& [value, name] : detail::kEnumNames<Enum>) {
    if (!name.empty()) values.push_back(value);
  }
  return values;
}

}  // namespace engine
