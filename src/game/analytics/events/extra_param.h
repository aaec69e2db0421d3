#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Halvex::Analytics::Runtime {

enum class ExtraParamType { Unknown, String, Number, Double };

/// One named value of an event: a text, an integer or a double.
class ExtraParam {
 public:
  ExtraParam(std::string name, std::string text)
      : _name(std::move(name)), _value(std::move(text)) {}
  ExtraParam(std::string name, std::integral auto number)
      : _name(std::move(name)), _value(static_cast<int64_t>(number)) {}
  ExtraParam(std::string name, double number) : _name(std::move(name)), _value(number) {}

  const std::string& ParamName() const { return _name; }
  ExtraParamType ParamType() const { return static_cast<ExtraParamType>(_value.index() + 1); }

  /// Read as another kind than it holds, a value is empty or 0.
  std::string StringValue() const { return ValueAs<std::string>(); }
  int64_t LongValue() const { return ValueAs<int64_t>(); }
  double DoubleValue() const { return ValueAs<double>(); }

  /// An integer comes as a double.
  std::variant<std::string, double> GetValue() const {
    if (ParamType() == ExtraParamType::String) return StringValue();
    return ParamType() == ExtraParamType::Number ? static_cast<double>(LongValue()) : DoubleValue();
  }
  std::string ValueText() const;

 private:
  template <class T>
  T ValueAs() const {
    const T* value = std::get_if<T>(&_value);
    return value ? *value : T{};
  }

  std::string _name;
  std::variant<std::string, int64_t, double> _value;  ///< In the order of `ExtraParamType`.
};

using ExtraParams = std::vector<ExtraParam>;

ExtraParams Join(ExtraParams first, const ExtraParams& second);

}  // namespace Halvex::Analytics::Runtime
