#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace engine {

/// Names the file, the key and what was expected there. It stops the start of the game.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value in a designer's JSON file. Every reader throws `DataError` when the value is missing or
/// is not what it asks for.
class DataValue {
 public:
  /// A file of the asset folder, such as "levels/level_01.json".
  static DataValue Load(const std::string& name);
  /// The same, with the data folder's file of that name laid over it key by key when there is one.
  static DataValue LoadWithOverride(const std::string& name);
  static DataValue Parse(std::string_view text, std::string fileName);

  bool Exists() const { return _json != nullptr; }
  bool Has(std::string_view key) const { return (*this)[key].Exists(); }
  /// A missing member is no error until it is read.
  DataValue operator[](std::string_view key) const;
  std::vector<DataValue> Items(size_t minCount = 0) const;
  std::vector<std::pair<std::string, DataValue>> Members() const;  ///< By key.

  bool Bool() const;
  int Int(int min = INT32_MIN, int max = INT32_MAX) const;
  float Float(float min = -1e9f, float max = 1e9f) const;
  std::string Text() const;
  Vec2 AsVec2() const;    ///< [x, y]
  Vec3 AsVec3() const;    ///< [x, y, z]
  Color AsColor() const;  ///< "#rrggbb" or "#rrggbbaa"
  template <class Enum>
  Enum AsEnum() const {
    if (const auto value = ParseEnum<Enum>(Text())) return *value;
    std::string names;
    for (const Enum value : EnumValues<Enum>()) names += ' ' + EnumName(value);
    Fail("one of" + names);
  }

  bool BoolOr(bool fallback) const { return Exists() ? Bool() : fallback; }
  int IntOr(int fallback, int min = INT32_MIN, int max = INT32_MAX) const {
    return Exists() ? Int(min, max) : fallback;
  }
  float FloatOr(float fallback, float min = -1e9f, float max = 1e9f) const {
    return Exists() ? Float(min, max) : fallback;
  }
  std::string TextOr(const std::string& fallback) const { return Exists() ? Text() : fallback; }

  /// For rules of the caller's own: `Fail("a row for every tier")`.
  [[noreturn]] void Fail(std::string_view expected) const;

 private:
  struct File;
  DataValue(std::shared_ptr<const File> file, const nlohmann::json* json, std::string key);

  std::shared_ptr<const File> _file;
  const nlohmann::json* _json;
  std::string _key;  ///< "tiers[3].speed"
};

}  // namespace engine
