#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"

namespace engine {

/// The player's key-value store. A frame is a transaction: whatever is committed holds all of a
/// frame's changes or none. A key holds one kind of value; read as another it gives the fallback.
class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetText(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetText(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static const Values& All();

  /// Commits at the end of this frame. Unsaved changes follow within a second anyway.
  static void Save();
  /// Saves, and calls back in a later frame once this frame's state is on disk.
  static void SaveThen(Owner owner, Action onDisk);
};

}  // namespace engine
